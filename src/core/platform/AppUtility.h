#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/World.h"

/// What the device's own plug-in answers about other apps, and how it hands a text to one of them.
class AppPlugin {
public:
    /// A plain-text share. Without a package the device offers every app that takes one.
    struct ShareIntent {
        std::string subject;
        std::string text;
        std::string package;
    };

    virtual ~AppPlugin() = default;

    virtual bool IsAppInstalled(std::string_view packageName) = 0;
    /// Throws when the device cannot start the share.
    virtual void StartShare(const ShareIntent& intent) = 0;
};

/// For a machine without other apps: it knows the apps that it is told of and keeps what it was asked to share.
class LocalAppPlugin final : public AppPlugin {
public:
    bool IsAppInstalled(std::string_view packageName) override { return Installed.contains(std::string(packageName)); }
    void StartShare(const ShareIntent& intent) override { Shared.push_back(intent); }

    std::set<std::string> Installed;
    std::vector<ShareIntent> Shared;
};

/// Questions about the device and other apps, through the world's `AppPlugin`.
namespace AppUtility {

inline constexpr std::string_view kWhatsApp = "com.whatsapp";

/// The world's plug-in: a `LocalAppPlugin` unless the platform has provided its own.
AppPlugin& Plugin();
bool IsAppInstalled(std::string_view checkAppString);
/// Shares a text, with the app of `bundleId` when it is given and installed. False when it could not start.
bool ShareWhatsappText(std::string_view bundleId, std::string_view subject, std::string_view body);
inline bool WhatsAppOpenURL(std::string_view url) { return ShareWhatsappText(kWhatsApp, {}, url); }
/// A page of the resource server may be named by its path alone, as the shipped content names its pages: it is then
/// found beside the check address in use, on whichever port that server listens. Any other address stays as it is.
std::string PageAddress(std::string_view address);
/// Opens a page in the browser. Where none can be opened, as on a desktop without a browser opener, a notice shows
/// the page's address instead, so that the player can open it by hand.
void OpenPage(std::string_view address);
/// No phone of this build has the notch that this asks about.
inline bool IsDeviceiPhoneXIdentifier() { return false; }

}  // namespace AppUtility
