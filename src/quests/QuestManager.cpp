/*
 * Stores what the server's notices say about quest events and answers questions about them.
 * Headers, quest lists and progress come in separate notices, so a handler writes only its own
 * part of an event, then raises a refresh for screens to read the new state. The normal and weekly
 * events are fixed members, while unlock events are added per map when first mentioned. Joining
 * sets `m_EventType` and `m_UnlockQuestID`, which later calls for the current event rely on.
 * Advanced quests collect in `m_ProgressQuestList` until `OnStartProgress` hands them over.
 */
#include "quests/QuestManager.h"

#include "core/UIManager.h"
#include "protocol/requests/EventRequests.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"

using enum EEventType;

// `IsEnterEnd` depends on the two enter-prevent values. Until this has run they are 0, and entry
// closes only at `EndTime` itself.
void QuestManager::InitData() {
    const DataManager& data = DataManager::Instance();
    RoundEnterPreventMin = data.GetQuestConfig<int>("RoundEnterPreventMin");
    SeasonPauseDurationMin = data.GetQuestConfig<int>("SeasonPauseDurationMin");
    WeeklyRoundEnterPreventMin = data.GetQuestConfig<int>("WeeklyRoundEnterPreventMin");
    WeeklySeasonPauseDurationMin = data.GetQuestConfig<int>("WeeklySeasonPauseDurationMin");
    DailyQuestDurationMin = data.GetQuestConfig<int>("DailyQuestDurationMin");
    TutorialSeasonName = data.GetQuestConfig<std::string>("TutorialSeasonName");
    TutorialDisplayQuestOrderID = data.GetQuestConfig<int>("TutorialDisplayQuestOrderID");
    TutorialQuestGroupListID = data.GetQuestConfig<int>("QuestGroupList");
}

void QuestManager::ClearData() {
    // Assigning a fresh value also resets `announced` and the cool-downs, so the next header
    // counts as the first after a login again.
    m_NormalQuestInfo = {};
    m_WeeklyQuestInfo = {};
    m_UnLockQuestInfo.clear();
    m_QuestEventList.clear();
    m_QuestPoint = 0;
    m_EventType = NONE;
    m_UnlockQuestID = 0;
    m_season = {};
    m_CallbackJoinEvent = nullptr;
    m_ProgressQuestList.clear();
    m_prevSeasonRewards.clear();
    // -1 and not 0, because `IsBattleQuest` takes 0 and above for a quest.
    BattleQuestID = -1;
    SetQuestMove(0, 0, false);
}

// Null for the unlock, beginner and `NONE` types. `SetHeader`, `SetQuests` and `MayAskMyRank` use
// the result unchecked, so they may be called only for the normal and the weekly event.
DailyEventInfo* QuestManager::DailyEvent(EEventType type) {
    return type == NORMALQUEST ? &m_NormalQuestInfo : type == WEEKLYQUEST ? &m_WeeklyQuestInfo : nullptr;
}

// Creates the entry on first mention, whichever notice brings it. Appending to a deque leaves
// references to its other elements valid, so pointers handed out earlier survive a new map; a
// vector could move them.
UnlockEventInfo& QuestManager::UnlockEvent(int mapID) {
    if (UnlockEventInfo* known = GetUnLockEvent(mapID)) return *known;
    UnlockEventInfo& event = m_UnLockQuestInfo.emplace_back();
    event.MapID = mapID;
    return event;
}

// Types other than these three raise nothing, and only the unlock event passes the map on.
void QuestManager::RaiseRefresh(EEventType type, int mapID) const {
    if (type == NORMALQUEST) CallbackQuestRefreshEvent();
    if (type == WEEKLYQUEST) CallbackWeeklyQuestRefreshEvent();
    if (type == UNLOCKQUEST) CallbackUnlockQuestRefreshEvent(mapID);
}

