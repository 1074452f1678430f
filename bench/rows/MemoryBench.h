#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The game's memory after catches, each measured in a process of its own that this bench starts on itself.
std::vector<BenchRow> MeasureMemory(const References& references);

/// In such a process: catches a fish on each map in turn, and tells the peak memory after each.
void PlayEachMap();
/// In such a process: catches many fish, and tells the memory after the first few and after all of them.
void PlayManyCatches();
