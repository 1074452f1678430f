/*
 * Runs two kinds of event through one set of fields: the masters season, described by a table row,
 * and the beginner round, described by its notice and the config. The event type stored by
 * SetSeason decides through IsBeginner which requests go out and which cooldowns start. A notice
 * fills the fields and may send a join, a successful join asks for the player's rank, and the
 * answers to both kinds end in StoreRanking or StoreMyRank. Only the beginner round has a
 * settlement, after which the counted reward checks are sent.
 */
#include "events/MastersManager.h"

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/CommonDefine.h"
#include "events/MastersGate.h"
#include "messages/RankingMessages.h"
#include "protocol/PlayerPrompts.h"
#include "protocol/requests/EventRequests.h"
#include "refdata/DataManager.h"

namespace {

int MastersConfig(const std::string& key) { return DataManager::Instance().GetMastersConfig<int>(key); }

}  // namespace

void MastersManager::ClearData() {
    m_openPopupBeginnerRankTime.Clear();
    m_openPopupMyBeginnerRankTime.Clear();
    // The base class does not know the two beginner cooldowns, so they are cleared here first.
    RankedEvent::ClearData();
}

void MastersManager::OnNotifyMastersEventInfoEvent(const GS2CProtocol_NotifyMastersEventInfo& notice) {
    // The check names the kind of season that has just ended, so it goes out before anything changes.
    if (notice.State == ESeasonState::BREAK) SendNotifyEventCheckReward();

    SetSeason(EEventType::MASTERS, notice);
    m_seasonID = notice.SeasonID;
    m_groupID = notice.GroupID;
    const bool namesSeason = m_seasonID != 0 && m_groupID != 0;
    // A notice without IDs keeps the row already known. After a beginner round that row is null,
    // so the fish, name and reward group end up empty.
    SetSeasonRow(namesSeason ? DataManager::Instance().GetMastersSeason(m_seasonID, m_groupID) : m_refSeason);

    // In any other state, such as BREAK, the last ranking stays available.
    if (IsRunning() || m_seasonState == ESeasonState::END) m_ranking = {};
    if (IsRunning()) {
        m_endJoinTime = EndTime().AddMinutes(-1.0 * MastersConfig("RoundEnterPreventTime"));
    } else {
        SeasonStopped();
    }
    if (m_isNewSeason && PossibleJoin()) {
        SetTimer(m_endJoinTime);
        Join();
    }
    // For a season just being joined the rank is asked for again in OnJoinEventAck, since this
    // call does nothing until the player has joined.
    SendSearchMastersMyRankReq();
    RefreshUIs();
}

void MastersManager::OnNotifyBeginnerMastersEventInfoEvent(const GS2CProtocol_NotifyBeginnerMastersEventInfo& notice) {
    SetSeason(EEventType::BEGINNER_MASTERS, notice);
    // Set after SetSeason, so that the beginner round counts as running from here on.
    m_seasonState = ESeasonState::RUNNING;
    // Must come before the lines below: it empties the fish list, the name and the reward group
    // that they fill.
    SetSeasonRow(nullptr);
    for (const int fishID : notice.GoalFishIDs) AddGoalFish(fishID);
    m_seasonNameKey = DataManager::Instance().GetMastersConfig<std::string>("BeginnerRoundName");
    m_rewardGroupID = MastersConfig("BeginnerRoundRewardGorupID");
    m_ranking = {};

    // Counted first, since a settlement of no length ends inside SetTimer.
    ++m_pendingRewardChecks;
    if (m_isNewSeason) {
        Join();
    } else {
        // A round already known is not joined again; its timer is set for the end, where OnTimer
        // starts the settlement.
        SetTimer(EndTime());
        if (!PossibleJoin()) SendSearchMastersMyRankReq();
    }
    RefreshUIs();
}

