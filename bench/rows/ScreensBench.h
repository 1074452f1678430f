#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// Every screen of the game opened once, in a process of its own that this bench starts on itself: the first openings
/// and the frames of the first start, the lobby, the fight, the tackle, the events, the quests, the shop and the
/// battle, and then the peak memory of that process against an empty window's.
std::vector<BenchRow> MeasureScreens(const References& references);

/// In such a process: measures those rows against `references`, and tells each and then the peak memory.
void PlayEveryScreen(const References& references);
