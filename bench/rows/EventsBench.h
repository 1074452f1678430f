#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The worst frame of the first opening of each event screen: a claim popup after another, the quests' season reward,
/// the lobby's event list unfolded, the quests from it and their ranking, the masters from the top bar, its ranking and
/// its reward table, the rush from the masters and the rush's reward table; and the whole drawn frame while the quest
/// page scrolls, at the 99th percentile.
std::vector<BenchRow> MeasureEventOpenings(const References& references);
