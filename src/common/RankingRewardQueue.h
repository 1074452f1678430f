#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "messages/EventMessages.h"

/// The ranking rewards of some kinds of event that wait to be claimed, one for each round, oldest first.
class RankingRewardQueue : public Tracked {
public:
    explicit RankingRewardQueue(std::vector<EEventType> types) : m_types(std::move(types)) {}

    /// Takes the new rewards of its kinds. False when there was none.
    bool Enqueue(const GS2CProtocol_NotifyEventRankingRewardInfo& notice);
    bool IsEmpty() const { return m_rewards.empty(); }
    /// Null when the queue is empty.
    std::shared_ptr<CEventRankingRewardInfo> Peek() const { return IsEmpty() ? nullptr : m_rewards.front(); }
    void RemoveHead();

    /// Joins the popup queue, and shows whatever is at the head when its turn comes.
    void Offer(Callback<> onClose = {});

    /// The rewards outlast a logout, but are dropped when another player logs in.
    void SetPlayer(int64_t pid);

private:
    std::vector<EEventType> m_types;
    std::deque<std::shared_ptr<CEventRankingRewardInfo>> m_rewards;
    int64_t m_pid = 0;
};
