#pragma once

#include <vector>

#include "bench/Bench.h"

/// The processor time of the game's own program, in a window, while its lobby stands idle, against an empty window
/// that presents a frame at every beat.
std::vector<BenchRow> MeasureIdle();
