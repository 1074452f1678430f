#pragma once

#include <optional>

#include "base/Event.h"
#include "common/Cooldown.h"
#include "common/RankingRewardQueue.h"
#include "engine/scene/Component.h"
#include "refdata/tables/RowList.h"

/// What the rush and the masters have in common: a season, a timer, a settlement after a round, and ranking rewards.
class RankedEvent {
public:
    ESeasonState SeasonState() const { return m_seasonState; }
    DateTime StartTime() const { return m_eventInfo.StartTime; }
    DateTime EndTime() const { return m_eventInfo.EndTime; }
    /// Nobody joins at or after this.
    DateTime EndJoinTime() const { return m_endJoinTime; }
    int SeasonID() const { return m_seasonID; }
    int GroupID() const { return m_groupID; }
    /// The player has not joined this season yet.
    bool IsNewSeason() const { return m_isNewSeason; }
    const CEventInfo& EventInfo() const { return m_eventInfo; }

    bool IsRunning() const { return m_seasonState == ESeasonState::RUNNING; }
    bool IsSettlemneting() const { return m_coCheckReward.IsRunning(); }
    bool PossibleJoin() const { return IsRunning() && !IsSettlemneting() && m_endJoinTime > ServerNow(); }

    RankingRewardQueue& EventRankingRewardInfoQueue() { return m_eventRankingRewardInfoQueue; }
    bool CanReceiveReward() const { return !m_eventRankingRewardInfoQueue.IsEmpty(); }
    /// Offers the oldest reward for claiming.
    void SendReceiveEventRewardReq();
    /// The oldest reward is claimed, or the server does not know it: on to the next.
    void OnReceiveEventRewardAck();

    // Whoever asks for a ranking checks and starts its cool-down.
    bool IsUpdateOpenPopupRankTime() const { return m_openPopupRankTime.IsOver(); }
    void InitOpenPopupRankTime();
    bool IsUpdateOpenPopupMyRankTime() const { return m_openPopupMyRankTime.IsOver(); }
    void InitOpenPopupMyRankTime();
    bool IsUpdateEndFishingRankTime() const { return m_endFishingRankTime.IsOver(); }
    void InitEndFishingRankTime();

    void AddUIRefreshCallback(Callback<> onRefresh) { m_onRefresh.Add(std::move(onRefresh)); }
    /// Told the settlement's end when it begins, and nothing when it is over.
    void AddInSettlement(Callback<std::optional<DateTime>> onInSettlement) {
        m_onSetInSettlement.Add(std::move(onInSettlement));
    }
    void InitUpdateMyRank(Callback<> onUpdate) { m_onUpdateRankPopupEvent = std::move(onUpdate); }
    void RefreshUIs() const { m_onRefresh(); }

    /// New rewards were queued.
    Callback<> onRankingRewardEvent;
    /// The season is not running any more, which the event's popup has to show.
    Event<> SeasonStopped;

protected:
    /// `host` runs the routines.
    RankedEvent(Component& host, std::vector<EEventType> rewardTypes);
    ~RankedEvent() = default;

    /// Takes what all season notices have.
    template <class Notice>
    void SetSeason(EEventType type, const Notice& notice) {
        m_eventInfo = {.EventType = type, .StartTime = notice.StartTime, .EndTime = notice.EndTime};
        m_seasonState = notice.State;
        m_isNewSeason = notice.IsNewSeason;
        m_endJoinTime = notice.EndTime;
    }
    /// Rankings exist only for those who take part.
    bool HasJoined() const { return IsRunning() && !m_isNewSeason; }

    void SetTimer(DateTime targetTime);
    void UpdateTimer();
    virtual void OnTimer() = 0;
    /// The timer is armed for that time.
    bool IsTimerAt(DateTime time) const { return m_targetTime == time; }
    /// Fires an armed timer now, as if its time had come.
    void FireTimer();

    void StartSettlement(int seconds);
    void StopCOCheckReward();
    virtual void OnSettled() = 0;

    virtual void Join() = 0;
    /// Asks for the rewards of the round that is over and, while the season runs, joins the next a frame later.
    void CheckRewardAndRejoin();
    /// Rewards that come during a settlement end it: the server has settled the round without being asked, so no
    /// check follows, but the next round is joined as after a check while the season runs.
    void EndSettlementByReward();
    void ClearData();

    template <class Row>
    static const Row* FindReward(const RowList<Row>* rows, int rank) {
        if (!rows) return nullptr;
        for (const Row* row : *rows) {
            if (row->RankStart <= rank && rank <= row->RankEnd) return row;
        }
        return nullptr;
    }

    CEventInfo m_eventInfo;
    ESeasonState m_seasonState = ESeasonState::NONE;
    int m_seasonID = 0;
    int m_groupID = 0;
    bool m_isNewSeason = false;
    DateTime m_endJoinTime;
    RankingRewardQueue m_eventRankingRewardInfoQueue;
    Callback<> m_CallbackJoinEvent;
    Callback<> m_onUpdateRankPopupEvent;
    Cooldown m_openPopupRankTime;
    Cooldown m_openPopupMyRankTime;
    /// The ranking that is awaited was asked for after a catch.
    bool m_isSearchEndFishingRank = false;

private:
    Routine COCheckRewardRoutine(DateTime end);
    Routine JoinNextFrame();

    Component& m_host;
    std::optional<DateTime> m_targetTime;
    RoutineHandle m_coCheckReward;
    Cooldown m_endFishingRankTime;
    Event<> m_onRefresh;
    Event<std::optional<DateTime>> m_onSetInSettlement;
};
