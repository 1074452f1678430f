#pragma once

#include <cstdint>

/// Repeatable random numbers for play, the same on every platform. Not for keys or secrets.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}

    /// A seed that differs from run to run.
    static uint64_t FreshSeed();

    uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Between the two ends, both included, whichever is larger.
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// True with the given probability.
    bool Chance(double probability);

private:
    uint64_t m_state;
};
