/*
 * Derives a pack's state, time left and price from its stored start time, its cost row and the
 * clock, so nothing has to be updated as time passes.
 */
#include "sandbox/game/realm/Packs.h"

#include <algorithm>
#include <cmath>

namespace sandbox {

TimeSpan PackTimers::Whole(const PackSlot& slot) const {
    const CRefWinningPackCost* cost = CostOf(slot);
    return TimeSpan::FromSeconds(cost ? cost->TotalOpenTime : 0);
}

TimeSpan PackTimers::Left(const PackSlot& slot) const {
    // A start of 0 ticks marks a pack that has not begun to unlock.
    if (slot.unlockStarted == 0) return Whole(slot);
    const TimeSpan left = DateTime(slot.unlockStarted) + Whole(slot) - m_clock.UtcNow();
    return std::max(left, TimeSpan());
}

PackTimers::State PackTimers::StateOf(const PackSlot& slot) const {
    // Tested before the start time, so that a pack without a cost row, whose whole time is zero,
    // is ready though it was never started.
    if (Left(slot) <= TimeSpan()) return State::Ready;
    return slot.unlockStarted == 0 ? State::Waiting : State::Unlocking;
}

int32_t PackTimers::PriceNow(const PackSlot& slot) const {
    const CRefWinningPackCost* cost = CostOf(slot);
    if (!cost || StateOf(slot) == State::Ready) return 0;
    // Rounded down: 59.9 seconds left are priced as 59.
    const auto seconds = static_cast<int32_t>(std::floor(Left(slot).TotalSeconds()));
    return ImmediateOpenCost(seconds, cost->TotalOpenTime, cost->TotalOpenCost);
}

std::optional<DateTime> PackTimers::OpenTime(const PackSlot& slot) const {
    if (slot.unlockStarted == 0) return std::nullopt;
    return DateTime(slot.unlockStarted) + Whole(slot);
}

}  // namespace sandbox
