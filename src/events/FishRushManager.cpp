/*
 * Follows the rush from the server's notices. A notice stores the round times and, while the
 * season runs and no round is in play, sends a join; a successful join asks for the player's rank,
 * and that answer sets the timer for the round's end. When the timer fires with no round in play,
 * a settlement starts, and its end leads to the reward check. Timer and settlement come from
 * RankedEvent, while the ranking is kept here.
 */
#include "events/FishRushManager.h"

#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/requests/EventRequests.h"
#include "refdata/DataManager.h"

namespace {

int RushConfig(const std::string& key) { return DataManager::Instance().GetRushConfig<int>(key); }

}  // namespace

void FishRushManager::OnNotifyRushEventInfo(const GS2CProtocol_NotifyRushEventInfo& notice) {
    // The server tells of each round as it begins. A round of the player's that the notice no longer carries is over,
    // even while this clock is a little behind the server's: it is settled before the next can be joined.
    const bool roundOver = m_roundEndTime != DateTime() && IsTimerAt(m_roundEndTime) &&
                           notice.RoundEndTime.value_or(DateTime()) != m_roundEndTime;
    // The old round end had to be compared first, because the lines below overwrite it.
    SetSeason(EEventType::RUSH, notice);
    m_seasonID = notice.SeasonID;
    m_groupID = notice.GroupID;
    m_GoalFishID = notice.GoalFishID;
    m_roundStartTime = notice.RoundStartTime.value_or(DateTime());
    // A notice without an end time leaves the default DateTime, which stands for no round.
    m_roundEndTime = notice.RoundEndTime.value_or(DateTime());

    if (roundOver) FireTimer();
    if (m_seasonState == ESeasonState::END) {
        m_ranking = {};
        m_roundStartTime = m_roundEndTime = {};
    }
    if (IsRunning()) {
        // With a season end of 18:00 and a setting of 10, joining ends at 17:50.
        m_endJoinTime = EndTime().AddMinutes(-1.0 * RushConfig("RoundEnterPreventTime"));
        m_ranking = {};
        if (PossibleJoin() && m_isNewSeason) SetTimer(m_endJoinTime);
        if (!IsPlayingRound()) Join();
    } else {
        SeasonStopped();
    }
    RefreshUIs();
}

void FishRushManager::OnJoinEventAck(const GS2CProtocol_JoinEventAck& ack) {
    if (ack.ErrorCode != EErrorCode::SUCCESS) return;
    // The callback is taken out before it runs, so it runs once, and a join sent from inside it
    // can store its own.
    std::exchange(m_CallbackJoinEvent, nullptr)();
    m_openPopupRankTime.Clear();
    m_openPopupMyRankTime.Clear();
    SendSearchRushMyRankReq();
}

void FishRushManager::OnSearchRushRankingAck(const GS2CProtocol_SearchRushRankingAck& ack) {
    m_ranking = {ack.RecordInfos, ack.MyRecordInfo};
    RefreshUIs();
    // The flag was stored when the request went out; the answer does not say which kind of search
    // it belongs to.
    m_isSearchEndFishingRank ? InitEndFishingRankTime() : InitOpenPopupRankTime();
    m_onUpdateRankPopupEvent();
}

void FishRushManager::OnSearchRushMyRankAck(const GS2CProtocol_SearchRushMyRankAck& ack) {
    m_ranking.mine = ack.RecordInfo;
    if (IsPlayingRound()) SetTimer(m_roundEndTime);
    RefreshUIs();
}

void FishRushManager::OnNotifyRefreshRushRankingInfoEvent(const GS2CProtocol_NotifyRefreshRushRankingInfo& notice) {
    // A push without the player's entry says nothing of the ranking: the stored one stays.
    if (notice.MyRecordInfo) m_ranking = {notice.RecordInfos, notice.MyRecordInfo};
    InitEndFishingRankTime();
    RefreshUIs();
}

void FishRushManager::OnNotifyEventRankingRewardInfo(const GS2CProtocol_NotifyEventRankingRewardInfo& notice) {
    // A notice that the queue refuses changes nothing and raises no event.
    if (!m_eventRankingRewardInfoQueue.Enqueue(notice)) return;
    EndSettlementByReward();
    RefreshUIs();
    onRankingRewardEvent();
}

void FishRushManager::OnTimer() {
    RefreshUIs();
    // The timer may also have been set for the end of joining. If a round is still in play then,
    // only the UIs are refreshed.
    if (!IsPlayingRound()) StartSettlement(RushConfig("RushRankingRewardProccessingTime"));
}

void FishRushManager::SendJoinEventReq(Callback<> CallbackJoinEvent) {
    // Read from the tables at the first attempt to join and kept from then on.
    if (!m_unlockLevel) m_unlockLevel = RushConfig("RushUnlockLevel");
    if (AccountManager::Instance().Level() < *m_unlockLevel || !PossibleJoin()) return;
    m_CallbackJoinEvent = std::move(CallbackJoinEvent);
    EventRequests::Instance().SendJoinEventReq(EEventType::RUSH);
}

void FishRushManager::SendSearchRushRankingReq(bool isInOutRank) {
    if (!HasJoined() || !IsPlayingRound()) return;
    // Set after the guard, so a refused call leaves the flag as the last request sent set it.
    m_isSearchEndFishingRank = isInOutRank;
    EventRequests::Instance().SendSearchRushRankingReq(isInOutRank);
}

void FishRushManager::SendSearchRushMyRankReq() {
    // Needs no round in play, unlike the full ranking search.
    if (HasJoined()) EventRequests::Instance().SendSearchRushMyRankReq();
}

std::shared_ptr<CRushRankingRecordInfo> FishRushManager::GetRecordUser(int targetRank) const {
    return m_ranking.Find(targetRank);
}

const CRefRushSeason* FishRushManager::RefRushSeason() const {
    // A zero in either ID means that no season is known, and the lookup is skipped.
    return m_seasonID != 0 && m_groupID != 0 ? DataManager::Instance().GetRushSeason(m_seasonID, m_groupID) : nullptr;
}

const CRefRushReward* FishRushManager::GetReward(int rank) const {
    const CRefRushSeason* season = RefRushSeason();
    // Goes from the season row to its reward group, and from there to the row that covers the
    // rank.
    return season ? FindReward(DataManager::Instance().GetRushReward(season->RewardGroupID), rank) : nullptr;
}

const CRefRushReward* FishRushManager::GetMyReward() const {
    return m_ranking.mine ? GetReward(m_ranking.mine->Rank) : nullptr;
}