// A template because the two notices are separate types with the same field names. Points, quests,
// milestones and ranking stay untouched here, as other notices bring them.
template <class Notice>
void QuestManager::SetHeader(EEventType type, const Notice& notice) {
    DailyEventInfo& event = *DailyEvent(type);
    event.EventType = type;
    event.SeasonState = notice.State;
    event.SeasonID = notice.SeasonID;
    event.SeasonGroupID = notice.GroupID;
    event.StartTime = notice.StartTime;
    event.EndTime = notice.EndTime;
    event.IsNewSeason = notice.IsNewSeason;
    event.IsRankingOn = notice.IsRankingOn;
    event.DailyEndTime = notice.DailyQuestEndTime;
    // In a new season the flag stays off even if the notice sets it. The reset request below tests
    // the notice's own flag, so it is sent all the same.
    event.IsDailyQuestChanged = notice.IsDailyQuestChanged && !notice.IsNewSeason;

    // After a login the lobby makes its own checks.
    if (std::exchange(event.announced, true)) {
        // `exchange` yields the former value, so the first header after `ClearData` only sets the
        // flag, and these requests start with the second.
        if (notice.IsDailyQuestChanged) EventRequests::Instance().SendResetDailyQuestReq(type);
        if (notice.State == ESeasonState::BREAK) EventRequests::Instance().SendNotifyEventCheckReward(type);
    }
    RaiseRefresh(type);
}

// Replaces the lists as a whole. `DailyQuestStartDay` must be stored before the refresh, since
// `GetEventList` uses it as the key for today's quests.
template <class Notice>
void QuestManager::SetQuests(EEventType type, const Notice& notice) {
    DailyEventInfo& event = *DailyEvent(type);
    event.QuestPoint = notice.QuestPoint;
    event.DailyQuestStartDay = notice.DailyQuestStartDay;
    event.SeasonQuestList = notice.SeasonQuestList;
    event.dicDailyQuest = notice.DailyQuestList;
    RaiseRefresh(type);
}

void QuestManager::OnNotifyQuestEventInfoAck(const GS2CProtocol_NotifyQuestEventInfo& notice) {
    SetHeader(NORMALQUEST, notice);
}

void QuestManager::OnNotifyWeeklyQuestEventInfoAck(const GS2CProtocol_NotifyWeeklyQuestEventInfo& notice) {
    SetHeader(WEEKLYQUEST, notice);
}

void QuestManager::OnQuestEventInfoAck(const GS2CProtocol_NotifyQuestInfo& notice) { SetQuests(NORMALQUEST, notice); }

void QuestManager::OnWeeklyQuestEventInfoAck(const GS2CProtocol_NotifyWeeklyQuestInfo& notice) {
    SetQuests(WEEKLYQUEST, notice);
}

void QuestManager::OnNotifyUnlockQuestEventInfoAck(const GS2CProtocol_NotifyUnlockQuestEventInfo& notice) {
    for (const auto& header : notice.UnlockQuestEventInfos) {
        if (!header) continue;
        // Asked before `UnlockEvent`, which adds a missing entry and would make the answer always
        // false.
        const bool isNew = !GetUnLockEvent(header->MapID);
        UnlockEventInfo& event = UnlockEvent(header->MapID);
        if (isNew) {
            event.SeasonID = header->MapID;
            event.EventType = UNLOCKQUEST;
        }
        event.EndTime = header->EndTime;
        event.SeasonState = header->State;
        // Unlike the daily events, this asks on every header with `END`, the first after a login
        // included.
        if (header->State == ESeasonState::END) EventRequests::Instance().SendNotifyUnlcokEventCheckReward();
        UIManager::Instance().MainBannerRefresh();
        RaiseRefresh(UNLOCKQUEST, header->MapID);
    }
}

void QuestManager::OnNotifyUnlockQuestEventInfo(const GS2CProtocol_NotifyUnlockQuestInfo& notice) {
    for (const auto& quests : notice.UnlockQuestInfos) {
        if (!quests) continue;
        UnlockEventInfo& event = UnlockEvent(quests->MapID);
        event.QuestPoint = quests->QuestPoint;
        event.SeasonQuestList = quests->QuestList;
        RaiseRefresh(UNLOCKQUEST, quests->MapID);
    }
}

