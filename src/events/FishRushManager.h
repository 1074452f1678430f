/*
 * Holds the state of the rush and answers questions about it, while RankedEvent supplies the
 * season, the timer and the settlement. Server messages enter through the On methods, requests
 * leave through the Send methods, and the private overrides let the base class call back when its
 * timer fires, a settlement ends or a join is due.
 */
#pragma once

#include "common/Ranking.h"
#include "core/SingletonComponent.h"
#include "events/RankedEvent.h"

struct CRefRushReward;
struct CRefRushSeason;
struct CRushRankingRecordInfo;

/// The rush: a season of rounds on one goal fish, which the client joins by itself, one after another.
class FishRushManager final : public SingletonComponent<FishRushManager>, public RankedEvent {
public:
    using Record = CRushRankingRecordInfo;

    // Hands itself to the base class together with the one event type it handles.
    FishRushManager() : RankedEvent(*this, {EEventType::RUSH}) {}

    using RankedEvent::ClearData;
    using RankedEvent::IsRunning;

    void OnNotifyRushEventInfo(const GS2CProtocol_NotifyRushEventInfo& notice);
    void OnJoinEventAck(const GS2CProtocol_JoinEventAck& ack);
    void OnSearchRushRankingAck(const GS2CProtocol_SearchRushRankingAck& ack);
    void OnSearchRushMyRankAck(const GS2CProtocol_SearchRushMyRankAck& ack);
    void OnNotifyRefreshRushRankingInfoEvent(const GS2CProtocol_NotifyRefreshRushRankingInfo& notice);
    void OnNotifyEventRankingRewardInfo(const GS2CProtocol_NotifyEventRankingRewardInfo& notice);

    /// Each of these does nothing when its time or the player's standing does not allow it.
    void SendJoinEventReq(Callback<> CallbackJoinEvent);
    // The argument is remembered until the answer, where it selects the cooldown to start.
    void SendSearchRushRankingReq(bool isInOutRank);
    void SendSearchRushMyRankReq();
    void SendNotifyEventCheckReward() { CheckRewardAndRejoin(); }

    DateTime RoundStartTime() const { return m_roundStartTime; }
    DateTime RoundEndTime() const { return m_roundEndTime; }
    // False for the default end time too, so no separate test for a missing round is needed.
    bool IsPlayingRound() const { return m_roundEndTime > ServerNow(); }
    // Stricter than IsPlayingRound: the player must have joined, and the season must not have
    // ended.
    bool IsRunningRound() const { return IsPlayingRound() && HasJoined() && EndTime() > ServerNow(); }
    int GoalFishID() const { return m_GoalFishID; }
    bool CheckGoalFish(int FishID) const { return FishID == m_GoalFishID; }

    std::shared_ptr<Record> myRecordInfo() const { return m_ranking.mine; }
    const RecordList<Record>& RecordInfos() const { return m_ranking.list; }
    std::shared_ptr<Record> GetRecordUser(int targetRank) const;

    // Null where the tables have no row.
    const CRefRushSeason* RefRushSeason() const;
    const CRefRushReward* GetReward(int rank) const;
    const CRefRushReward* GetMyReward() const;

private:
    void OnFrame() override { UpdateTimer(); }
    void OnTimer() override;
    void OnSettled() override { SendNotifyEventCheckReward(); }
    // An automatic join passes no callback, and when it is sent it replaces one still waiting.
    void Join() override { SendJoinEventReq(nullptr); }

    int m_GoalFishID = 0;
    DateTime m_roundStartTime;
    // The default value means no round.
    DateTime m_roundEndTime;
    Ranking<Record> m_ranking;
    // Empty until the first call of SendJoinEventReq.
    std::optional<int> m_unlockLevel;
};
