#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "app/wiring/FishingWiring.h"
#include "core/UIManager.h"
#include "fishing/FishingComponents.h"
#include "messages/Catalogue.h"
#include "messages/QuestMessages.h"
#include "tackle/BoosterPreview.h"
#include "tests/support/ConnectedFixture.h"

namespace {

// Every server message that has an owner; the four that the game never asks for are dropped.
#define FOR_EACH_ROUTED_MESSAGE(X)               \
    X(LoginAckEvent)                             \
    X(NotifyPlayerInfoEvent)                     \
    X(CheatAckEvent)                             \
    X(InterlockPlatformAckEvent)                 \
    X(CheckInterlockedPlatformAckEvent)          \
    X(NotifyPlatformInfoEvent)                   \
    X(NotifyRejectInfoEvent)                     \
    X(NotifyMapInfoEvent)                        \
    X(ChangePlayerPrivacyPolicyAckEvent)         \
    X(NotifyPlayerPrivacyPolicyEvent)            \
    X(NotifyPushConfigInfoEvent)                 \
    X(ChangePushConfigLevelAckEvent)             \
    X(NotifyABTestConfigInfoEvent)               \
    X(ChangeABTestConfigAckEvent)                \
    X(StartGameAckEvent)                         \
    X(ReTryHookAck)                              \
    X(EndGameAckEvent)                           \
    X(NotifyFishInfoEvent)                       \
    X(LevelUpEquipAckEvent)                      \
    X(RedrawAddOnAckEvent)                       \
    X(NotifyLureInfoEvent)                       \
    X(NotifyEquipInfoEvent)                      \
    X(UseLureAckEvent)                           \
    X(LevelUpLureAckEvent)                       \
    X(NotifyBoosterInfoEvent)                    \
    X(UpgradePreminumLicenseAckEvent)            \
    X(DrawLicenseAddOnAckEvent)                  \
    X(ApplyLicenseAddOnAckEvent)                 \
    X(NotifyLicenseInfoEvent)                    \
    X(NotifyRewardInfoEvent)                     \
    X(RequestRewardAckEvent)                     \
    X(ReceivePopUpGiftAckEvent)                  \
    X(NotifyPopUpGiftInfoEvent)                  \
    X(NotifyOpenPackInfoEvent)                   \
    X(NotifyOpenPackageInfoEvent)                \
    X(OpenPackAckEvent)                          \
    X(NotifyWinningPackInfoEvent)                \
    X(NotifyFlagPackInfoEvent)                   \
    X(UnlockWinningPackAckEvent)                 \
    X(ImmediateOpenWinningPackAckEvent)          \
    X(NotifyFreePackInfoEvent)                   \
    X(CheckIAPAckEvent)                          \
    X(BuyProductAckEvent)                        \
    X(BuyCurationAckEvent)                       \
    X(NotifyCurationInfoEvent)                   \
    X(NotifyDailyOfferInfoEvent)                 \
    X(BuyDailyOfferAckEvent)                     \
    X(NotifyPlayerPurchaseHistoryEvent)          \
    X(NotifyStarterOfferInfoEvent)               \
    X(NotifyResultSearchBattleInfo)              \
    X(JoinBattleRoomAckEvent)                    \
    X(NotifyReadyToStartEvent)                   \
    X(NotifyCandidateLureInfoEvent)              \
    X(NotifySendChatEvent)                       \
    X(NotifyHookFishInfoEvent)                   \
    X(NotifyStartBattleInfoEvent)                \
    X(NotifyResultBattleInfoEvent)               \
    X(NotifyGameActionInfoEvent)                 \
    X(QuestMilestoneRewardAckEvent)              \
    X(NotifyQuestProgressEvent)                  \
    X(NotifyQuestEventInfoEvent)                 \
    X(NotifyWeeklyQuestEventInfoEvent)           \
    X(NotifyUnlockQuestEventInfoEvent)           \
    X(NotifyUnlockEventMilestoneRewardInfoEvent) \
    X(ReceiveUnlockEventRewardAckEvent)          \
    X(NotifyQuestInfoEvent)                      \
    X(NotifyWeeklyQuestInfoEvent)                \
    X(NotifyUnlockQuestInfoEvent)                \
    X(NotifyQuestMileStoneInfoEvent)             \
    X(NotifyWeeklyQuestMileStoneInfoEvent)       \
    X(NotifyUnlockQuestMileStoneInfoEvent)       \
    X(ResetDailyQuestAckEvent)                   \
    X(NotifyBeginnerQuestEventInfoEvent)         \
    X(NotifyBeginnerQuestInfoEvent)              \
    X(NotifyBeginnerQuestMileStoneInfoEvent)     \
    X(JoinEventAckEvent)                         \
    X(NotifyRushEventInfoEvent)                  \
    X(NotifyEventRankingRewardInfoEvent)         \
    X(NotifyEventMilestoneRewardInfoEvent)       \
    X(ReceiveEventRewardAckEvent)                \
    X(NotifyMastersEventInfoEvent)               \
    X(NotifyBeginnerMastersEventInfoEvent)       \
    X(SearchQuestRankingAckEvent)                \
    X(SearchRushRankingAckEvent)                 \
    X(SearchRushMyRankAckEvent)                  \
    X(SearchMastersRankingAckEvent)              \
    X(SearchMastersMyRankAckEvent)               \
    X(SearchWeeklyQuestRankingAckEvent)          \
    X(SearchQuestMyRankAckEvent)                 \
    X(SearchWeeklyQuestMyRankAckEvent)           \
    X(SearchBeginnerMastersRankingAckEvent)      \
    X(SearchBeginnerMastersMyRankAckEvent)       \
    X(NotifyRefreshRushRankingInfoEvent)         \
    X(NotifyRefreshMastersRankingInfoEvent)      \
    X(NotifyRefreshBeginnerMastersRankingInfoEvent)

struct RoutingTest : ConnectedFixture {
    RoutingTest() {
        WireFeatures();
        FishingNetwork::Instance();
        RegisterFishing();
        WireFishing();
    }

