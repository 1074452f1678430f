#pragma once

#include <vector>

#include "bench/Bench.h"

/// A full masters ranking, the largest message, against Protocol Buffers.
std::vector<BenchRow> MeasureCodec();
