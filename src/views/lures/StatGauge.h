#pragma once

/// How full the stat bars of rods and lures are drawn. The lowest value still fills `kFloor` of the bar, so that no
/// stat ever looks empty.
namespace StatGauge {

inline constexpr float kFloor = 0.3f;

/// `value` placed between the lowest and highest of its table; a full bar when the two ends are equal.
float Fill(float value, float lowest, float highest);
/// A fraction for a bar that fills towards a target, such as cards towards the next level. A target of 0 or less
/// counts as already reached, so that a bar heading for it always arrives.
float Progress(float value, float target);

}  // namespace StatGauge