// Keeps the pointer without owning the row. Null gives an empty fish list, an empty name and group
// 0, which GetReward takes as no rewards.
void MastersManager::SetSeasonRow(const CRefMastersSeason* row) {
    m_refSeason = row;
    RefreshFishList(row ? std::string_view(row->GoalFishID) : "");
    m_seasonNameKey = row ? std::string_view(row->SeasonName) : "";
    m_rewardGroupID = row ? row->RewardGroupID : 0;
}

void MastersManager::RefreshFishList(std::string_view goalFishID) {
    m_goalFishList.clear();
    for (const std::string_view piece : Split(goalFishID, ",")) {
        // "101, 205,x" yields 101 and 205: spaces are trimmed, and a piece that is no number is
        // skipped.
        if (const auto fishID = ParseNumber<int>(Trim(piece))) AddGoalFish(*fishID);
    }
}

void MastersManager::AddGoalFish(int fishID) {
    // An ID without a row is left out, so the list never holds null.
    if (const CRefFish* fish = DataManager::Instance().GetFishInfo(fishID)) m_goalFishList.push_back(fish);
}

void MastersManager::OnJoinEventAck(const GS2CProtocol_JoinEventAck& ack) {
    if (ack.ErrorCode != EErrorCode::SUCCESS) return;
    // The answer's own event type picks the cooldowns, so they are right even if the current event
    // has changed since the request.
    const bool beginner = ack.EventType == EEventType::BEGINNER_MASTERS;
    (beginner ? m_openPopupBeginnerRankTime : m_openPopupRankTime).Clear();
    (beginner ? m_openPopupMyBeginnerRankTime : m_openPopupMyRankTime).Clear();
    // Emptied before the call, so that a join sent by the callback keeps the callback it stores.
    std::exchange(m_CallbackJoinEvent, nullptr)();
    SendSearchMastersMyRankReq();
}

void MastersManager::OnSearchMastersRankingAckEvent(const GS2CProtocol_SearchMastersRankingAck& ack) {
    StoreRanking({ack.RecordInfos, ack.MyRecordInfo});
}

void MastersManager::OnSearchBeginnerMastersRankingAckEvent(const GS2CProtocol_SearchBeginnerMastersRankingAck& ack) {
    StoreRanking({ack.RecordInfos, ack.MyRecordInfo});
}

void MastersManager::StoreRanking(Ranking<Record> ranking) {
    // Stored first, so that the UIs and the listeners of RankingArrived read the new ranking.
    m_ranking = std::move(ranking);
    RefreshUIs();
    if (m_isSearchEndFishingRank) {
        InitEndFishingRankTime();
    } else {
        IsBeginner() ? InitOpenPopupBeginnerRankTime() : InitOpenPopupRankTime();
    }
    RankingArrived();
}

void MastersManager::OnSearchMastersMyRankAckEvent(const GS2CProtocol_SearchMastersMyRankAck& ack) {
    StoreMyRank(ack.ErrorCode, ack.RecordInfo);
}

void MastersManager::OnSearchBeginnerMastersMyRankAckEvent(const GS2CProtocol_SearchBeginnerMastersMyRankAck& ack) {
    StoreMyRank(ack.ErrorCode, ack.RecordInfo);
}

// A failed answer keeps the old record, yet the popup event is raised either way, so a popup
// waiting for the answer hears of it. A successful answer without a record clears the player's
// entry.
void MastersManager::StoreMyRank(EErrorCode code, std::shared_ptr<Record> record) {
    if (code == EErrorCode::SUCCESS) {
        m_ranking.mine = std::move(record);
        RefreshUIs();
    }
    m_onUpdateRankPopupEvent();
}

void MastersManager::OnNotifyRefreshMastersRankingInfoEvent(std::shared_ptr<Record> myRecodeInfo,
                                                            RecordList<Record> recordInfos) {
    // Ranking takes the list first and the player's entry second, the reverse of the parameters. A
    // null entry replaces the stored one.
    m_ranking = {std::move(recordInfos), std::move(myRecodeInfo)};
    RefreshUIs();
}

