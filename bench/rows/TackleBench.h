#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The worst frame of the first opening of each tackle screen: the rods, their level-up, redraw and mounted fish, the
/// profile with its licence tab, the premium upgrade and the licence redraw.
std::vector<BenchRow> MeasureTackleOpenings(const References& references);
