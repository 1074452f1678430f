#pragma once

#include <memory>

#include "messages/QuestMessages.h"

/// The point goals of one quest event, in the order of their `OrderID`. None is absent.
class MileStones {
public:
    using MileStone = std::shared_ptr<CQuestMileStoneInfo>;

    /// Replaces those of the same `OrderID` and adds the others.
    void Merge(const RecordList<CQuestMileStoneInfo>& incoming);
    const RecordList<CQuestMileStoneInfo>& All() const { return m_list; }

    bool IsReceived(int orderID) const;
    // Each gives null when there is none, and the first of equals.
    MileStone LowestUnclaimed() const;
    MileStone LowestUnclaimedAbove(int64_t points) const;
    /// The lowest one that `points` have earned.
    MileStone Claimable(int64_t points) const;
    MileStone Highest() const;

private:
    RecordList<CQuestMileStoneInfo> m_list;
};
