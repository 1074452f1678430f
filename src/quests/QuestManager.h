#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/Event.h"
#include "common/RankingRewardQueue.h"
#include "core/SingletonComponent.h"
#include "quests/QuestEventInfo.h"

/// The player's quest events as the server reports them: the normal and the weekly one, one for each unlocked map, and
/// the beginner quests. It decides no progress itself. A missing event reads as null, false or 0.
///
/// Events and quest lists are in QuestManager.cpp; milestones, rewards and rankings in QuestManagerRewards.cpp.
class QuestManager final : public SingletonComponent<QuestManager> {
public:
    using MileStone = MileStones::MileStone;
    /// As a day: today. As a map: that of the event which the player entered last.
    static constexpr int kCurrent = -1;

    struct Season {
        int SeasonID = 0;
        int SeasonGroupID = 0;
    };

    /// Reads the quest configuration.
    void InitData();
    /// Keeps the beginner quests, the ranking rewards, the configuration and the subscribers.
    void ClearData();

    // Notices of events and quests
    void OnNotifyQuestEventInfoAck(const GS2CProtocol_NotifyQuestEventInfo& notice);
    void OnNotifyWeeklyQuestEventInfoAck(const GS2CProtocol_NotifyWeeklyQuestEventInfo& notice);
    void OnQuestEventInfoAck(const GS2CProtocol_NotifyQuestInfo& notice);
    void OnWeeklyQuestEventInfoAck(const GS2CProtocol_NotifyWeeklyQuestInfo& notice);
    void OnNotifyUnlockQuestEventInfoAck(const GS2CProtocol_NotifyUnlockQuestEventInfo& notice);
    void OnNotifyUnlockQuestEventInfo(const GS2CProtocol_NotifyUnlockQuestInfo& notice);
    void OnNotifyQuestProgress(const GS2CProtocol_NotifyQuestProgress& notice);
    void OnNotifyBeginnerQuestEventInfo(const GS2CProtocol_NotifyBeginnerQuestEventInfo& notice);
    void OnNotifyBeginnerQuestInfo(const GS2CProtocol_NotifyBeginnerQuestInfo& notice);

    // Entering an event, which makes it the current one
    /// Calls back once the player is in: at once, or after the server's answer for a season not entered before.
    void SendJoinEventReq(EEventType EventType, uint8_t ID, Callback<> CallbackJoinEvent);
    void OnJoinEventAck(const GS2CProtocol_JoinEventAck& ack);
    void SetTutorialEventType();
    EEventType EventType() const { return m_EventType; }
    int SeasonID() const { return m_season.SeasonID; }
    int SeasonGroupID() const { return m_season.SeasonGroupID; }

    // Events. A pointer lasts until the next logout.
    DailyEventInfo& NormalQuestInfo() { return m_NormalQuestInfo; }
    DailyEventInfo& WeeklyQuestInfo() { return m_WeeklyQuestInfo; }
    const std::deque<UnlockEventInfo>& UnLockQuestInfo() const { return m_UnLockQuestInfo; }
    QuestEventInfo* GetQuestInfo(EEventType eEventType, int mapid = kCurrent);
    UnlockEventInfo* GetUnLockEvent(int MapID);
    /// For an unlock event, `dailyDay` is the map.
    QuestList* GetEventList(EEventType eEventType, EQuestCategory eQuestCategory, int dailyDay);
    QuestList* GetQuestList(EQuestCategory eQuestCategory, int dailyDay);
    bool GetEventOpenCheck(EEventType eEventType, int mapID);
    /// Too late for a player who has not entered the season yet.
    bool IsEnterEnd(EEventType eEventType);
    bool CheckSeasonState(EEventType eEventType, ESeasonState eSeasonState);
    std::optional<Season> GetSeasonID(EEventType eEventType);
    bool GetNewSeason(EEventType eEventType) { return DailyValue(eEventType, &DailyEventInfo::IsNewSeason); }
    bool GetRankOn(EEventType eEventType) { return DailyValue(eEventType, &DailyEventInfo::IsRankingOn); }
    bool IsDailyQuestChanged(EEventType eEventType) {
        return DailyValue(eEventType, &DailyEventInfo::IsDailyQuestChanged);
    }
    int GetDailyQuestStartDay(EEventType eEventType) {
        return DailyValue(eEventType, &DailyEventInfo::DailyQuestStartDay);
    }
    DateTime GetDailyQuestTime(EEventType eEventType) { return DailyValue(eEventType, &DailyEventInfo::DailyEndTime); }
    /// The player has seen the new daily quests.
    void SetDailyChange(EEventType eEventType);

    // No message fills this list or these points yet.
    const std::vector<CEventInfo>& QuestEventList() const { return m_QuestEventList; }
    int QuestPoint() const { return m_QuestPoint; }
    const CEventInfo* GetEventInfo(EEventType EventType) const;
    /// -1 for none.
    int GetEventID(EEventType eEventType) const;
    bool GetQuestSeasonTime(EEventType eEventType, DateTime& StartTime, DateTime& EndTime) const;
    bool GetCurQuestSeasonTime(DateTime& StartTime, DateTime& EndTime) const;

