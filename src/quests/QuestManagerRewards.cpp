/*
 * Handles milestones, the rewards of past seasons, and rankings. Milestone notices are merged into
 * the events, and the queries weigh them against the `QuestPoint` that other notices store.
 * Rewards left from past seasons wait in `m_prevSeasonRewards` until `ClearPrevSeasonReward` takes
 * them out and lets the popup move on. Ranking requests must pass a cool-down first, and their
 * answers restart it.
 */
#include "core/CommonDefine.h"
#include "protocol/requests/EventRequests.h"
#include "quests/QuestManager.h"

using enum EEventType;

namespace {

// The own-rank answer and the full ranking both end here, so a full ranking also delays the next
// request for the own rank.
void StoreMyRank(DailyEventInfo& event, std::shared_ptr<CQuestRankingRecordInfo> record) {
    event.ranking.mine = std::move(record);
    event.myRankResetTime.Start(CommonDefine::Values().MyRankCooltime);
}

}  // namespace

void QuestManager::OnNotifyQuestMileStoneInfo(const GS2CProtocol_NotifyQuestMileStoneInfo& notice) {
    // Merging keeps the milestones that the notice leaves out.
    m_NormalQuestInfo.ReceivedMileStoneReward.Merge(notice.MileStoneInfos);
    RaiseRefresh(NORMALQUEST);
}

void QuestManager::OnNotifyWeeklyQuestMileStoneInfo(const GS2CProtocol_NotifyWeeklyQuestMileStoneInfo& notice) {
    m_WeeklyQuestInfo.ReceivedMileStoneReward.Merge(notice.MileStoneInfos);
    RaiseRefresh(WEEKLYQUEST);
}

void QuestManager::OnNotifyUnLockQuestMileStoneInfo(const GS2CProtocol_NotifyUnlockQuestMileStoneInfo& notice) {
    for (const auto& [mapID, mileStones] : notice.UnlockMileStoneInfos) {
        UnlockEvent(mapID).ReceivedMileStoneReward.Merge(mileStones);
        RaiseRefresh(UNLOCKQUEST, mapID);
    }
}

// These milestones lie outside any `QuestEventInfo`, so the queries that go through `GetQuestInfo`
// do not see them.
void QuestManager::OnNotifyBeginnerQuestMileStoneInfo(const GS2CProtocol_NotifyBeginnerQuestMileStoneInfo& notice) {
    m_ListTutorialMileStoneReward.Merge(notice.MileStoneInfos);
    CallbackTutorialMileStoneEvent();
}

// Type and map come from the current event, which must have been chosen by `SendJoinEventReq` or
// `SetTutorialEventType` before.
void QuestManager::SendQuestMilestoneRewardReq(int RewardOrderID) {
    EventRequests::Instance().SendQuestMilestoneRewardReq(m_EventType, m_UnlockQuestID, RewardOrderID);
}

// Marks nothing as received; that state changes only when a milestone notice is merged.
void QuestManager::OnQuestMilestoneRewardAck(const GS2CProtocol_QuestMilestoneRewardAck& ack) {
    CallbackMileStoneRefreshEvent();
    CallbackTutorialMileStoneRewardAck(ack.EventType);
}

// Hands out a copy of the list, though its records are shared. On false, both outputs stay as they
// were.
bool QuestManager::GetMileStoneReward(EEventType eEventType, MileStones& ReceivedMileStoneReward, int& Point,
                                      int MapID) {
    const QuestEventInfo* event = GetQuestInfo(eEventType, MapID);
    if (!event) return false;
    ReceivedMileStoneReward = event->ReceivedMileStoneReward;
    Point = event->QuestPoint;
    return true;
}

bool QuestManager::IsMileStoneReward(int OrderID) {
    const QuestEventInfo* event = GetQuestInfo(m_EventType);
    return event && event->ReceivedMileStoneReward.IsReceived(OrderID);
}

bool QuestManager::IsMileStoneRewardCheck(EEventType EventType, int MapID) {
    const QuestEventInfo* event = GetQuestInfo(EventType, MapID);
    return event && event->ReceivedMileStoneReward.Claimable(event->QuestPoint);
}