    /// Notes, by name, which of the network's news an answer raises.
    void Listen() {
        FishingNetwork& network = FishingNetwork::Instance();
        const auto note = [this](const char* name) { return [this, name] { news.push_back(name); }; };
        network.EquipLevelUpDelegateEvent.Add(note("EquipLevelUp"));
        network.EquipAddOnRedrawDelegateEvent.Add([this](int value, bool isTryOne) {
            news.push_back(isTryOne ? "AddOnRedraw(one)" : "AddOnRedraw(all)");
            drawValue = value;
        });
        network.LureUseDelegateEvent.Add(note("LureUse"));
        network.OnLureNotifyDelegateEvent.Add(note("LureNotify"));
        network.LureLevelUpDelegateEvent.Add(note("LureLevelUp"));
        network.OnShopRefreshDelegateEvent.Add(note("ShopRefresh"));
        network.GiftPopupDelegateEvent.Add(note("GiftPopup"));
        network.OnGiftReciveDelegateEvent.Add(note("GiftRecive"));
        network.OnEventRewardReceiveEvent.Add(note("EventRewardReceive"));
        network.ReciveCheatDelegateEvent.Add(note("Cheat"));
        network.ResetDailyEventDelegateEvent.Add(note("ResetDaily"));
    }

    /// Raises an answer with nothing but its code.
    template <class Ack>
    static std::function<void(EErrorCode)> Answer(Callback<const Ack&> MessageEvents::*handler) {
        return [handler](EErrorCode code) { (Net().*handler)(Ack{.ErrorCode = code}); };
    }

    std::vector<std::string> news;
    int drawValue = 0;

