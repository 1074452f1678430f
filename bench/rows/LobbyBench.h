#pragma once

#include <vector>

#include "bench/Bench.h"
#include "bench/References.h"

/// The worst frame of the first opening of the lobby's lesser screens: the club's notice, the account's sign-in from
/// the settings, the console's places, a broken line, the temp shop of a short balance and the quest progress
/// over a catch.
std::vector<BenchRow> MeasureLobbyOpenings(const References& references);