// A notice without `QuestEvent` is dropped whole, its quests too. Quests and points are both
// stored before any event is raised, so no subscriber sees one without the other.
void QuestManager::OnNotifyQuestProgress(const GS2CProtocol_NotifyQuestProgress& notice) {
    if (!notice.QuestEvent) return;
    const CQuestEventInfo& news = *notice.QuestEvent;
    for (const auto& quest : notice.QuestList) {
        if (quest) Advance(quest, news.MapID);
    }
    // Beginner quests have no such event, so their points are not taken from here.
    if (QuestEventInfo* event = GetQuestInfo(news.EventType, news.MapID)) {
        event->QuestPoint = news.QuestPoint;
        RaiseRefresh(news.EventType, news.MapID);
    }
    CallbackNotifyQuestProgress(news, notice.QuestList);
    // The popup waits only while the player is in play and no result is showing. An unset
    // `IsInPlay` counts as not in play; it is tested first because calling an empty
    // `std::function` throws.
    if (IsResult || !IsInPlay || !IsInPlay()) OnStartProgress();
}

// Swaps in the new record for the stored one with the same `QuestID`. A quest that is in no list
// is ignored, not added.
void QuestManager::Advance(const std::shared_ptr<CPlayerQuest>& quest, uint8_t mapID) {
    // `GetEventList` reads this argument as a map for unlock events and as a day otherwise, so a
    // daily quest is looked up among today's only.
    const int day = quest->EventType == UNLOCKQUEST ? mapID : kCurrent;
    QuestList* list = quest->Category == EQuestCategory::TUTORIAL
                          ? &m_ListTutorialQuest
                          : GetEventList(quest->EventType, quest->Category, day);
    if (!list) return;
    for (auto& stored : *list) {
        if (!stored || stored->QuestID != quest->QuestID) continue;
        // The old record must be copied before the next line replaces it. With 3 stored and 5
        // arriving, the entry holds `Value` 3 and `ChangeValue` 5. An arriving 2 would be stored
        // but not listed, while an equal value is listed.
        if (quest->Value >= stored->Value) m_ProgressQuestList.push_back({*stored, mapID, quest->Value});
        stored = quest;
        return;
    }
}

// The list is emptied before the event goes out, so a subscriber that calls back in here cannot
// show the same progress twice.
void QuestManager::OnStartProgress() {
    if (!m_ProgressQuestList.empty()) ProgressPopupWanted(std::exchange(m_ProgressQuestList, {}));
}

void QuestManager::OnNotifyBeginnerQuestEventInfo(const GS2CProtocol_NotifyBeginnerQuestEventInfo& notice) {
    m_TutorialEventState = notice.State;
    TutorialManager::SetTutorialEventState(notice.State);
    CallbackTutorialEvent(notice.State);
}

void QuestManager::OnNotifyBeginnerQuestInfo(const GS2CProtocol_NotifyBeginnerQuestInfo& notice) {
    m_TutorialQuestPoint = notice.QuestPoint;
    m_ListTutorialQuest = notice.TutorialQuestList;
    // The beginner lookups below dereference each element without a check, so no null may stay.
    // `Advance` keeps to this, as it stores only quests that are present.
    std::erase(m_ListTutorialQuest, nullptr);
    CallbackTutorialQuestEvent();
}

// The choice is stored first because `Enter` and `GetQuestInfo` read it, and it stays even if
// entry is refused. A refusal sends nothing and drops the callback, along with one still waiting
// from an earlier call. Unlock events never count as a new season here, so they enter at once.
void QuestManager::SendJoinEventReq(EEventType EventType, uint8_t ID, Callback<> CallbackJoinEvent) {
    m_UnlockQuestID = ID;
    m_EventType = EventType;
    const bool mayEnter = GetEventOpenCheck(EventType, ID) && !IsEnterEnd(EventType);
    m_CallbackJoinEvent = mayEnter ? std::move(CallbackJoinEvent) : nullptr;
    if (!mayEnter) return;
    GetNewSeason(EventType) ? EventRequests::Instance().SendJoinEventReq(EventType) : Enter();
}