    // Quests that ask for a fish
    static bool IsQuestByFishID(int QuestID, int FishID);
    QuestList GetInProcessQuestListByFishID(int FishID);
    bool IsInProcessQuestListByFishID(int FishID) { return !GetInProcessQuestListByFishID(FishID).empty(); }

    // Beginner quests
    ETutorialEventState TutorialEventState() const { return m_TutorialEventState; }
    bool IsCompletedTutorialEvent() const { return m_TutorialEventState == ETutorialEventState::COMPLETE; }
    int TutorialQuestPoint() const { return m_TutorialQuestPoint; }
    const QuestList& ListTutorialQuest() const { return m_ListTutorialQuest; }
    const MileStones& ListTutorialMileStoneReward() const { return m_ListTutorialMileStoneReward; }
    std::shared_ptr<CPlayerQuest> GetTutorialQuest(int QuestID) const;
    bool IsCompletedTutorialQuest(int QuestID) const;
    bool IsCompletedCurTutorialQuest() const;
    bool IsCompletedTutorialReward() const { return !m_ListTutorialMileStoneReward.LowestUnclaimed(); }
    MileStone GetTutorialRewardMileStone() const {
        return m_ListTutorialMileStoneReward.Claimable(m_TutorialQuestPoint);
    }
    MileStone GetTutorialNextMileStone() const;
    bool IsTutorialMileStoneRewardCheck() const { return GetTutorialRewardMileStone() != nullptr; }

    // Milestones
    void OnNotifyQuestMileStoneInfo(const GS2CProtocol_NotifyQuestMileStoneInfo& notice);
    void OnNotifyWeeklyQuestMileStoneInfo(const GS2CProtocol_NotifyWeeklyQuestMileStoneInfo& notice);
    void OnNotifyUnLockQuestMileStoneInfo(const GS2CProtocol_NotifyUnlockQuestMileStoneInfo& notice);
    void OnNotifyBeginnerQuestMileStoneInfo(const GS2CProtocol_NotifyBeginnerQuestMileStoneInfo& notice);
    void SendQuestMilestoneRewardReq(int RewardOrderID);
    void OnQuestMilestoneRewardAck(const GS2CProtocol_QuestMilestoneRewardAck& ack);
    bool GetMileStoneReward(EEventType eEventType, MileStones& ReceivedMileStoneReward, int& Point, int MapID);
    /// Whether that milestone of the current event was received.
    bool IsMileStoneReward(int OrderID);
    /// Whether one can be claimed.
    bool IsMileStoneRewardCheck(EEventType EventType, int MapID);
    bool IsUnlockMileStoneRewardCheck() const;
    /// The lowest one that the points have passed; merely reaching it is not enough here.
    MileStone GetRewardMileStone(EEventType eEventType, int MapID);
    /// The lowest one still ahead, else the highest of all.
    MileStone GetNextMileStone(EEventType eEventType, int MapID);

    // Milestone rewards of seasons that are over
    void SendNotifyEventCheckReward();
    void OnNotifyEventMilestoneRewardInfo(const GS2CProtocol_NotifyEventMilestoneRewardInfo& notice);
    void OnNotifyUnlockEventMilestoneRewardInfo(const GS2CProtocol_NotifyUnlockEventMilestoneRewardInfo& notice);
    bool IsPrevSeasonReward() const { return GetPrevSeasonReward() != nullptr; }
    /// The normal event's, else the lowest map's, else the weekly event's; or null.
    const PrevSeasonReward* GetPrevSeasonReward() const;
    void SendReceiveEventRewardReq(EEventType EventType, int mapID);
    void ClearPrevSeasonReward(EEventType eventType, int mapID);

    // Rankings. A request that its cool-down holds back raises the answer's event instead.
    void SendSearchQuestRankingReq();
    void SearchWeeklyQuestRankingReq();
    void SearchQuestMyRankReq();
    void SearchWeeklyQuestMyRankReq();
    void OnSearchQuestRankingAck(const GS2CProtocol_SearchQuestRankingAck& ack);
    void OnSearchWeeklyQuestRankingAck(const GS2CProtocol_SearchWeeklyQuestRankingAck& ack);
    void OnSearchQuestMyRankAck(const GS2CProtocol_SearchQuestMyRankAck& ack);
    void OnSearchWeeklyQuestMyRankAck(const GS2CProtocol_SearchWeeklyQuestMyRankAck& ack);
    std::shared_ptr<CQuestRankingRecordInfo> GetMyRankInfo(EEventType eEventType);
    const RecordList<CQuestRankingRecordInfo>* GetRankInfo(EEventType eEventType);
    std::shared_ptr<CQuestRankingRecordInfo> MyRecordInfo() const { return m_NormalQuestInfo.ranking.mine; }
    std::shared_ptr<CQuestRankingRecordInfo> MyWeeklyRecordInfo() const { return m_WeeklyQuestInfo.ranking.mine; }
    /// The normal event's ranking.
    const RecordList<CQuestRankingRecordInfo>& RankingRecordInfo() const { return m_NormalQuestInfo.ranking.list; }

