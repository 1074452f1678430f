#include <fmt/format.h>

#include "bench/CodecBench.h"

BenchRow Race(std::string what, double target, const std::function<void()>& ours,
              const std::function<void()>& reference) {
    constexpr int kTurns = 200;
    constexpr int kCallsPerTurn = 10;
    const auto time = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < kCallsPerTurn; ++call) work();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
               kCallsPerTurn;
    };
    BenchRow row{std::move(what), HUGE_VAL, HUGE_VAL, target};
    for (int turn = 0; turn < kTurns; ++turn) {
        row.ours = std::min(row.ours, time(ours));
        row.reference = std::min(row.reference, time(reference));
    }
    return row;
}

int main() {
    bool missed = false;
    fmt::print("{:<40}{:>10}{:>11}{:>8}{:>8}\n", "what", "ours", "reference", "ratio", "target");
    for (const auto measure : {MeasureCodec}) {
        for (const BenchRow& row : measure()) {
            const double ratio = row.ours / row.reference;
            const bool met = ratio <= row.target;
            missed |= !met;
            fmt::print("{:<40}{:>10.1f}{:>11.1f}{:>8.2f}{:>8.2f}{}\n", row.what, row.ours, row.reference, ratio,
                       row.target, met ? "" : "  MISSED");
        }
    }
    return missed ? 1 : 0;
}
