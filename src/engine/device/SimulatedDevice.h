#pragma once

#include <vector>

#include "engine/device/Device.h"

/// The device of a game without a window: it only notes what it was asked to do.
class SimulatedDevice final : public Device {
public:
    void Vibrate(std::chrono::milliseconds duration) override { Vibrations.push_back(duration); }
    void CopyToClipboard(std::string_view text) override { Clipboard = text; }
    std::string Locale() const override { return UserLocale; }
    std::string UniqueIdentifier() const override { return Identifier; }

    std::vector<std::string> OpenedAddresses;
    std::vector<std::chrono::milliseconds> Vibrations;
    std::string Clipboard;
    std::string UserLocale = "en-US";
    std::string Identifier = "simulated-device";
    /// False for a desktop that has no browser to hand an address to.
    bool HasBrowser = true;

private:
    bool Open(const std::string& address) override {
        if (!HasBrowser) return false;
        OpenedAddresses.push_back(address);
        return true;
    }
};
