#pragma once

#include "engine/device/Device.h"

/// The real device. It needs the window to be open.
class SystemDevice final : public Device {
public:
    void Vibrate(std::chrono::milliseconds duration) override;
    void CopyToClipboard(std::string_view text) override;
    std::string Locale() const override;
    /// The system's machine identifier.
    std::string UniqueIdentifier() const override;

private:
    bool Open(const std::string& address) override;

    bool m_soughtVibrator = false;
    /// An `SDL_Haptic`, which closes with the window.
    void* m_vibrator = nullptr;
};
