/*
 * Passes app checks and shares to the World's plug-in, and opens pages through the device. A share
 * that fails comes back as false, while a page that does not open leads to a notice.
 */
#include "core/platform/AppUtility.h"

#include <exception>

#include "base/Log.h"
#include "base/files/Settings.h"
#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/device/Device.h"

namespace AppUtility {

AppPlugin& Plugin() {
    AppPlugin* provided = World::Current().Find<AppPlugin>();
    return provided ? *provided : World::Current().Emplace<AppPlugin, LocalAppPlugin>();
}

bool IsAppInstalled(std::string_view checkAppString) { return Plugin().IsAppInstalled(checkAppString); }

bool ShareWhatsappText(std::string_view bundleId, std::string_view subject, std::string_view body) {
    // Only a named app is checked; an empty bundleId goes straight to the plug-in.
    if (!bundleId.empty() && !IsAppInstalled(bundleId)) return false;
    try {
        Plugin().StartShare({std::string(subject), std::string(body), std::string(bundleId)});
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The share did not start: {}", error.what());
        return false;
    }
}

std::string PageAddress(std::string_view address) {
    const Settings* settings = World::Current().Find<Settings>();
    if (!address.starts_with('/') || !settings) return std::string(address);
    const std::string& check = settings->Text("network.resourceUrl");
    const size_t scheme = check.find("://");
    if (scheme == std::string::npos) return std::string(address);
    // The search starts past the three characters of "://", so the slash it finds begins the path:
    // with a setting whose host and path are host:8080/files/list, "/help" becomes host:8080/help
    // behind the same scheme. A setting without a path is kept whole.
    return check.substr(0, check.find('/', scheme + 3)) + std::string(address);
}

void OpenPage(std::string_view page) {
    const std::string address = PageAddress(page);
    // An empty address ends here without a notice.
    if (address.empty() || Service<Device>().OpenAddress(address)) return;
    UIPopupPanelManager::Instance().SetNoticePopup(Notice{
        .message = LocalizeFormat("Link_Open_Failed", address),
        .title = Localize("Link_Open_Failed_Title"),
    });
}

}  // namespace AppUtility
