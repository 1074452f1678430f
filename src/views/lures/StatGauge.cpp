/*
 * Turns stat values into bar fractions: with 15 between 10 and 20, Fill gives 0.3 + 0.7 * 0.5 =
 * 0.65.
 */
#include "views/lures/StatGauge.h"

namespace StatGauge {

float Fill(float value, float lowest, float highest) {
    if (highest == lowest) return 1;
    return kFloor + (1 - kFloor) * (value - lowest) / (highest - lowest);
}

float Progress(float value, float target) { return target > 0 ? value / target : 1; }

}  // namespace StatGauge
