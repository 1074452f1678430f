#include "quests/MileStones.h"

#include <algorithm>

void MileStones::Merge(const RecordList<CQuestMileStoneInfo>& incoming) {
    for (const MileStone& stone : incoming) {
        if (!stone) continue;
        std::erase_if(m_list, [&](const MileStone& old) { return old->OrderID == stone->OrderID; });
        m_list.push_back(stone);
    }
    std::sort(m_list.begin(), m_list.end(), [](auto& a, auto& b) { return a->OrderID < b->OrderID; });
}

bool MileStones::IsReceived(int orderID) const {
    return std::any_of(m_list.begin(), m_list.end(),
                       [orderID](const MileStone& stone) { return stone->OrderID == orderID && stone->Received; });
}

MileStones::MileStone MileStones::LowestUnclaimed() const {
    return LowestUnclaimedAbove(std::numeric_limits<int64_t>::min());
}

MileStones::MileStone MileStones::LowestUnclaimedAbove(int64_t points) const {
    MileStone lowest;
    for (const MileStone& stone : m_list) {
        if (stone->Received || stone->QuestPointGoal <= points) continue;
        if (!lowest || stone->QuestPointGoal < lowest->QuestPointGoal) lowest = stone;
    }
    return lowest;
}

MileStones::MileStone MileStones::Claimable(int64_t points) const {
    const MileStone lowest = LowestUnclaimed();
    return lowest && lowest->QuestPointGoal <= points ? lowest : nullptr;
}

MileStones::MileStone MileStones::Highest() const {
    const auto highest = std::max_element(m_list.begin(), m_list.end(),
                                          [](auto& a, auto& b) { return a->QuestPointGoal < b->QuestPointGoal; });
    return highest == m_list.end() ? nullptr : *highest;
}
