#pragma once

/// The three buzzes of play. `VibrationManager` holds the one that the player's setting chose.
class IVibration {
public:
    virtual ~IVibration() = default;

    virtual void VibrateLight() = 0;
    virtual void VibrateSuccess() = 0;
    virtual void VibrateError() = 0;
};
