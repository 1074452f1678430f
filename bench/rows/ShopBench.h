#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The worst frame of the shop's first opening from the bottom bar, and the 99th percentile of the whole drawn frame
/// while its list scrolls from the offers down to the goods and back.
std::vector<BenchRow> MeasureShop(const References& references);
