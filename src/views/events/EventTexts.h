#pragma once

#include <string>
#include <string_view>

#include "base/time/DateTime.h"

/// How the event screens write times and ranks.
namespace EventTexts {

/// The remaining time in the largest units that it reaches: days and hours, hours and minutes, or minutes and
/// seconds. A span at or below zero reads as zero minutes and seconds.
std::string RemainingTimeText(TimeSpan span);
/// A rank of 1 or more as its number, anything else as "-".
std::string RankText(int rank);
/// The term's text with the ranking's refresh interval, the longer of its two cool-downs, in whole minutes.
std::string RankingRefreshText(std::string_view term);
/// The medal of a ranking row: gold, silver and bronze for the first three, the plain one for any other rank.
std::string_view RankSprite(int rank);

}  // namespace EventTexts
