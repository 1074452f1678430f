/*
 * Moves the needle by wrapping its angle into one turn, stepping it and reversing it at either
 * end. Grading uses the signed distance from the centre, so both sides count alike.
 */
#include "fishing/controls/CastingNeedle.h"

#include <cmath>

namespace {

constexpr float kHalfTurn = 180;
constexpr float kTurn = 360;

/// As an engine reads an angle back: in 0..360.
float Wrap(float angle) {
    // fmod keeps the sign of its input, so -10 stays -10 and needs a full turn added to become
    // 350.
    const float wrapped = std::fmod(angle, kTurn);
    return wrapped < 0 ? wrapped + kTurn : wrapped;
}

}  // namespace

float CastingNeedle::Step(float angle, float seconds) {
    float z = Wrap(Wrap(angle) + seconds * static_cast<float>(m_direction) * kSpeed);
    if (z >= kTurnHigh && z < kHalfTurn) {
        m_direction = -1;
        // Stopping at 43, below the 43.5 limit, keeps the next step from turning again.
        z = kStopHigh;
    } else if (z > kHalfTurn && z <= kTurnLow) {
        m_direction = 1;
        z = kStopLow;
    }
    return z;
}

float CastingNeedle::Offset(float angle) {
    const float z = Wrap(angle);
    return z < kHalfTurn ? z : z - kTurn;
}

EResultCasting CastingNeedle::Grade(float angle, bool usingAccuracyBooster) {
    if (usingAccuracyBooster) return EResultCasting::PERFECT;
    const float offset = std::abs(Offset(angle));
    if (offset <= kPerfectDegrees) return EResultCasting::PERFECT;
    return offset <= kGreatDegrees ? EResultCasting::GREAT : EResultCasting::NICE;
}
