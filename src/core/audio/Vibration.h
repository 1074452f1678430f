#pragma once

#include "core/audio/IVibration.h"

/// Buzzes the device's vibrator. The light buzz is the longest of the three, as the game has always had it.
class Vibration final : public IVibration {
public:
    static constexpr int kLightMs = 500;
    static constexpr int kSuccessMs = 100;
    static constexpr int kErrorMs = 33;

    void VibrateLight() override;
    void VibrateSuccess() override;
    void VibrateError() override;
};
