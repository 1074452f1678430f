/*
 * Carries out the device's requests through SDL, and reads the machine's identifier from system
 * files. The vibrator is sought at the first vibration and then kept, while the other requests
 * hold no state here.
 */
#include "engine/device/SystemDevice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <unistd.h>

#include "base/Log.h"

namespace {

SDL_Haptic* OpenVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* vibrator = SDL_HapticOpen(0);
    return vibrator && SDL_HapticRumbleInit(vibrator) == 0 ? vibrator : nullptr;
}

/// A desktop opens addresses through xdg-open, which the system's call starts without waiting for it: with no such
/// program the address would be lost unseen.
bool CanOpenAddresses() {
#ifdef __linux__
    const char* path = std::getenv("PATH");
    for (std::string_view folders = path ? path : ""; !folders.empty();) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        // For "/usr/bin:/bin" the first pass takes 8 characters and removes 9, the colon included.
        // The last folder has no colon after it, so the minimum keeps the removal within the text.
        folders.remove_prefix(std::min(folders.size(), folder.size() + 1));
        if (!folder.empty() && ::access((std::filesystem::path(folder) / "xdg-open").c_str(), X_OK) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

void SystemDevice::Vibrate(std::chrono::milliseconds duration) {
    // The search is marked as done before its result is known, so a device without a vibrator is
    // not searched again on each call.
    if (!std::exchange(m_soughtVibrator, true)) m_vibrator = OpenVibrator();
    if (m_vibrator) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(m_vibrator), 1, duration.count());
}

void SystemDevice::CopyToClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

std::string SystemDevice::Locale() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "en";
    // The language "pt" with the country "BR" gives "pt-BR"; without a country the language stands
    // alone.
    return first->country ? std::string(first->language) + "-" + first->country : first->language;
}

std::string SystemDevice::UniqueIdentifier() const {
    // Written once when the system is installed; the second place is where older systems keep it.
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string identifier;
        // Reading a word fails for a missing or an empty file alike, and the next place is tried.
        if (std::ifstream(file) >> identifier) return identifier;
    }
    return {};
}

bool SystemDevice::Open(const std::string& address) {
    // This must come before SDL_OpenURL, whose success would not show that the program is missing.
    if (!CanOpenAddresses()) {
        Log::Warning("Cannot open {}: this desktop has no xdg-open to hand it to a browser", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Cannot open an address: {}", SDL_GetError());
    return false;
}
