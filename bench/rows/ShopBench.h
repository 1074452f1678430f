#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The worst frame of the first opening of what a returning player is presented, a level-up, a map unlock and its
/// pack; of the shop from the bottom bar, a store offer, the gift box over the shop and a booster's purchase; and the
/// 99th percentile of the whole drawn frame while the shop's list scrolls from the offers down to the goods and back.
std::vector<BenchRow> MeasureShop(const References& references);