void MastersManager::OnNotifyEventRankingRewardInfo(const GS2CProtocol_NotifyEventRankingRewardInfo& notice) {
    if (!m_eventRankingRewardInfoQueue.Enqueue(notice)) return;
    if (IsBeginner()) {
        // For the beginner round the arrival of a reward stops the running check, and
        // SeasonRewardQueued is not raised.
        StopCOCheckReward();
    } else if (m_eventRankingRewardInfoQueue.Peek()->ItemInfo) {
        SeasonRewardQueued();
    }
    RefreshUIs();
    onRankingRewardEvent();
}

void MastersManager::OnTimer() {
    // For a season the timer marks the end of joining, so it leads to a refresh without a
    // settlement.
    if (IsBeginner()) StartSettlement(MastersConfig("BeginnerRoundIntervalSec"));
    RefreshUIs();
}

void MastersManager::OnSettled() {
    // The count is reset before anything is sent, so no check goes out twice. Two beginner notices
    // before one settlement lead to two requests.
    for (int checks = std::exchange(m_pendingRewardChecks, 0); checks > 0; --checks) {
        EventRequests::Instance().SendNotifyEventCheckReward(m_eventInfo.EventType);
    }
}

void MastersManager::SendJoinEventReq(Callback<> CallbackJoinEvent) {
    const MastersGate& gate = MastersGate::Instance();
    // An unbound gate counts as closed. Returning here also leaves a callback stored earlier
    // untouched.
    if (!gate.IsOpen || !gate.IsOpen()) return;
    // The beginner notice sets no m_endJoinTime, and its round is not held to this test.
    if (!IsBeginner() && !PossibleJoin()) return;
    m_CallbackJoinEvent = std::move(CallbackJoinEvent);
    EventRequests::Instance().SendJoinEventReq(m_eventInfo.EventType);
}

void MastersManager::SendSearchMastersRankingReq(bool isEndFishingRank) {
    if (!HasJoined()) return;
    // Past the guard, so a refused call neither changes the flag that StoreRanking reads nor
    // blocks the prompts.
    m_isSearchEndFishingRank = isEndFishingRank;
    Service<PlayerPrompts>().Block();
    EventRequests& network = EventRequests::Instance();
    IsBeginner() ? network.SendSearchBeginnerMastersRankingReq(isEndFishingRank)
                 : network.SendSearchMastersRankingReq(isEndFishingRank);
}

void MastersManager::SendSearchMastersMyRankReq() {
    if (!HasJoined()) return;
    EventRequests& network = EventRequests::Instance();
    IsBeginner() ? network.SendSearchBeginnerMastersMyRankReq() : network.SendSearchMastersMyRankReq();
}

bool MastersManager::IsUpdateMyRank(int fishID) const {
    // False for every fish while the list is empty.
    return FindRow(&m_goalFishList, &CRefFish::FishID, fishID) != nullptr;
}

std::shared_ptr<CMastersRankingRecordInfo> MastersManager::GetRecordUser(int targetRank) const {
    return m_ranking.Find(targetRank);
}

const CRefMastersReward* MastersManager::GetReward(int rank) const {
    return m_rewardGroupID != 0 ? FindReward(DataManager::Instance().GetMastersReward(m_rewardGroupID), rank) : nullptr;
}

const CRefMastersReward* MastersManager::GetMyReward() const {
    // Null until the player's own record has arrived.
    return m_ranking.mine ? GetReward(m_ranking.mine->Rank) : nullptr;
}

void MastersManager::InitOpenPopupBeginnerRankTime() {
    // Both beginner cooldowns last equally long but run separately, so opening one view does not
    // delay the other.
    m_openPopupBeginnerRankTime.Start(CommonDefine::Values().MyRankCooltime);
}

void MastersManager::InitOpenPopupMyBeginnerRankTime() {
    m_openPopupMyBeginnerRankTime.Start(CommonDefine::Values().MyRankCooltime);
}