bool QuestManager::IsUnlockMileStoneRewardCheck() const {
    return std::any_of(m_UnLockQuestInfo.begin(), m_UnLockQuestInfo.end(), [](const UnlockEventInfo& event) {
        // Checks the end time itself, as an ended event stays in the list with its milestones.
        return event.EndTime > ServerNow() && event.ReceivedMileStoneReward.Claimable(event.QuestPoint);
    });
}

QuestManager::MileStone QuestManager::GetRewardMileStone(EEventType eEventType, int MapID) {
    const QuestEventInfo* event = GetQuestInfo(eEventType, MapID);
    // Asking with one point less makes the goal itself insufficient. For a goal of 100, 100 points
    // ask with 99 and find nothing, while 101 points find it. `IsMileStoneRewardCheck` already
    // says yes at 100.
    return event ? event->ReceivedMileStoneReward.Claimable(int64_t{event->QuestPoint} - 1) : nullptr;
}

// With unclaimed goals of 100, 200 and 300, 150 points give 200. At 350 none is ahead, so the
// result is 300, received or not; `MayAskMyRank` depends on this to tell whether the milestones
// are done.
QuestManager::MileStone QuestManager::GetNextMileStone(EEventType eEventType, int MapID) {
    const QuestEventInfo* event = GetQuestInfo(eEventType, MapID);
    if (!event) return nullptr;
    const MileStone next = event->ReceivedMileStoneReward.LowestUnclaimedAbove(event->QuestPoint);
    return next ? next : event->ReceivedMileStoneReward.Highest();
}

// Has no fallback to the highest, so it is null once no unclaimed goal is ahead.
QuestManager::MileStone QuestManager::GetTutorialNextMileStone() const {
    return m_ListTutorialMileStoneReward.LowestUnclaimedAbove(m_TutorialQuestPoint);
}

void QuestManager::SendNotifyEventCheckReward() {
    for (const EEventType type : {NORMALQUEST, WEEKLYQUEST}) EventRequests::Instance().SendNotifyEventCheckReward(type);
}

void QuestManager::OnNotifyEventMilestoneRewardInfo(const GS2CProtocol_NotifyEventMilestoneRewardInfo& notice) {
    if (!DailyEvent(notice.EventType)) return;
    // Map 0 stands in the key for both daily events, so a later notice for the same event replaces
    // the earlier reward.
    m_prevSeasonRewards[{notice.EventType, 0}] = {notice.RewardInfos, notice.EventType, notice.SeasonID,
                                                  notice.GroupID};
}

void QuestManager::OnNotifyUnlockEventMilestoneRewardInfo(
    const GS2CProtocol_NotifyUnlockEventMilestoneRewardInfo& notice) {
    m_prevSeasonRewards[{UNLOCKQUEST, notice.MapID}] = {notice.RewardInfos, UNLOCKQUEST, notice.MapID};
    onUnlockRewardEvent();
}

// The pointer stays valid until that entry is erased, as other changes to a `std::map` do not move
// it.
const PrevSeasonReward* QuestManager::GetPrevSeasonReward() const {
    return m_prevSeasonRewards.empty() ? nullptr : &m_prevSeasonRewards.begin()->second;
}

void QuestManager::SendReceiveEventRewardReq(EEventType EventType, int mapID) {
    if (EventType == UNLOCKQUEST) {
        EventRequests::Instance().SendReceiveUnlockEventRewardReq(mapID);
    } else {
        EventRequests::Instance().SendReceiveEventRewardReq(EventType, EEventRewardType::MILESTONE, 0);
    }
}

// The map is forced to 0 for daily events to match the key they were stored under. Erasing comes
// before the event, so a handler that asks `GetPrevSeasonReward` gets the next reward or null.
void QuestManager::ClearPrevSeasonReward(EEventType eventType, int mapID) {
    m_prevSeasonRewards.erase({eventType, eventType == UNLOCKQUEST ? mapID : 0});
    PrevSeasonRewardCleared();
}

// This cool-down starts with the answer, not the request. While it runs, the event lets screens
// show the stored list.
void QuestManager::SendSearchQuestRankingReq() {
    if (!m_NormalQuestInfo.rankResetTime.IsOver()) return CallbackRankListEvent();
    EventRequests::Instance().SendSearchQuestRankingReq();
}

