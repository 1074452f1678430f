#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The frames of the game in the lobby and in a fight, its draw calls, and the first opening of its screens, against
/// one full-screen layer.
std::vector<BenchRow> MeasureFrames(const References& references);