// A refused join leaves no event current, but `m_season` keeps its last value.
void QuestManager::OnJoinEventAck(const GS2CProtocol_JoinEventAck& ack) {
    if (ack.ErrorCode == EErrorCode::SUCCESS) return Enter();
    m_UnlockQuestID = 0;
    m_EventType = NONE;
}

void QuestManager::Enter() {
    m_season = GetSeasonID(m_EventType).value_or(m_season);
    // The member is cleared before the call, so the callback runs once and may itself start
    // another join without losing that one's callback.
    std::exchange(m_CallbackJoinEvent, nullptr)();
}

void QuestManager::SetTutorialEventType() {
    m_UnlockQuestID = 0;
    m_EventType = BEGINNER_QUEST;
}

// `mapid` matters for unlock events only. With `kCurrent` and 4 in `m_UnlockQuestID`, this finds
// the event of map 4.
QuestEventInfo* QuestManager::GetQuestInfo(EEventType eEventType, int mapid) {
    if (eEventType == UNLOCKQUEST) return GetUnLockEvent(mapid == kCurrent ? m_UnlockQuestID : mapid);
    return DailyEvent(eEventType);
}

UnlockEventInfo* QuestManager::GetUnLockEvent(int MapID) {
    for (UnlockEventInfo& event : m_UnLockQuestInfo) {
        if (event.MapID == MapID) return &event;
    }
    return nullptr;
}

// `dailyDay` has two meanings. For the daily quests of the normal or weekly event it is the key
// into `dicDailyQuest`: with a start day of 3, `kCurrent` looks up 3. For an unlock event it is
// the map, and the category plays no part.
QuestList* QuestManager::GetEventList(EEventType eEventType, EQuestCategory eQuestCategory, int dailyDay) {
    DailyEventInfo* daily = DailyEvent(eEventType);
    if (daily && eQuestCategory != EQuestCategory::SEASON) {
        return daily->dicDailyQuest.Find(dailyDay == kCurrent ? daily->DailyQuestStartDay : dailyDay);
    }
    QuestEventInfo* event = GetQuestInfo(eEventType, dailyDay);
    return event ? &event->SeasonQuestList : nullptr;
}

QuestList* QuestManager::GetQuestList(EQuestCategory eQuestCategory, int dailyDay) {
    return GetEventList(m_EventType, eQuestCategory, dailyDay);
}

// Unlock events are looked up directly, so `kCurrent` is not resolved here and `mapID` must be a
// real map.
bool QuestManager::GetEventOpenCheck(EEventType eEventType, int mapID) {
    const QuestEventInfo* event = eEventType == UNLOCKQUEST ? GetUnLockEvent(mapID) : GetQuestInfo(eEventType);
    return event && event->IsOpen();
}

// With an end at 12:00 and 30 minutes configured, this turns true at 11:30. A player already in
// the season is never too late.
bool QuestManager::IsEnterEnd(EEventType eEventType) {
    const DailyEventInfo* event = DailyEvent(eEventType);
    if (!event || !event->IsNewSeason) return false;
    if (event->SeasonState != ESeasonState::RUNNING && event->SeasonState != ESeasonState::END) return false;
    const double minutes = eEventType == NORMALQUEST ? RoundEnterPreventMin : WeeklyRoundEnterPreventMin;
    return event->EndTime.AddMinutes(-minutes) <= ServerNow();
}

bool QuestManager::CheckSeasonState(EEventType eEventType, ESeasonState eSeasonState) {
    const QuestEventInfo* event = GetQuestInfo(eEventType);
    return event && event->SeasonState == eSeasonState;
}

std::optional<QuestManager::Season> QuestManager::GetSeasonID(EEventType eEventType) {
    const QuestEventInfo* event = GetQuestInfo(eEventType);
    return event ? std::optional(Season{event->SeasonID, event->SeasonGroupID}) : std::nullopt;
}

// Clearing the flag before the refresh means that a handler calling this again raises nothing
// more.
void QuestManager::SetDailyChange(EEventType eEventType) {
    DailyEventInfo* event = DailyEvent(eEventType);
    if (event && std::exchange(event->IsDailyQuestChanged, false)) RaiseRefresh(eEventType);
}