void QuestManager::SearchWeeklyQuestRankingReq() {
    if (!m_WeeklyQuestInfo.rankResetTime.IsOver()) return CallbackRankListEvent();
    EventRequests::Instance().SearchWeeklyQuestRankingReq();
}

void QuestManager::SearchQuestMyRankReq() {
    if (MayAskMyRank(NORMALQUEST, CallbackQuestRankEvent)) EventRequests::Instance().SearchQuestMyRankReq();
}

void QuestManager::SearchWeeklyQuestMyRankReq() {
    if (MayAskMyRank(WEEKLYQUEST, CallbackWeeklyQuestRankEvent)) EventRequests::Instance().SearchWeeklyQuestMyRankReq();
}

// Three outcomes: true lets the caller send, a cool-down raises `heldBack` so that the stored rank
// is shown, and the other refusals are silent. An event without milestones does not block the
// request.
bool QuestManager::MayAskMyRank(EEventType type, const Event<>& heldBack) {
    // The rank takes the milestones' place on screen, so it is of no use until they are done.
    DailyEventInfo& event = *DailyEvent(type);
    const MileStone next = GetNextMileStone(type, kCurrent);
    if ((next && !next->Received) || event.IsNewSeason || !event.IsRankingOn) return false;
    if (!event.myRankResetTime.IsOver()) {
        heldBack();
        return false;
    }
    // Started at the request already, so further calls are held back while the answer is on its
    // way.
    event.myRankResetTime.Start(CommonDefine::Values().MyRankCooltime);
    return true;
}

void QuestManager::OnSearchQuestRankingAck(const GS2CProtocol_SearchQuestRankingAck& ack) {
    StoreRanking(m_NormalQuestInfo, {ack.RecordInfos, ack.MyRecordInfo});
}

void QuestManager::OnSearchWeeklyQuestRankingAck(const GS2CProtocol_SearchWeeklyQuestRankingAck& ack) {
    StoreRanking(m_WeeklyQuestInfo, {ack.RecordInfos, ack.MyRecordInfo});
}

// Stores the list and the own rank before raising the one event, so a handler finds both from the
// same answer.
void QuestManager::StoreRanking(DailyEventInfo& event, Ranking<CQuestRankingRecordInfo> ranking) {
    event.ranking.list = std::move(ranking.list);
    event.rankResetTime.Start(CommonDefine::Values().TotalRankCooltime);
    StoreMyRank(event, std::move(ranking.mine));
    CallbackRankListEvent();
}

void QuestManager::OnSearchQuestMyRankAck(const GS2CProtocol_SearchQuestMyRankAck& ack) {
    // A failed answer keeps the old rank and raises nothing, and the cool-down begun by the
    // request runs on.
    if (ack.ErrorCode != EErrorCode::SUCCESS) return;
    StoreMyRank(m_NormalQuestInfo, ack.RecordInfo);
    CallbackQuestRankEvent();
}

void QuestManager::OnSearchWeeklyQuestMyRankAck(const GS2CProtocol_SearchWeeklyQuestMyRankAck& ack) {
    if (ack.ErrorCode != EErrorCode::SUCCESS) return;
    StoreMyRank(m_WeeklyQuestInfo, ack.RecordInfo);
    CallbackWeeklyQuestRankEvent();
}

// Also null for a daily event while no own record is stored.
std::shared_ptr<CQuestRankingRecordInfo> QuestManager::GetMyRankInfo(EEventType eEventType) {
    const DailyEventInfo* event = DailyEvent(eEventType);
    return event ? event->ranking.mine : nullptr;
}

const RecordList<CQuestRankingRecordInfo>* QuestManager::GetRankInfo(EEventType eEventType) {
    const DailyEventInfo* event = DailyEvent(eEventType);
    return event ? &event->ranking.list : nullptr;
}

void QuestManager::OnNotifyEventRankingRewardInfo(const GS2CProtocol_NotifyEventRankingRewardInfo& notice) {
    if (m_eventRankingRewardInfoQueue.Enqueue(notice)) onRankingRewardEvent();
}

void QuestManager::OnReceiveEventRewardAck() {
    // The answered reward has to go first, or the offer that follows would still find it in the
    // queue.
    m_eventRankingRewardInfoQueue.RemoveHead();
    OnRankRewardPopup();
}
