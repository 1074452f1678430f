#pragma once

#include <cmath>
#include <limits>

/// Cuts off the fraction. Unlike a cast it is defined everywhere: NaN gives 0 and the rest stops at the type's ends.
template <class Integer = int>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Rounds to `digits` decimals; a half goes to the even neighbour.
inline double RoundHalfToEven(double value, int digits = 0) {
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(value * scale) / scale;
}

/// The nearest integer; a half goes to the even neighbour.
inline int RoundToInt(double value) { return Truncate(std::nearbyint(value)); }
inline int FloorToInt(double value) { return Truncate(std::floor(value)); }
inline int CeilToInt(double value) { return Truncate(std::ceil(value)); }
