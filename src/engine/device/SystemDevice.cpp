#include "engine/device/SystemDevice.h"

#include <fstream>
#include <memory>
#include <utility>

#include <SDL.h>

#include "base/Log.h"

namespace {

SDL_Haptic* OpenVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* vibrator = SDL_HapticOpen(0);
    return vibrator && SDL_HapticRumbleInit(vibrator) == 0 ? vibrator : nullptr;
}

}  // namespace

void SystemDevice::Vibrate(std::chrono::milliseconds duration) {
    if (!std::exchange(m_soughtVibrator, true)) m_vibrator = OpenVibrator();
    if (m_vibrator) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(m_vibrator), 1, duration.count());
}

void SystemDevice::CopyToClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

std::string SystemDevice::Locale() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "en";
    return first->country ? std::string(first->language) + "-" + first->country : first->language;
}

std::string SystemDevice::UniqueIdentifier() const {
    // Written once when the system is installed; the second place is where older systems keep it.
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string identifier;
        if (std::ifstream(file) >> identifier) return identifier;
    }
    return {};
}

bool SystemDevice::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Cannot open an address: {}", SDL_GetError());
    return false;
}