    /// Raises a blocking request's answer with `code` and tells whether input came through again.
    template <class Ack>
    bool Unblocks(const Callback<const Ack&>& handler, EErrorCode code) {
        prompts.blocked = true;
        Ack ack{};
        ack.ErrorCode = code;
        handler(ack);
        return !prompts.blocked;
    }
};

TEST_F(RoutingTest, EveryMessageHasItsOwnerButTheFourThatNothingAsksFor) {
    CNetworkManager& net = Net();
#define EXPECT_ROUTED(member) EXPECT_TRUE(static_cast<bool>(net.member)) << #member;
    FOR_EACH_ROUTED_MESSAGE(EXPECT_ROUTED)
#undef EXPECT_ROUTED
    EXPECT_FALSE(net.ReceiveAllPopUpGiftAckEvent);
    EXPECT_FALSE(net.SearchFishRankingAckEvent);
    EXPECT_FALSE(net.SearchFishTopRankerAckEvent);
    EXPECT_FALSE(net.SearchTrophyRankingAckEvent);
}

TEST_F(RoutingTest, EveryBlockingAnswerLetsInputThroughOnSuccessAndOnARefusal) {
    CNetworkManager& net = Net();
    for (const EErrorCode code : {EErrorCode::SUCCESS, EErrorCode::INVALID}) {
#define EXPECT_UNBLOCKS(member) EXPECT_TRUE(Unblocks(net.member, code)) << #member << " " << static_cast<int>(code);
        EXPECT_UNBLOCKS(LevelUpEquipAckEvent)
        EXPECT_UNBLOCKS(RedrawAddOnAckEvent)
        EXPECT_UNBLOCKS(UseLureAckEvent)
        EXPECT_UNBLOCKS(LevelUpLureAckEvent)
        EXPECT_UNBLOCKS(UpgradePreminumLicenseAckEvent)
        EXPECT_UNBLOCKS(DrawLicenseAddOnAckEvent)
        EXPECT_UNBLOCKS(ApplyLicenseAddOnAckEvent)
        EXPECT_UNBLOCKS(ReceivePopUpGiftAckEvent)
        EXPECT_UNBLOCKS(OpenPackAckEvent)
        EXPECT_UNBLOCKS(UnlockWinningPackAckEvent)
        EXPECT_UNBLOCKS(ImmediateOpenWinningPackAckEvent)
        EXPECT_UNBLOCKS(QuestMilestoneRewardAckEvent)
        EXPECT_UNBLOCKS(CheckIAPAckEvent)
        EXPECT_UNBLOCKS(BuyProductAckEvent)
        EXPECT_UNBLOCKS(BuyCurationAckEvent)
        EXPECT_UNBLOCKS(BuyDailyOfferAckEvent)
        EXPECT_UNBLOCKS(JoinEventAckEvent)
        EXPECT_UNBLOCKS(ReceiveEventRewardAckEvent)
        EXPECT_UNBLOCKS(ReceiveUnlockEventRewardAckEvent)
        EXPECT_UNBLOCKS(CheckInterlockedPlatformAckEvent)
        EXPECT_UNBLOCKS(InterlockPlatformAckEvent)
        EXPECT_UNBLOCKS(SearchQuestRankingAckEvent)
        EXPECT_UNBLOCKS(SearchMastersRankingAckEvent)
#undef EXPECT_UNBLOCKS
    }
}

TEST_F(RoutingTest, AnAnswerRaisesItsNewsOnSuccessButOnARefusalOnlyWhereTheCodeIsTheNews) {
    using testing::ElementsAreArray;
    using Names = std::vector<std::string>;
    struct Case {
        const char* answer;
        std::function<void(EErrorCode)> raise;
        Names onSuccess;
        Names onRefusal;
        bool noticeOnRefusal;
    };
    const Names refresh{"ShopRefresh"};
    const std::vector<Case> cases{
        {"LevelUpEquipAck", Answer(&CNetworkManager::LevelUpEquipAckEvent), {"EquipLevelUp"}, {}, true},
        {"UseLureAck", Answer(&CNetworkManager::UseLureAckEvent), {"LureUse", "LureNotify"}, {}, true},
        {"LevelUpLureAck", Answer(&CNetworkManager::LevelUpLureAckEvent), {"LureLevelUp"}, {}, true},
        {"UpgradePreminumLicenseAck", Answer(&CNetworkManager::UpgradePreminumLicenseAckEvent), refresh, refresh,
         false},
        {"BuyCurationAck", Answer(&CNetworkManager::BuyCurationAckEvent), refresh, refresh, true},
        {"BuyDailyOfferAck", Answer(&CNetworkManager::BuyDailyOfferAckEvent), refresh, refresh, true},
        {"ReceivePopUpGiftAck",
         Answer(&CNetworkManager::ReceivePopUpGiftAckEvent),
         {"GiftPopup", "GiftRecive"},
         {"GiftPopup"},
         true},
        {"ReceiveEventRewardAck",
         Answer(&CNetworkManager::ReceiveEventRewardAckEvent),
         {"EventRewardReceive"},
         {"EventRewardReceive"},
         true},
        {"CheatAck", Answer(&CNetworkManager::CheatAckEvent), {"Cheat"}, {"Cheat"}, false},
        {"ResetDailyQuestAck", Answer(&CNetworkManager::ResetDailyQuestAckEvent), {"ResetDaily"}, {}, false},
    };
    Listen();
    for (const Case& each : cases) {
        for (const EErrorCode code : {EErrorCode::SUCCESS, EErrorCode::INVALID}) {
            news.clear();
            prompts.errors.clear();
            each.raise(code);
            const bool refused = code != EErrorCode::SUCCESS;
            EXPECT_THAT(news, ElementsAreArray(refused ? each.onRefusal : each.onSuccess))
                << each.answer << (refused ? " refused" : " granted");
            EXPECT_EQ(prompts.errors.size(), refused && each.noticeOnRefusal ? 1u : 0u) << each.answer;
        }
    }
}

TEST_F(RoutingTest, ADrawnAddOnIsToldWithWhatItsRequestAskedForAndARefusedOneNotAtAll) {
    Listen();
    Net().RedrawAddOnAckEvent({.ErrorCode = EErrorCode::INVALID, .DrawValue = 7});
    EXPECT_TRUE(news.empty());
    for (const bool isTryOne : {true, false}) {
        FishingNetwork::Instance().SendDrawEquipAddOnReq(1, 2, isTryOne);
        Net().RedrawAddOnAckEvent({.ErrorCode = EErrorCode::SUCCESS, .DrawValue = 7});
    }
    EXPECT_THAT(news, testing::ElementsAre("AddOnRedraw(one)", "EquipLevelUp", "AddOnRedraw(all)", "EquipLevelUp"));
    EXPECT_EQ(drawValue, 7);
}

TEST_F(RoutingTest, AQuestJoinOrAnUnlockHeaderRefreshesTheLobbyBannerAndNoOtherJoinDoes) {
    int refreshes = 0;
    UIManager::Instance().MainBannerRefresh.Add([&] { ++refreshes; });
    const auto joined = [&](EEventType type) {
        refreshes = 0;
        prompts.blocked = true;
        Net().JoinEventAckEvent({.ErrorCode = EErrorCode::SUCCESS, .EventType = type});
        EXPECT_FALSE(prompts.blocked);
        return refreshes;
    };
    EXPECT_EQ(joined(EEventType::BEGINNER_QUEST), 1);
    EXPECT_EQ(joined(EEventType::UNLOCKQUEST), 1);
    EXPECT_EQ(joined(EEventType::NONE), 0);
    EXPECT_EQ(joined(EEventType::RUSH), 0);
    EXPECT_EQ(joined(static_cast<EEventType>(8)), 0);

    refreshes = 0;
    GS2CProtocol_NotifyUnlockQuestEventInfo headers;
    headers.UnlockQuestEventInfos.push_back(
        std::make_shared<CUnlockQuestEventInfo>(CUnlockQuestEventInfo{.State = ESeasonState::RUNNING, .MapID = 2}));
    Net().NotifyUnlockQuestEventInfoEvent(headers);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(RoutingTest, ARefusedCastWithAPreviewPendingEndsThePreview) {
    BoosterPreview::Instance().SetStartGameDate(EGameMode::SINGLE, EResultCasting::PERFECT, 1);
    prompts.blocked = true;
    std::vector<EErrorCode> told;
    FishingNetwork::Instance().SingGameStartDelegateEvent.Add([&](EErrorCode code) { told.push_back(code); });
    Net().StartGameAckEvent({.ErrorCode = EErrorCode::INVALID});
    EXPECT_FALSE(prompts.blocked);
    EXPECT_FALSE(BoosterPreview::Instance().IsPending());
    EXPECT_THAT(told, testing::ElementsAre(EErrorCode::INVALID));
}

}  // namespace
