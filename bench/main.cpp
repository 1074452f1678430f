#include <fmt/format.h>

#include "bench/CodecBench.h"
#include "bench/TableBench.h"

BenchRow Race(std::string what, double target, const std::function<void()>& ours,
              const std::function<void()>& reference, int turns, int callsPerTurn) {
    const auto time = [callsPerTurn](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < callsPerTurn; ++call) work();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
               callsPerTurn;
    };
    BenchRow row{std::move(what), HUGE_VAL, HUGE_VAL, target};
    for (int turn = 0; turn < turns; ++turn) {
        row.ours = std::min(row.ours, time(ours));
        row.reference = std::min(row.reference, time(reference));
    }
    return row;
}

int main() {
    bool missed = false;
    fmt::print("{:<40}{:>10}{:>11}{:>8}{:>8}\n", "what", "ours", "reference", "ratio", "target");
    for (const auto measure : {MeasureCodec, MeasureTables}) {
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
