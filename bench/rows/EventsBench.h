#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The worst frame of the first opening of each event screen: a claim popup after another, the masters from the top
/// bar, its ranking and its reward table, the rush from the masters, the rush's reward table, and the lobby's event
/// list unfolded.
std::vector<BenchRow> MeasureEventOpenings(const References& references);
