#pragma once

#include <string>

#include "base/time/DateTime.h"

class Sprite;
template <class T>
class Ref;

namespace PackCountdown {

/// A time left as the pack slots write it: days and hours, hours and minutes, or minutes and seconds.
std::string Text(TimeSpan left);
/// The seconds from the server's now to `stamp`, fractions kept.
double SecondsUntil(DateTime stamp);
/// The small icon of a price's currency; a store price has none, another currency leaves the icon.
void SetCostImage(Ref<Sprite> icon, uint8_t costType);

}  // namespace PackCountdown
