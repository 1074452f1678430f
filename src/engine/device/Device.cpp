#include "engine/device/Device.h"

#include <algorithm>

#include "base/Log.h"
#include "base/text/Text.h"

bool Device::OpenAddress(std::string_view address) {
    address = Trim(address);
    const std::string lower = ToLower(address);
    const bool isKnown =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://");
    if (!isKnown || std::ranges::any_of(address, [](unsigned char letter) { return letter < ' '; })) {
        Log::Warning("Refused to open an address that is not http, https or market");
        return false;
    }
    Log::Info("Opening {}", address);
    return Open(std::string(address));
}
