#pragma once

#include <optional>

#include "base/time/Clock.h"
#include "refdata/tables/CReferenceManager.h"
#include "sandbox/game/Account.h"

namespace sandbox {

/// The timers of winning packs: a pack waits in its slot, unlocks over its cost row's time, and may be opened at
/// once for a price that falls with the time left.
class PackTimers {
public:
    enum class State : uint8_t { Waiting, Unlocking, Ready };

    /// Both must outlive it.
    PackTimers(const CReferenceManager& tables, const Clock& clock) : m_tables(tables), m_clock(clock) {}

    State StateOf(const PackSlot& slot) const;
    /// Until it is ready; its whole time while it waits.
    TimeSpan Left(const PackSlot& slot) const;
    /// The price of opening it now, in the cost row's currency, as the client reckons it from the whole seconds
    /// left; nothing once it is ready.
    int32_t PriceNow(const PackSlot& slot) const;
    /// When its unlocking ends; none while it waits.
    std::optional<DateTime> OpenTime(const PackSlot& slot) const;
    ECostType Currency(const PackSlot& slot) const {
        const CRefWinningPackCost* cost = CostOf(slot);
        return cost ? static_cast<ECostType>(cost->OpenCostType) : ECostType::NONE;
    }
    /// Starts the slot's unlocking now.
    void StartUnlocking(PackSlot& slot) const { slot.unlockStarted = m_clock.UtcNow().Ticks(); }

private:
    /// Null for a cost type that the tables lack: such a pack is ready at once and free.
    const CRefWinningPackCost* CostOf(const PackSlot& slot) const {
        return m_tables.FindRefWinningPackCost(slot.costType);
    }
    TimeSpan Whole(const PackSlot& slot) const;

    const CReferenceManager& m_tables;
    const Clock& m_clock;
};

}  // namespace sandbox
