#include "app/wiring/EventWiring.h"

#include "app/wiring/Answers.h"
#include "events/EventRewardManager.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "messages/AccountMessages.h"
#include "messages/FishingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/PlayerPrompts.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"

namespace {

using enum EEventType;

enum class OnError { Notice, HandOn };

template <class Manager, class Record>
Callback<const Record&> To(void (Manager::*method)(const Record&)) {
    return {&Manager::Instance(), method};
}

/// For an answer that lowers the blocker whatever its code.
template <class Manager, class Ack>
Callback<const Ack&> Unblocking(void (Manager::*method)(const Ack&), OnError onError = OnError::Notice) {
    return [method, onError](const Ack& ack) {
        if (onError == OnError::HandOn || Succeeded(ack.ErrorCode)) (Manager::Instance().*method)(ack);
        Service<PlayerPrompts>().Unblock();
    };
}

bool IsMasters(EEventType type) { return type == MASTERS || type == BEGINNER_MASTERS; }

void OnJoinEventAck(const GS2CProtocol_JoinEventAck& ack) {
    const EEventType type = Succeeded(ack.ErrorCode) ? ack.EventType : NONE;
    if (type == NORMALQUEST || type == UNLOCKQUEST || type == WEEKLYQUEST || type == BEGINNER_QUEST) {
        QuestManager::Instance().OnJoinEventAck(ack);
        QuestManager::Instance().BannerChanged();
    }
    if (IsMasters(type)) MastersManager::Instance().OnJoinEventAck(ack);
    if (type == RUSH) FishRushManager::Instance().OnJoinEventAck(ack);
    Service<PlayerPrompts>().Unblock();
}

void SettleClaim(EEventType type, EEventRewardType rewardType) {
    if (type == NORMALQUEST || type == WEEKLYQUEST) {
        QuestManager& quests = QuestManager::Instance();
        rewardType == EEventRewardType::MILESTONE ? quests.ClearPrevSeasonReward(type, -1)
                                                  : quests.OnReceiveEventRewardAck();
    }
    if (type == RUSH) FishRushManager::Instance().OnReceiveEventRewardAck();
    if (IsMasters(type)) MastersManager::Instance().OnReceiveEventRewardAck();
}

void OnReceiveEventRewardAck(const GS2CProtocol_ReceiveEventRewardAck& ack) {
    EventRewardManager& claims = EventRewardManager::Instance();
    if (Succeeded(ack.ErrorCode)) {
        SettleClaim(ack.EventType, ack.RewardType);
    } else if (ack.ErrorCode == EErrorCode::EVENT_NOT_FOUND_REWARD) {
        // Kept, it would block every reward behind it. A refusal need not name the claim, so go by what was sent.
        SettleClaim(claims.CurrentProcessingEventType, claims.CurrentProcessingEventRewardType);
    }
    FishingNetwork::Instance().OnEventRewardReceiveEvent(ack.ErrorCode);
    claims.CurrentProcessingEventType = NONE;
    claims.CurrentProcessingEventRewardType = EEventRewardType::NONE;
    Service<PlayerPrompts>().Unblock();
}

void OnReceiveUnlockEventRewardAckEvent(const GS2CProtocol_ReceiveUnlockEventRewardAck& ack) {
    Succeeded(ack.ErrorCode);
    QuestManager::Instance().ClearPrevSeasonReward(UNLOCKQUEST, ack.MapID);
    Service<PlayerPrompts>().Unblock();
}

void OnNotifyEventRankingRewardInfo(const GS2CProtocol_NotifyEventRankingRewardInfo& notice) {
    MastersManager::Instance().OnNotifyEventRankingRewardInfo(notice);
    FishRushManager::Instance().OnNotifyEventRankingRewardInfo(notice);
    QuestManager::Instance().OnNotifyEventRankingRewardInfo(notice);
}

void OnEndGameAckEvent(const GS2CProtocol_EndGameAck& ack) {
    if (!ack.IsHook) return;
    if (FishRushManager& rush = FishRushManager::Instance(); rush.IsUpdateEndFishingRankTime()) {
        rush.InitEndFishingRankTime();
        rush.SendSearchRushRankingReq(true);
    }
    if (MastersManager& masters = MastersManager::Instance(); masters.IsUpdateEndFishingRankTime()) {
        masters.InitEndFishingRankTime();
        masters.SendSearchMastersRankingReq(true);
    }
}

void RouteQuests(CNetworkManager& net) {
    using Quests = QuestManager;
    net.NotifyBeginnerQuestEventInfoEvent = To(&Quests::OnNotifyBeginnerQuestEventInfo);
    net.NotifyBeginnerQuestInfoEvent = To(&Quests::OnNotifyBeginnerQuestInfo);
    net.NotifyBeginnerQuestMileStoneInfoEvent = To(&Quests::OnNotifyBeginnerQuestMileStoneInfo);
    net.NotifyQuestEventInfoEvent = To(&Quests::OnNotifyQuestEventInfoAck);
    net.NotifyWeeklyQuestEventInfoEvent = To(&Quests::OnNotifyWeeklyQuestEventInfoAck);
    net.NotifyUnlockQuestEventInfoEvent = To(&Quests::OnNotifyUnlockQuestEventInfoAck);
    net.NotifyQuestInfoEvent = To(&Quests::OnQuestEventInfoAck);
    net.NotifyWeeklyQuestInfoEvent = To(&Quests::OnWeeklyQuestEventInfoAck);
    net.NotifyUnlockQuestInfoEvent = To(&Quests::OnNotifyUnlockQuestEventInfo);
    net.NotifyQuestMileStoneInfoEvent = To(&Quests::OnNotifyQuestMileStoneInfo);
    net.NotifyWeeklyQuestMileStoneInfoEvent = To(&Quests::OnNotifyWeeklyQuestMileStoneInfo);
    net.NotifyUnlockQuestMileStoneInfoEvent = To(&Quests::OnNotifyUnLockQuestMileStoneInfo);
    net.NotifyEventMilestoneRewardInfoEvent = To(&Quests::OnNotifyEventMilestoneRewardInfo);
    net.NotifyUnlockEventMilestoneRewardInfoEvent = To(&Quests::OnNotifyUnlockEventMilestoneRewardInfo);
    net.QuestMilestoneRewardAckEvent = Unblocking(&Quests::OnQuestMilestoneRewardAck);
    net.SearchQuestRankingAckEvent = Unblocking(&Quests::OnSearchQuestRankingAck);
    net.SearchWeeklyQuestRankingAckEvent = Unblocking(&Quests::OnSearchWeeklyQuestRankingAck);
    net.SearchQuestMyRankAckEvent = Unblocking(&Quests::OnSearchQuestMyRankAck, OnError::HandOn);
    net.SearchWeeklyQuestMyRankAckEvent = Unblocking(&Quests::OnSearchWeeklyQuestMyRankAck, OnError::HandOn);
    net.ReceiveUnlockEventRewardAckEvent = &OnReceiveUnlockEventRewardAckEvent;
    net.NotifyQuestProgressEvent = [](const GS2CProtocol_NotifyQuestProgress& notice) {
        Quests::Instance().OnNotifyQuestProgress(notice);
        FishingNetwork::Instance().OnQuestProgressDelegateEvent();
    };
    net.ResetDailyQuestAckEvent = [](const GS2CProtocol_ResetDailyQuestAck& ack) {
        if (ack.ErrorCode == EErrorCode::SUCCESS)
            FishingNetwork::Instance().ResetDailyEventDelegateEvent(ack.EventType);
    };
}

void RouteRankedEvents(CNetworkManager& net) {
    using Masters = MastersManager;
    net.NotifyMastersEventInfoEvent = To(&Masters::OnNotifyMastersEventInfoEvent);
    net.NotifyBeginnerMastersEventInfoEvent = To(&Masters::OnNotifyBeginnerMastersEventInfoEvent);
    net.SearchMastersRankingAckEvent = Unblocking(&Masters::OnSearchMastersRankingAckEvent);
    net.SearchBeginnerMastersRankingAckEvent = Unblocking(&Masters::OnSearchBeginnerMastersRankingAckEvent);
    net.SearchMastersMyRankAckEvent = To(&Masters::OnSearchMastersMyRankAckEvent);
    net.SearchBeginnerMastersMyRankAckEvent = To(&Masters::OnSearchBeginnerMastersMyRankAckEvent);
    const auto refresh = [](const auto& notice) {
        Masters::Instance().OnNotifyRefreshMastersRankingInfoEvent(notice.MyRecordInfo, notice.RecordInfos);
    };
    net.NotifyRefreshMastersRankingInfoEvent = refresh;
    net.NotifyRefreshBeginnerMastersRankingInfoEvent = refresh;

    net.NotifyRushEventInfoEvent = To(&FishRushManager::OnNotifyRushEventInfo);
    net.SearchRushMyRankAckEvent = To(&FishRushManager::OnSearchRushMyRankAck);
    net.NotifyRefreshRushRankingInfoEvent = To(&FishRushManager::OnNotifyRefreshRushRankingInfoEvent);
    net.SearchRushRankingAckEvent = [](const GS2CProtocol_SearchRushRankingAck& ack) {
        if (Succeeded(ack.ErrorCode)) FishRushManager::Instance().OnSearchRushRankingAck(ack);
    };

    net.JoinEventAckEvent = &OnJoinEventAck;
    net.ReceiveEventRewardAckEvent = &OnReceiveEventRewardAck;
    net.NotifyEventRankingRewardInfoEvent = &OnNotifyEventRankingRewardInfo;
    net.EndGameAckEvent = &OnEndGameAckEvent;
}

void FollowAccount(AccountManager& account) {
    account.LoggedIn.Add([](const GS2CProtocol_LoginAck& ack) {
        TutorialManager::SetTutorialEventState(QuestManager::Instance().TutorialEventState());
        TutorialManager::SetCompleteTutorialStep(ack.TutorialStep);
        QuestManager::Instance().EventRankingRewardInfoQueue().SetPlayer(ack.PID);
        MastersManager::Instance().EventRankingRewardInfoQueue().SetPlayer(ack.PID);
        FishRushManager::Instance().EventRankingRewardInfoQueue().SetPlayer(ack.PID);
    });
    account.Cleared.Add([] {
        if (!TutorialManager::IsCompleteTutorial()) TutorialManager::ResetUIActive();
        EventRewardManager::Instance().Clear();
        QuestManager::Instance().ClearData();
        MastersManager::Instance().ClearData();
        FishRushManager::Instance().ClearData();
    });
    account.ChangingAccount.Add(&TutorialManager::InitPlayerPrefs);
}

}  // namespace

void WireEvents() {
    RouteQuests(CNetworkManager::Instance());
    RouteRankedEvents(CNetworkManager::Instance());
    FollowAccount(AccountManager::Instance());

    DataManager::Instance().Loaded.Add([] {
        TutorialManager::SetMaxTutorialStep(DataManager::Instance().MaxTutorialStep());
        QuestManager::Instance().InitData();
    });
    FishingNetwork& network = FishingNetwork::Instance();
    network.IsShowingEventRewards = [] { return EventRewardManager::Instance().m_isPopupRoutine; };
    network.ClaimingEventReward.Add([](EEventType type, EEventRewardType rewardType) {
        EventRewardManager::Instance().CurrentProcessingEventType = type;
        EventRewardManager::Instance().CurrentProcessingEventRewardType = rewardType;
    });
}
