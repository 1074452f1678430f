#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "app/wiring/FishingWiring.h"
#include "fishing/FishingComponents.h"
#include "messages/Catalogue.h"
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
