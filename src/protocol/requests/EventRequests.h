#pragma once

#include <cstdint>
#include <functional>

#include "base/Event.h"
#include "messages/Enums.h"

/// The requests of quests, events and their rankings. `FishingNetwork` sends them, with the blocker that the catalogue
/// gives each; a caller includes only this header.
class EventRequests {
public:
    static EventRequests& Instance();

    void SendJoinEventReq(EEventType eventType);
    void SendNotifyEventCheckReward(EEventType eventType);
    void SendNotifyUnlcokEventCheckReward();
    void SendReceiveEventRewardReq(EEventType eventType, EEventRewardType rewardType, int64_t roundID);
    void SendReceiveUnlockEventRewardReq(int mapID);
    void SendQuestMilestoneRewardReq(EEventType eventType, uint8_t id, int rewardOrderID);
    void SendResetDailyQuestReq(EEventType eventType);

    // Rankings
    void SendSearchQuestRankingReq();
    void SearchWeeklyQuestRankingReq();
    void SearchQuestMyRankReq();
    void SearchWeeklyQuestMyRankReq();
    void SendSearchMastersRankingReq(bool isEndFishingRank);
    void SendSearchMastersMyRankReq();
    void SendSearchBeginnerMastersRankingReq(bool isEndFishingRank);
    void SendSearchBeginnerMastersMyRankReq();
    void SendSearchRushRankingReq(bool isInOutRank);
    void SendSearchRushMyRankReq();

    // What the senders need of the features above them
    Event<EEventType, EEventRewardType> ClaimingEventReward;
    std::function<bool()> IsShowingEventRewards;
};
