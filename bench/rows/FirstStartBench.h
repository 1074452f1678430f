#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The worst frame of the first opening of each screen of a first start: the title, the terms that a new player
/// accepts on it and the tutorial's beginner-quest popup after the first catch, and the notices that a title
/// meets during maintenance, when the game must be updated and in a country that asks for consent.
std::vector<BenchRow> MeasureFirstStartOpenings(const References& references);
