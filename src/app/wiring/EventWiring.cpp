/*
 * Connects quests, masters and rush events to the network, the account, the tables and the claim
 * popups. Notices mostly go straight to their manager, while many answers first pass a check of
 * their error code that shows a notice on refusal. A reward claim makes a round trip: its type is
 * stored when it is sent, read again when the answer comes, and then cleared. Login gives the
 * reward queues their player, and clearing the account empties the managers.
 */
#include "app/wiring/EventWiring.h"

#include "app/wiring/Answers.h"
#include "core/UIManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "events/EventRewardManager.h"
#include "events/FishRushManager.h"
#include "events/MastersGate.h"
#include "events/MastersManager.h"
#include "events/screens/claim/PanelPopupEventClaimReward.h"
#include "messages/AccountMessages.h"
#include "messages/FishingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/news/EventNews.h"
#include "protocol/news/QuestNews.h"
#include "protocol/requests/EventRequests.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"

namespace {

using enum EEventType;

/// Hands a successful answer to its manager; a refusal shows its notice.
template <class Manager, class Ack>
Callback<const Ack&> OnSuccess(void (Manager::*method)(const Ack&)) {
    // Only the method is captured; the manager is looked up when the answer arrives. The helper
    // To, by contrast, binds the instance at wiring time and does not look at the code.
    return [method](const Ack& ack) {
        if (Succeeded(ack.ErrorCode)) (Manager::Instance().*method)(ack);
    };
}

bool IsMasters(EEventType type) { return type == MASTERS || type == BEGINNER_MASTERS; }

void OnJoinEventAck(const GS2CProtocol_JoinEventAck& ack) {
    // A refusal turns the type into NONE, which matches no branch below, so the managers hear only
    // of joins that succeeded.
    const EEventType type = Succeeded(ack.ErrorCode) ? ack.EventType : NONE;
    if (type == NORMALQUEST || type == UNLOCKQUEST || type == WEEKLYQUEST || type == BEGINNER_QUEST) {
        QuestManager::Instance().OnJoinEventAck(ack);
        UIManager::Instance().MainBannerRefresh();
    }
    if (IsMasters(type)) MastersManager::Instance().OnJoinEventAck(ack);
    if (type == RUSH) FishRushManager::Instance().OnJoinEventAck(ack);
}

// Ends a claim with the manager that owns its event. A MILESTONE reward of a normal or weekly
// quest is cleared as a previous season's, with -1 where the unlock answer passes its map; their
// other rewards take the common path. UNLOCKQUEST matches nothing here, as
// OnReceiveUnlockEventRewardAckEvent settles it.
void SettleClaim(EEventType type, EEventRewardType rewardType) {
    if (type == NORMALQUEST || type == WEEKLYQUEST) {
        QuestManager& quests = QuestManager::Instance();
        rewardType == EEventRewardType::MILESTONE ? quests.ClearPrevSeasonReward(type, -1)
                                                  : quests.OnReceiveEventRewardAck();
    }
    if (type == RUSH) FishRushManager::Instance().OnReceiveEventRewardAck();
    if (IsMasters(type)) MastersManager::Instance().OnReceiveEventRewardAck();
}

// Three outcomes are told apart: success settles by the answer's own types, a reward not found
// settles by the types stored at sending, and another refusal leaves the claim unsettled. In that
// last case the quest manager is told only if a MILESTONE was being claimed. Each refusal has
// already shown its notice through Succeeded.
void OnReceiveEventRewardAck(const GS2CProtocol_ReceiveEventRewardAck& ack) {
    EventRewardManager& claims = EventRewardManager::Instance();
    if (Succeeded(ack.ErrorCode)) {
        SettleClaim(ack.EventType, ack.RewardType);
    } else if (ack.ErrorCode == EErrorCode::EVENT_NOT_FOUND_REWARD) {
        // Kept, it would block every reward behind it. A refusal need not name the claim, so go by what was sent.
        SettleClaim(claims.CurrentProcessingEventType, claims.CurrentProcessingEventRewardType);
    } else if (claims.CurrentProcessingEventRewardType == EEventRewardType::MILESTONE) {
        QuestManager::Instance().PrevSeasonRewardRefused();
    }
    // Sent for successes and refusals alike, and after the managers have settled, so that those
    // who follow the news find them up to date.
    EventNews::Instance().OnEventRewardReceiveEvent(ack.ErrorCode);
    // Cleared last, because the branches above still read both values.
    claims.CurrentProcessingEventType = NONE;
    claims.CurrentProcessingEventRewardType = EEventRewardType::NONE;
}

void OnReceiveUnlockEventRewardAckEvent(const GS2CProtocol_ReceiveUnlockEventRewardAck& ack) {
    // A map's notice is offered once: a refusal shows its notice and drops it too, so the next map's may follow.
    Succeeded(ack.ErrorCode);
    // Runs on success and refusal alike, which is why the result of the check above is not used.
    QuestManager::Instance().ClearPrevSeasonReward(UNLOCKQUEST, ack.MapID);
}

void OnNotifyEventRankingRewardInfo(const GS2CProtocol_NotifyEventRankingRewardInfo& notice) {
    // The notice goes to all three managers without a look at its type here.
    MastersManager::Instance().OnNotifyEventRankingRewardInfo(notice);
    FishRushManager::Instance().OnNotifyEventRankingRewardInfo(notice);
    QuestManager::Instance().OnNotifyEventRankingRewardInfo(notice);
}

void OnEndGameAckEvent(const GS2CProtocol_EndGameAck& ack) {
    // A trip that ended without a hook leaves the rankings as they are. Otherwise each manager
    // decides by its own IsUpdateEndFishingRankTime whether to ask again, and the time is set anew
    // before the request goes out.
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

// Handlers whose manager takes the message under another name
void OnNotifyQuestInfoEvent(const GS2CProtocol_NotifyQuestInfo& notice) {
    QuestManager::Instance().OnQuestEventInfoAck(notice);
}

void OnNotifyWeeklyQuestInfoEvent(const GS2CProtocol_NotifyWeeklyQuestInfo& notice) {
    QuestManager::Instance().OnWeeklyQuestEventInfoAck(notice);
}

void OnNotifyUnlockQuestInfoEvent(const GS2CProtocol_NotifyUnlockQuestInfo& notice) {
    QuestManager::Instance().OnNotifyUnlockQuestEventInfo(notice);
}

void OnNotifyQuestMileStoneInfoEvent(const GS2CProtocol_NotifyQuestMileStoneInfo& notice) {
    QuestManager::Instance().OnNotifyQuestMileStoneInfo(notice);
}

void OnNotifyWeeklyQuestMileStoneInfoEvent(const GS2CProtocol_NotifyWeeklyQuestMileStoneInfo& notice) {
    QuestManager::Instance().OnNotifyWeeklyQuestMileStoneInfo(notice);
}

void OnNotifyUnlockQuestMileStoneInfoEvent(const GS2CProtocol_NotifyUnlockQuestMileStoneInfo& notice) {
    QuestManager::Instance().OnNotifyUnLockQuestMileStoneInfo(notice);
}

void OnNotifyUnlockEventMilestoneRewardInfoEvent(const GS2CProtocol_NotifyUnlockEventMilestoneRewardInfo& notice) {
    QuestManager::Instance().OnNotifyUnlockEventMilestoneRewardInfo(notice);
}

void OnNotifyQuestProgress(const GS2CProtocol_NotifyQuestProgress& notice) {
    // The manager takes the progress first, so that a listener of the news below already reads the
    // new values from it.
    QuestManager::Instance().OnNotifyQuestProgress(notice);
    QuestNews::Instance().OnQuestProgressDelegateEvent();
}

/// A refused reset says nothing: the quest page keeps what it shows.
void OnResetDailyQuestAck(const GS2CProtocol_ResetDailyQuestAck& ack) {
    // Compares the code directly, because Succeeded would show a notice on refusal.
    if (ack.ErrorCode == EErrorCode::SUCCESS) QuestNews::Instance().ResetDailyEventDelegateEvent(ack.EventType);
}

// The manager reads the code of its own rank's answers.
void OnSearchQuestMyRankAckEvent(const GS2CProtocol_SearchQuestMyRankAck& ack) {
    QuestManager::Instance().OnSearchQuestMyRankAck(ack);
}

void OnSearchWeeklyQuestMyRankAckEvent(const GS2CProtocol_SearchWeeklyQuestMyRankAck& ack) {
    QuestManager::Instance().OnSearchWeeklyQuestMyRankAck(ack);
}

void OnNotifyMastersEventInfo(const GS2CProtocol_NotifyMastersEventInfo& notice) {
    MastersManager::Instance().OnNotifyMastersEventInfoEvent(notice);
}

void OnSearchMastersMyRankAck(const GS2CProtocol_SearchMastersMyRankAck& ack) {
    // Passed on whatever its error code, unlike the ranking answer, which goes through OnSuccess.
    MastersManager::Instance().OnSearchMastersMyRankAckEvent(ack);
}

void OnNotifyRefreshMastersRankingInfoEvent(const GS2CProtocol_NotifyRefreshMastersRankingInfo& notice) {
    // The manager takes the player's record and the list separately, which lets the beginner
    // notice below, a different message type, use the same method.
    MastersManager::Instance().OnNotifyRefreshMastersRankingInfoEvent(notice.MyRecordInfo, notice.RecordInfos);
}

/// The masters manager keeps one ranking for both kinds of season.
void OnNotifyRefreshBeginnerMastersRankingInfoEvent(
    const GS2CProtocol_NotifyRefreshBeginnerMastersRankingInfo& notice) {
    MastersManager::Instance().OnNotifyRefreshMastersRankingInfoEvent(notice.MyRecordInfo, notice.RecordInfos);
}

// The form of each line tells how a message is treated. To passes it on unchecked, OnSuccess
// passes on only successful answers and shows a notice for the rest, and a plain function is used
// where the manager's method has another name or there is more to do. Turning an OnSuccess into To
// would let refused answers reach the manager.
void RouteQuests(CNetworkManager& net) {
    using Quests = QuestManager;
    net.NotifyBeginnerQuestEventInfoEvent = To(&Quests::OnNotifyBeginnerQuestEventInfo);
    net.NotifyBeginnerQuestInfoEvent = To(&Quests::OnNotifyBeginnerQuestInfo);
    net.NotifyBeginnerQuestMileStoneInfoEvent = To(&Quests::OnNotifyBeginnerQuestMileStoneInfo);
    net.NotifyQuestEventInfoEvent = To(&Quests::OnNotifyQuestEventInfoAck);
    net.NotifyWeeklyQuestEventInfoEvent = To(&Quests::OnNotifyWeeklyQuestEventInfoAck);
    net.NotifyUnlockQuestEventInfoEvent = To(&Quests::OnNotifyUnlockQuestEventInfoAck);
    net.NotifyQuestInfoEvent = &OnNotifyQuestInfoEvent;
    net.NotifyWeeklyQuestInfoEvent = &OnNotifyWeeklyQuestInfoEvent;
    net.NotifyUnlockQuestInfoEvent = &OnNotifyUnlockQuestInfoEvent;
    net.NotifyQuestMileStoneInfoEvent = &OnNotifyQuestMileStoneInfoEvent;
    net.NotifyWeeklyQuestMileStoneInfoEvent = &OnNotifyWeeklyQuestMileStoneInfoEvent;
    net.NotifyUnlockQuestMileStoneInfoEvent = &OnNotifyUnlockQuestMileStoneInfoEvent;
    net.NotifyEventMilestoneRewardInfoEvent = To(&Quests::OnNotifyEventMilestoneRewardInfo);
    net.NotifyUnlockEventMilestoneRewardInfoEvent = &OnNotifyUnlockEventMilestoneRewardInfoEvent;
    net.QuestMilestoneRewardAckEvent = OnSuccess(&Quests::OnQuestMilestoneRewardAck);
    net.SearchQuestRankingAckEvent = OnSuccess(&Quests::OnSearchQuestRankingAck);
    net.SearchWeeklyQuestRankingAckEvent = OnSuccess(&Quests::OnSearchWeeklyQuestRankingAck);
    net.SearchQuestMyRankAckEvent = &OnSearchQuestMyRankAckEvent;
    net.SearchWeeklyQuestMyRankAckEvent = &OnSearchWeeklyQuestMyRankAckEvent;
    net.ReceiveUnlockEventRewardAckEvent = &OnReceiveUnlockEventRewardAckEvent;
    net.NotifyQuestProgressEvent = &OnNotifyQuestProgress;
    net.ResetDailyQuestAckEvent = &OnResetDailyQuestAck;
}

void RouteRankedEvents(CNetworkManager& net) {
    using Masters = MastersManager;
    net.NotifyMastersEventInfoEvent = &OnNotifyMastersEventInfo;
    net.NotifyBeginnerMastersEventInfoEvent = To(&Masters::OnNotifyBeginnerMastersEventInfoEvent);
    net.SearchMastersRankingAckEvent = OnSuccess(&Masters::OnSearchMastersRankingAckEvent);
    net.SearchBeginnerMastersRankingAckEvent = OnSuccess(&Masters::OnSearchBeginnerMastersRankingAckEvent);
    // The own-rank answers of masters, beginner masters and rush all reach their manager
    // unchecked, so a refusal shows no notice from here.
    net.SearchMastersMyRankAckEvent = &OnSearchMastersMyRankAck;
    net.SearchBeginnerMastersMyRankAckEvent = To(&Masters::OnSearchBeginnerMastersMyRankAckEvent);
    net.NotifyRefreshMastersRankingInfoEvent = &OnNotifyRefreshMastersRankingInfoEvent;
    net.NotifyRefreshBeginnerMastersRankingInfoEvent = &OnNotifyRefreshBeginnerMastersRankingInfoEvent;

    net.NotifyRushEventInfoEvent = To(&FishRushManager::OnNotifyRushEventInfo);
    net.SearchRushRankingAckEvent = OnSuccess(&FishRushManager::OnSearchRushRankingAck);
    net.SearchRushMyRankAckEvent = To(&FishRushManager::OnSearchRushMyRankAck);
    net.NotifyRefreshRushRankingInfoEvent = To(&FishRushManager::OnNotifyRefreshRushRankingInfoEvent);

    // These four messages concern several managers at once, so free functions share them out
    // instead of a direct binding.
    net.JoinEventAckEvent = &OnJoinEventAck;
    net.ReceiveEventRewardAckEvent = &OnReceiveEventRewardAck;
    net.NotifyEventRankingRewardInfoEvent = &OnNotifyEventRankingRewardInfo;
    net.EndGameAckEvent = &OnEndGameAckEvent;
}

/// The claim popup of the reward's kind, in front; false when it shows already, so that the reward waits its turn.
bool OpenClaimPopup(const EventRewardClaim& claim) {
    // Picks one of three resources for the same popup class. A WEEKLYQUEST claim gets the quest
    // version and a RUSH claim the rush one, while MASTERS and BEGINNER_MASTERS both fall through
    // to the last.
    const bool isQuest =
        claim.eventType == NORMALQUEST || claim.eventType == UNLOCKQUEST || claim.eventType == WEEKLYQUEST;
    const std::string_view resource = isQuest                   ? PanelRegistry::kQuestClaimReward
                                      : claim.eventType == RUSH ? PanelRegistry::kRushClaimReward
                                                                : PanelRegistry::kMastersClaimReward;
    const Ref<PanelPopupEventClaimReward> popup = PanelRegistry::Instance().Get<PanelPopupEventClaimReward>(resource);
    // A popup that the registry does not give also counts as not opened. Checking for an active
    // one before Init keeps a second claim from overwriting the reward on screen.
    if (!popup || popup->ActiveSelf()) return false;
    // The popup is filled before it is played, and it takes the claim's onClose along.
    popup->Init(claim.rank, claim.rewardItem, claim.eventType, claim.eventRewardType, claim.roundID, claim.onClose);
    UIPopupPanelManager::PlayPopup(popup);
    return true;
}

// Ties the event managers to the life of the account: login hands over the tutorial's progress and
// the player's PID, clearing empties the data, and a change of account calls the tutorial's
// InitPlayerPrefs.
void FollowAccount(AccountManager& account) {
    account.LoggedIn.Add([](const GS2CProtocol_LoginAck& ack) {
        TutorialManager::SetTutorialEventState(QuestManager::Instance().TutorialEventState());
        TutorialManager::SetCompleteTutorialStep(ack.TutorialStep);
        // Each of the three reward queues is given the same PID, so a new queue of this kind needs
        // its own line here.
        QuestManager::Instance().EventRankingRewardInfoQueue().SetPlayer(ack.PID);
        MastersManager::Instance().EventRankingRewardInfoQueue().SetPlayer(ack.PID);
        FishRushManager::Instance().EventRankingRewardInfoQueue().SetPlayer(ack.PID);
    });
    account.Cleared.Add([] {
        // Covers the unfinished tutorial; for a finished one, the lobby makes the same call when
        // it is entered.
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
        // Hangs on the Loaded event because the highest step is read from the tables, which the
        // title loads only after the wiring has been set up.
        TutorialManager::SetMaxTutorialStep(DataManager::Instance().MaxTutorialStep());
        QuestManager::Instance().InitData();
    });
    EventRewardClaims::Instance().ShowEventRankingRewardPopup = [](const EventRewardClaim& claim) {
        // The result is handed back to the caller, so the return must stay when this is changed.
        return EventRewardManager::Instance().ShowEventRankingRewardPopup(claim);
    };
    EventRewardManager::Instance().OpenClaimPopup = &OpenClaimPopup;
    MastersGate::Instance().IsOpen = [] {
        // Asked afresh at each call, so the gate follows the tutorial's flag as it changes.
        return TutorialManager::CheckUIActive(TutorialManager::eTutorialUIActive::MainMaster);
    };
    EventRequests& network = EventRequests::Instance();
    network.IsShowingEventRewards = [] { return EventRewardManager::Instance().m_isPopupRoutine; };
    // Notes what is being claimed as it is sent, because a refusal may not name it. There is room
    // for one claim: a second one sent before the answer would replace these values, and
    // OnReceiveEventRewardAck would then go by the later one.
    network.ClaimingEventReward.Add([](EEventType type, EEventRewardType rewardType) {
        EventRewardManager::Instance().CurrentProcessingEventType = type;
        EventRewardManager::Instance().CurrentProcessingEventRewardType = rewardType;
    });
}
