#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// One line of the table. It is met when `ours / reference` is at most `target`, or `ours` is when there is no
/// reference.
struct BenchRow {
    static constexpr double kNoReference = 0;

    std::string what;
    double ours;
    double reference;
    double target;

    double Ratio() const { return reference == kNoReference ? ours : ours / reference; }
    bool IsMet() const { return Ratio() <= target; }
};

/// Times the two in turns and keeps the best of each, in microseconds, so that a busy machine harms both alike.
/// Slow work takes fewer turns and calls.
BenchRow Race(std::string what, double target, const std::function<void()>& ours,
              const std::function<void()>& reference, int turns = 200, int callsPerTurn = 10);

/// The value below which `fraction` of the values lie, such as 0.99 for the 99th percentile; 0 for none.
double Percentile(std::vector<double> values, double fraction);

/// The bench's own memory from the kernel's account, in mebibytes: "VmRSS" now, "VmHWM" at its peak.
double Mebibytes(std::string_view field);
