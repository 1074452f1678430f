#pragma once

#include "messages/Enums.h"

/// The swinging power needle of a cast, shared by the lobby's casting page and the battle's casting control.
///
/// Use: `CastingNeedle needle;` when the cast begins, `angle = needle.Step(angle, Time().Delta())` each frame on the
/// needle's z angle (0..360 degrees), and `CastingNeedle::Grade(angle, usingAccuracyBooster)` when the release stops
/// it.
class CastingNeedle {
public:
    /// Degrees a second.
    static constexpr float kSpeed = 100;
    /// The swing's turning points: 43 degrees on one side and 317 (-43) on the other; the limits are uneven on purpose.
    static constexpr float kTurnHigh = 43.5f;
    static constexpr float kStopHigh = 43;
    static constexpr float kTurnLow = 317.5f;
    static constexpr float kStopLow = 317;
    static constexpr float kPerfectDegrees = 3;
    static constexpr float kGreatDegrees = 14;

    /// The angle after `seconds`, turning at the ends. It starts moving towards the negative side.
    float Step(float angle, float seconds);
    /// -1 or +1.
    int Direction() const { return m_direction; }

    /// Perfect within 3 degrees of the centre, Great within 14, else Nice; the accuracy booster makes every cast
    /// Perfect.
    static EResultCasting Grade(float angle, bool usingAccuracyBooster);
    /// Degrees from the centre, -180..180, of an angle in 0..360.
    static float Offset(float angle);

private:
    int m_direction = -1;
};
