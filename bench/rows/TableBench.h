#pragma once

#include <vector>

#include "bench/Bench.h"

/// Loading the table archive, against only opening it, and against a tenth of the rows.
std::vector<BenchRow> MeasureTables();
