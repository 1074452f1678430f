#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The game's own program from its start to the lobby, on real sockets against the sandbox's program, its downloads
/// already kept from an earlier start.
std::vector<BenchRow> MeasureStart(const References& references);
