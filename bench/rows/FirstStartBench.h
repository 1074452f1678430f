#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The worst frame of the first opening of each screen before the lobby: the title and the terms that a new player
/// accepts on it, and the maintenance notice that a title meets during maintenance.
std::vector<BenchRow> MeasureFirstStartOpenings(const References& references);
