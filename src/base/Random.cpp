/*
 * Draws fractions, ranges and chances from one 64-bit state that `Next` advances, so the same seed
 * and the same calls repeat the same results.
 */
#include "base/Random.h"

#include <cmath>
#include <random>

uint64_t Random::FreshSeed() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

uint64_t Random::Next() {
    // SplitMix64.
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    constexpr uint32_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / kLargest;
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

int Random::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // Equal ends return without a draw, and the remainder below never divides by zero.
    if (span == 0) return min;
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    // From 5 to 2 the span is -3, so the result is 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

bool Random::Chance(double probability) { return std::ldexp(static_cast<double>(Next() >> 11), -53) < probability; }
