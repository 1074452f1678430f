#pragma once

/// How full a gauge of `value` out of `goal` stands. With no room between the start and the goal the gauge is full
/// once the goal is reached and empty before, rather than infinite or undefined.
inline float QuestGauge(double value, double start, double goal) {
    const double span = goal - start;
    if (span <= 0) return value >= goal ? 1.0f : 0.0f;
    const double fraction = (value - start) / span;
    return static_cast<float>(fraction < 0 ? 0 : fraction > 1 ? 1 : fraction);
}
