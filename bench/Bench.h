#pragma once

#include <functional>
#include <string>

/// One line of the table. It is met when `ours / reference` is at most `target`.
struct BenchRow {
    std::string what;
    double ours;
    double reference;
    double target;
};

/// Times the two in turns and keeps the best of each, in microseconds, so that a busy machine harms both alike.
/// Slow work takes fewer turns and calls.
BenchRow Race(std::string what, double target, const std::function<void()>& ours,
              const std::function<void()>& reference, int turns = 200, int callsPerTurn = 10);
