#pragma once

#include "engine/scene/FrameClock.h"

/// The game's time scale. The clocks themselves are read from `Time()`.
namespace TimeHelper {

inline constexpr float kNormalScale = 1;
/// From here up to the normal scale counts as slowed-down play.
inline constexpr float kSlowPlayScale = 0.9f;

/// The last frame's game time, or its real time while the game is slowed or paused.
inline float CheckDeltaTime() { return Time().Scale() >= kNormalScale ? Time().Delta() : Time().UnscaledDelta(); }
inline double DurationTime(double since) { return Time().Now() - since; }
inline float ConvertDaysToSeconds(int days) { return static_cast<float>(days) * 86400; }

inline void SlowTime(float scale) { Time().SetScale(scale); }
inline void NormalTime() { Time().SetScale(kNormalScale); }
inline void Pause() { Time().SetScale(0); }
inline void Resume() {
    if (Time().Scale() == 0) NormalTime();
}
/// Unless forced, this ends slowed-down play only and leaves a pause alone.
inline void RestoreTimeScale(bool isForce) {
    if (isForce || (Time().Scale() >= kSlowPlayScale && Time().Scale() < kNormalScale)) NormalTime();
}
inline void Reset() { RestoreTimeScale(true); }

}  // namespace TimeHelper