    // Ranking rewards
    RankingRewardQueue& EventRankingRewardInfoQueue() { return m_eventRankingRewardInfoQueue; }
    void OnNotifyEventRankingRewardInfo(const GS2CProtocol_NotifyEventRankingRewardInfo& notice);
    bool CanReceiveReward() const { return !m_eventRankingRewardInfoQueue.IsEmpty(); }
    void OnRankRewardPopup() { m_eventRankingRewardInfoQueue.Offer(); }
    /// The oldest reward is claimed, or the server does not know it: on to the next.
    void OnReceiveEventRewardAck();

    // The way back from a quest's shortcut
    void SetQuestMove(int FishID, int MapID, bool isOpenPopup);
    /// Ends a pending return to the quest popup, and with `isClose` opens that.
    void OpenQuestPopup(bool isClose);
    bool IsBattleQuest() const { return BattleQuestID >= 0; }
    int QuestFishID = 0;
    int QuestMapID = 0;
    bool IsQuestPopupoOpen = false;
    int BattleQuestID = -1;

    // Showing progress, which waits while the player fishes
    /// Hands what has advanced to the progress popup.
    void OnStartProgress();
    /// A result screen is showing.
    bool IsResult = false;
    std::function<bool()> IsInPlay;

    // Configuration
    int RoundEnterPreventMin = 0;
    int SeasonPauseDurationMin = 0;
    int WeeklyRoundEnterPreventMin = 0;
    int WeeklySeasonPauseDurationMin = 0;
    int DailyQuestDurationMin = 0;
    std::string TutorialSeasonName;
    int TutorialDisplayQuestOrderID = 0;
    int TutorialQuestGroupListID = 0;

    Event<const CQuestEventInfo&, const QuestList&> CallbackNotifyQuestProgress;
    Event<> CallbackQuestRefreshEvent;
    Event<> CallbackWeeklyQuestRefreshEvent;
    /// With the map.
    Event<int> CallbackUnlockQuestRefreshEvent;
    Event<> CallbackUnlockQuestCreateEvent;
    Event<> CallbackQuestRankEvent;
    Event<> CallbackWeeklyQuestRankEvent;
    Event<> CallbackRankListEvent;
    Event<> CallbackMileStoneRefreshEvent;
    Event<ETutorialEventState> CallbackTutorialEvent;
    Event<> CallbackTutorialQuestEvent;
    Event<> CallbackTutorialMileStoneEvent;
    Event<EEventType> CallbackTutorialMileStoneRewardAck;
    Event<> onRankingRewardEvent;
    Event<> onUnlockRewardEvent;

    // Wishes for screens
    Event<> QuestPopupWanted;
    Event<const std::vector<ProgressInfo>&> ProgressPopupWanted;
    /// The season-reward popup is to show the next reward, or to close when there is none.
    Event<> PrevSeasonRewardCleared;
    /// The server refused the claim of a season's reward for now: the popup is to let the player go.
    Event<> PrevSeasonRewardRefused;
    /// A season's reward waits: the popup is to come in its turn among the lobby's popups.
    Event<> PrevSeasonRewardOffered;

private:
    DailyEventInfo* DailyEvent(EEventType type);
    template <class Value>
    Value DailyValue(EEventType type, Value DailyEventInfo::*member) {
        const DailyEventInfo* event = DailyEvent(type);
        return event ? event->*member : Value();
    }
    UnlockEventInfo& UnlockEvent(int mapID);
    void RaiseRefresh(EEventType type, int mapID = 0) const;

    template <class Notice>
    void SetHeader(EEventType type, const Notice& notice);
    template <class Notice>
    void SetQuests(EEventType type, const Notice& notice);
    void Advance(const std::shared_ptr<CPlayerQuest>& quest, uint8_t mapID);
    void Enter();

    bool MayAskMyRank(EEventType type, const Event<>& heldBack);
    void StoreRanking(DailyEventInfo& event, Ranking<CQuestRankingRecordInfo> ranking);

    DailyEventInfo m_NormalQuestInfo;
    DailyEventInfo m_WeeklyQuestInfo;
    std::deque<UnlockEventInfo> m_UnLockQuestInfo;
    std::vector<CEventInfo> m_QuestEventList;
    int m_QuestPoint = 0;

    EEventType m_EventType = EEventType::NONE;
    uint8_t m_UnlockQuestID = 0;
    Season m_season;
    Callback<> m_CallbackJoinEvent;

    ETutorialEventState m_TutorialEventState = ETutorialEventState::NONE;
    int m_TutorialQuestPoint = 0;
    QuestList m_ListTutorialQuest;
    MileStones m_ListTutorialMileStoneReward;

    std::vector<ProgressInfo> m_ProgressQuestList;
    /// By event type and map, which is the order in which they are offered.
    std::map<std::pair<EEventType, int>, PrevSeasonReward> m_prevSeasonRewards;
    RankingRewardQueue m_eventRankingRewardInfoQueue{{EEventType::NORMALQUEST, EEventType::WEEKLYQUEST}};
};
