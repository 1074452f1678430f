#pragma once

#include <chrono>

#include "core/SingletonComponent.h"

/// Haptic feedback, when the player has it switched on.
class VibrationManager final : public SingletonComponent<VibrationManager> {
public:
    void SetVibration(bool isVibration);
    bool CanVibration() const;

    void VibrateLight() const { Vibrate(std::chrono::milliseconds(500)); }
    void VibrateSuccess() const { Vibrate(std::chrono::milliseconds(100)); }
    void VibrateError() const { Vibrate(std::chrono::milliseconds(33)); }

private:
    void OnAwake() override { SetVibration(CanVibration()); }
    void Vibrate(std::chrono::milliseconds duration) const;
};
