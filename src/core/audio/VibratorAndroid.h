#pragma once

#include <cstdint>

#include "core/SingletonComponent.h"

/// Owns the device's vibrator, which the world's `Device` serves; where there is none a buzz does nothing.
class VibratorAndroid final : public SingletonComponent<VibratorAndroid> {
public:
    static constexpr int kShortMs = 33;
    static constexpr int kStrongMs = 200;

    void Init() { isVibration = true; }
    /// Buzzes for that many milliseconds while vibration is allowed.
    void OnVibrate(int64_t msTime);
    void OnShortVibrate() { OnVibrate(kShortMs); }
    void StrongVibrate() { OnVibrate(kStrongMs); }

    bool isVibration = true;
};
