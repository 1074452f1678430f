/*
 * Holds ranking rewards until they are claimed. A server notice fills the queue, and Offer() adds
 * a step to the login popups that shows the head or passes the turn on. Showing a reward does not
 * remove it; that takes RemoveHead().
 */
#include "common/RankingRewardQueue.h"

#include "common/EventRewardClaim.h"
#include "core/popups/LoginPopupManager.h"

bool RankingRewardQueue::Enqueue(const GS2CProtocol_NotifyEventRankingRewardInfo& notice) {
    const size_t before = m_rewards.size();
    for (const auto& reward : notice.RewardInfos) {
        if (!reward || std::find(m_types.begin(), m_types.end(), reward->EventType) == m_types.end()) continue;
        // The round alone decides what is a duplicate, whatever the event type. Queued entries are
        // never null, as null ones are skipped above.
        const auto sameRound = [&](const auto& queued) { return queued->RoundID == reward->RoundID; };
        if (std::none_of(m_rewards.begin(), m_rewards.end(), sameRound)) m_rewards.push_back(reward);
    }
    return m_rewards.size() > before;
}

void RankingRewardQueue::RemoveHead() {
    if (!IsEmpty()) m_rewards.pop_front();
}

void RankingRewardQueue::Offer(Callback<> onClose) {
    if (IsEmpty()) return;
    const auto step = [this, onClose] {
        const auto head = Peek();
        const auto& show = EventRewardClaims::Instance().ShowEventRankingRewardPopup;
        const bool shown =
            head && show &&
            show({head->Rank, head->ItemInfo, head->EventType, EEventRewardType::RANKING, head->RoundID, onClose});
        // Nothing was shown, so this step must hand the turn on itself.
        if (!shown) LoginPopupManager::Instance().Next();
    };
    LoginPopupManager::Instance().Add({this, step});
    LoginPopupManager::Instance().Play();
}

void RankingRewardQueue::SetPlayer(int64_t pid) {
    if (std::exchange(m_pid, pid) != pid) m_rewards.clear();
}
