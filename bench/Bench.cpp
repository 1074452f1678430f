/*
 * Supplies the numbers that rows of the table are built from: timings of work against a reference,
 * percentiles, and the process's memory. Race fills a whole BenchRow itself, while Percentile and
 * Mebibytes return bare numbers to their callers. None of them keeps state between calls.
 */
#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>

BenchRow Race(std::string what, double target, const std::function<void()>& ours,
              const std::function<void()>& reference, int turns, int callsPerTurn) {
    const auto time = [callsPerTurn](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < callsPerTurn; ++call) work();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
               callsPerTurn;
    };
    // Both times start at infinity, so that the first turn's mean per call replaces them.
    BenchRow row{std::move(what), HUGE_VAL, HUGE_VAL, target};
    for (int turn = 0; turn < turns; ++turn) {
        row.ours = std::min(row.ours, time(ours));
        row.reference = std::min(row.reference, time(reference));
    }
    return row;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    // The nearest rank, counted from 1: for the median of 5 values it is ceil(2.5) = 3, the third
    // smallest. The clamp puts a fraction of 0 on the smallest value.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::clamp<size_t>(rank, 1, values.size()) - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double Mebibytes(std::string_view field) {
    constexpr double kKibibytesPerMebibyte = 1024;
    // The kernel's files have no size to read up to, so they are read line by line.
    std::ifstream status("/proc/self/status");
    // With the colon, a field cannot match a longer name that begins with it.
    const std::string name = std::string(field) + ":";
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(name)) continue;
        return std::stod(line.substr(name.size())) / kKibibytesPerMebibyte;
    }
    throw std::runtime_error("The process's memory cannot be read");
}