const CEventInfo* QuestManager::GetEventInfo(EEventType EventType) const {
    for (const CEventInfo& event : m_QuestEventList) {
        if (event.EventType == EventType) return &event;
    }
    return nullptr;
}

int QuestManager::GetEventID(EEventType eEventType) const {
    const CEventInfo* event = GetEventInfo(eEventType);
    return event ? event->EventID : -1;
}

// On false, both output times keep what the caller had in them.
bool QuestManager::GetQuestSeasonTime(EEventType eEventType, DateTime& StartTime, DateTime& EndTime) const {
    const CEventInfo* event = GetEventInfo(eEventType);
    if (!event) return false;
    StartTime = event->StartTime;
    EndTime = event->EndTime;
    return true;
}

bool QuestManager::GetCurQuestSeasonTime(DateTime& StartTime, DateTime& EndTime) const {
    return GetQuestSeasonTime(m_EventType, StartTime, EndTime);
}

// One matching condition of the three is enough. The quest type gives the kind and the quest gives
// the value, paired by number, so an equal value under another kind does not count. An unknown
// quest leaves `type` null, which also guards the use of `quest`.
bool QuestManager::IsQuestByFishID(int QuestID, int FishID) {
    const CRefQuest* quest = DataManager::Instance().GetQuest(QuestID);
    const CRefQuestType* type = quest ? DataManager::Instance().GetQuestType(quest->QuestType) : nullptr;
    const auto asksForIt = [FishID](uint8_t condition, int32_t value) {
        return static_cast<EQuestConditionType>(condition) == EQuestConditionType::FISH_ID && value == FishID;
    };
    return type && (asksForIt(type->ConditionType1, quest->ConditionValue1) ||
                    asksForIt(type->ConditionType2, quest->ConditionValue2) ||
                    asksForIt(type->ConditionType3, quest->ConditionValue3));
}

// Collects from the beginner quests, the season and today's quests of both daily events, and the
// unlock events not yet ended. The result shares its records with the stored lists.
QuestList QuestManager::GetInProcessQuestListByFishID(int FishID) {
    QuestList found;
    const auto search = [&](const QuestList* list) {
        if (!list) return;
        std::copy_if(list->begin(), list->end(), std::back_inserter(found), [FishID](const auto& quest) {
            return quest && quest->State == EQuestState::IN_PROCESS && IsQuestByFishID(quest->QuestID, FishID);
        });
    };
    search(&m_ListTutorialQuest);
    for (const EEventType type : {NORMALQUEST, WEEKLYQUEST}) {
        search(GetEventList(type, EQuestCategory::SEASON, kCurrent));
        search(GetEventList(type, EQuestCategory::DAILY, kCurrent));
    }
    for (const UnlockEventInfo& event : m_UnLockQuestInfo) {
        if (event.EndTime > ServerNow()) search(&event.SeasonQuestList);
    }
    return found;
}

std::shared_ptr<CPlayerQuest> QuestManager::GetTutorialQuest(int QuestID) const {
    for (const auto& quest : m_ListTutorialQuest) {
        if (quest->QuestID == QuestID) return quest;
    }
    return nullptr;
}

bool QuestManager::IsCompletedTutorialQuest(int QuestID) const {
    const auto quest = GetTutorialQuest(QuestID);
    return quest && quest->State == EQuestState::COMPLETE;
}

// An empty list counts as completed.
bool QuestManager::IsCompletedCurTutorialQuest() const {
    return std::none_of(m_ListTutorialQuest.begin(), m_ListTutorialQuest.end(),
                        [](const auto& quest) { return quest->State == EQuestState::IN_PROCESS; });
}

void QuestManager::SetQuestMove(int FishID, int MapID, bool isOpenPopup) {
    QuestFishID = FishID;
    QuestMapID = MapID;
    IsQuestPopupoOpen = isOpenPopup;
}

void QuestManager::OpenQuestPopup(bool isClose) {
    if (!IsQuestPopupoOpen) return;
    // Raised before the reset, so a handler can still read `QuestFishID` and `QuestMapID`.
    if (isClose) QuestPopupWanted();
    SetQuestMove(0, 0, false);
}
