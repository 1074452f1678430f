#pragma once

#include "core/audio/IVibration.h"

/// What a player who has switched vibration off gets.
class VibrationMute final : public IVibration {
public:
    void VibrateLight() override {}
    void VibrateSuccess() override {}
    void VibrateError() override {}
};
