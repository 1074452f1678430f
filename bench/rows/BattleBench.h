#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The battle against the sandbox's scripted opponent: the first opening of each of its screens, from the matching to
/// the result of a battle given up, and the whole drawn frame of the battle screen while the player casts and fights,
/// at the 99th percentile.
std::vector<BenchRow> MeasureBattle(const References& references);
