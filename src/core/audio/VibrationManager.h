#pragma once

#include <memory>

#include "core/SingletonComponent.h"
#include "core/audio/IVibration.h"

/// Haptic feedback, when the player has it switched on. The choice is kept on the device.
class VibrationManager final : public SingletonComponent<VibrationManager> {
public:
    static constexpr std::string_view VIBRATION_KEY = "keyofvibration_";

    /// Stores the choice and buzzes, or stays still, from now on.
    void SetVibration(bool isVibration);
    /// Reads the stored choice, which is on until the player switches it off.
    bool CanVibration() const;

    void VibrateLight() { m_vibration->VibrateLight(); }
    void VibrateSuccess() { m_vibration->VibrateSuccess(); }
    void VibrateError() { m_vibration->VibrateError(); }

private:
    void OnAwake() override { SetVibration(CanVibration()); }

    std::unique_ptr<IVibration> m_vibration;
};
