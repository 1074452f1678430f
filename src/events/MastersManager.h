#pragma once

#include <string>

#include "common/Ranking.h"
#include "core/SingletonComponent.h"
#include "events/RankedEvent.h"

struct CMastersRankingRecordInfo;
struct CRefFish;
struct CRefMastersReward;
struct CRefMastersSeason;

/// The masters: a ranked season on several goal fish or, for new players, one short beginner round in its place.
class MastersManager final : public SingletonComponent<MastersManager>, public RankedEvent {
public:
    using Record = CMastersRankingRecordInfo;

    MastersManager() : RankedEvent(*this, {EEventType::MASTERS, EEventType::BEGINNER_MASTERS}) {}

    using RankedEvent::IsRunning;

    void ClearData();

    void OnNotifyMastersEventInfoEvent(const GS2CProtocol_NotifyMastersEventInfo& notice);
    void OnNotifyBeginnerMastersEventInfoEvent(const GS2CProtocol_NotifyBeginnerMastersEventInfo& notice);
    void OnJoinEventAck(const GS2CProtocol_JoinEventAck& ack);
    void OnSearchMastersRankingAckEvent(const GS2CProtocol_SearchMastersRankingAck& ack);
    void OnSearchBeginnerMastersRankingAckEvent(const GS2CProtocol_SearchBeginnerMastersRankingAck& ack);
    void OnSearchMastersMyRankAckEvent(const GS2CProtocol_SearchMastersMyRankAck& ack);
    void OnSearchBeginnerMastersMyRankAckEvent(const GS2CProtocol_SearchBeginnerMastersMyRankAck& ack);
    void OnNotifyRefreshMastersRankingInfoEvent(std::shared_ptr<Record> myRecodeInfo, RecordList<Record> recordInfos);
    void OnNotifyEventRankingRewardInfo(const GS2CProtocol_NotifyEventRankingRewardInfo& notice);

    /// Each of these does nothing when its time or the player's standing does not allow it.
    void SendJoinEventReq(Callback<> CallbackJoinEvent);
    void SendSearchMastersRankingReq(bool isEndFishingRank);
    void SendSearchMastersMyRankReq();
    void SendNotifyEventCheckReward() { CheckRewardAndRejoin(); }

    bool IsBeginner() const { return m_eventInfo.EventType == EEventType::BEGINNER_MASTERS; }
    bool IsRunningMasters() const { return HasJoined() && EndTime() > ServerNow(); }
    /// Null in the beginner round.
    const CRefMastersSeason* RefMastersSeason() const { return m_refSeason; }
    const std::string& SeasonNameKey() const { return m_seasonNameKey; }
    int RewardGroupID() const { return m_rewardGroupID; }
    const RowList<CRefFish>& RefFishList() const { return m_goalFishList; }
    /// Whether catching that fish counts.
    bool IsUpdateMyRank(int fishID) const;

    std::shared_ptr<Record> myRecordInfo() const { return m_ranking.mine; }
    const RecordList<Record>& RecordInfos() const { return m_ranking.list; }
    std::shared_ptr<Record> GetRecordUser(int targetRank) const;
    const CRefMastersReward* GetReward(int rank) const;
    const CRefMastersReward* GetMyReward() const;

    bool IsUpdateOpenPopupBeginnerRankTime() const { return m_openPopupBeginnerRankTime.IsOver(); }
    void InitOpenPopupBeginnerRankTime();
    bool IsUpdateOpenPopupMyBeginnerRankTime() const { return m_openPopupMyBeginnerRankTime.IsOver(); }
    void InitOpenPopupMyBeginnerRankTime();

    /// A ranking answer has been stored.
    Event<> RankingArrived;
    /// A season's reward was queued, which the lobby offers at once while its main tab shows.
    Event<> SeasonRewardQueued;

private:
    void OnFrame() override { UpdateTimer(); }
    void OnTimer() override;
    void OnSettled() override;
    void Join() override { SendJoinEventReq(nullptr); }

    void SetSeasonRow(const CRefMastersSeason* row);
    void RefreshFishList(std::string_view goalFishID);
    void AddGoalFish(int fishID);
    void StoreRanking(Ranking<Record> ranking);
    void StoreMyRank(EErrorCode code, std::shared_ptr<Record> record);

    const CRefMastersSeason* m_refSeason = nullptr;
    RowList<CRefFish> m_goalFishList;
    std::string m_seasonNameKey;
    int m_rewardGroupID = 0;
    Ranking<Record> m_ranking;
    Cooldown m_openPopupBeginnerRankTime;
    Cooldown m_openPopupMyBeginnerRankTime;
    /// One for each beginner notice, sent when the next settlement ends.
    int m_pendingRewardChecks = 0;
};
