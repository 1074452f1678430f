/*
 * Checks that server messages reach their owners in the game and that these let input through,
 * spread the news and show errors as they should. Two tests walk the whole message catalogue by
 * macro, so a message added there is checked without a change here; the others use tables of cases
 * or single answers. Answers are either raised straight on a callback of Net(), which tests the
 * handler alone, or passed to Receive, which takes them through the dispatch as well. The fixture
 * wires the features and the fishing but opens no connection of its own.
 */
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "app/wiring/FishingWiring.h"
#include "core/UIManager.h"
#include "fishing/FishingComponents.h"
#include "messages/Catalogue.h"
#include "messages/QuestMessages.h"
#include "protocol/BlockingRequests.h"
#include "tackle/BoosterPreview.h"
#include "tests/support/ConnectedFixture.h"

namespace {

/// The server's messages that nothing in the game asks for, whose callbacks stay unset.
const std::set<std::string_view> kUnasked{"ReceiveAllPopUpGiftAckEvent", "SearchFishRankingAckEvent",
                                          "SearchFishTopRankerAckEvent", "SearchTrophyRankingAckEvent"};

struct RoutingTest : ConnectedFixture {
    RoutingTest() {
        WireFeatures();
        // The result is dropped; the call is there so that the instance exists before the fishing
        // is wired.
        FishingNetwork::Instance();
        RegisterFishing();
        WireFishing();
    }

    /// Notes, by name, which of the network's news an answer raises.
    void Listen() {
        FishingNetwork& network = FishingNetwork::Instance();
        // Makes a listener that takes no arguments and adds its name to news. The name is captured
        // as a pointer, so it has to outlive the listener, as the string literals below do.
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
        // Net() is looked up when the answer is raised, not when the table of cases is built. The
        // callback is called directly, so a lowered blocker could not be credited to the dispatch
        // here.
        return [handler](EErrorCode code) { (Net().*handler)(Ack{.ErrorCode = code}); };
    }

    // Names in the order in which the news was raised. The assertions compare that order too, so
    // swapping two notifications in a handler fails a test.
    std::vector<std::string> news;
    int drawValue = 0;

    /// Answers a blocking request through the dispatch, with each code, and checks that input comes through again, on
    /// the side of the callback that the catalogue gives.
    template <class Ack>
    void ExpectUnblocks(Callback<const Ack&>& callback, const char* name) {
        // Decided at compile time from the message's id. For other messages the body is discarded,
        // so their types need not have an ErrorCode for this template to compile.
        constexpr std::optional<BlockingRequest> blocking = FindBlockingAnswer(Ack::Protocol.id);
        if constexpr (blocking.has_value()) {
            ++blockingAnswers;
            // Keeps the real handler, which the wrapper below still calls, so the answer has its
            // full effect while the blocker is being watched.
            const Callback<const Ack&> wired = callback;
            for (const EErrorCode code : {EErrorCode::SUCCESS, EErrorCode::INVALID}) {
                // Starts empty in each round, so a callback that is not run at all fails the
                // comparison below, whichever side is expected.
                std::optional<bool> blockedInCallback;
                callback = [&](const Ack& ack) {
                    blockedInCallback = prompts.blocked;
                    wired(ack);
                };
                // Raised by hand, as no request has been sent; the answer alone must bring it
                // down.
                prompts.blocked = true;
                Ack ack{};
                ack.ErrorCode = code;
                Net().Receive(ack);
                EXPECT_FALSE(prompts.blocked) << name << " " << static_cast<int>(code);
                // With Lowered::After the callback still sees the blocker and the optional holds
                // true; otherwise the blocker is already down and it holds false.
                EXPECT_EQ(blockedInCallback, blocking->lowered == Lowered::After) << name;
            }
            // Puts the real handler back. The wrapper refers to locals of this function and must
            // not stay behind when it returns.
            callback = wired;
        }
    }
    int blockingAnswers = 0;
};

TEST_F(RoutingTest, EveryMessageHasItsOwnerButTheFourThatNothingAsksFor) {
    CNetworkManager& net = Net();
// Exactly one of the two must hold: the callback is set, or its name is in kUnasked. Wiring one of
// the listed messages without taking it off the list therefore fails as well.
#define EXPECT_ROUTED_Fail(callback) \
    EXPECT_NE(static_cast<bool>(net.callback), kUnasked.contains(#callback)) << #callback;
#define EXPECT_ROUTED_Ignore(callback) EXPECT_ROUTED_Fail(callback)
// Expands to nothing, so messages marked NoHandler in the catalogue are left out of the check.
#define EXPECT_ROUTED_NoHandler(callback)
// The catalogue's last column is pasted onto the macro name and so picks one of the three variants
// above.
#define EXPECT_ROUTED(name, id, callback, absent) EXPECT_ROUTED_##absent(callback)
    FOR_EACH_SERVER_MESSAGE(EXPECT_ROUTED)
#undef EXPECT_ROUTED
#undef EXPECT_ROUTED_NoHandler
#undef EXPECT_ROUTED_Ignore
#undef EXPECT_ROUTED_Fail
}

// The count at the end must equal the size of kBlockingRequests, so an entry whose answer is not
// reached through the catalogue fails the test instead of being passed over.
TEST_F(RoutingTest, EveryBlockingAnswerLetsInputThroughOnSuccessAndOnARefusal) {
    CNetworkManager& net = Net();
#define EXPECT_UNBLOCKS_Fail(callback) ExpectUnblocks(net.callback, #callback);
#define EXPECT_UNBLOCKS_Ignore(callback) EXPECT_UNBLOCKS_Fail(callback)
#define EXPECT_UNBLOCKS_NoHandler(callback)
#define EXPECT_UNBLOCKS(name, id, callback, absent) EXPECT_UNBLOCKS_##absent(callback)
    FOR_EACH_SERVER_MESSAGE(EXPECT_UNBLOCKS)
#undef EXPECT_UNBLOCKS
#undef EXPECT_UNBLOCKS_NoHandler
#undef EXPECT_UNBLOCKS_Ignore
#undef EXPECT_UNBLOCKS_Fail
    EXPECT_EQ(blockingAnswers, std::ssize(kBlockingRequests));
}

TEST_F(RoutingTest, ASenderRaisesTheBlockerOfItsKind) {
    struct Case {
        const char* request;
        std::function<void()> send;
        // What the prompts should show after sending: whether input is held back, and with which
        // time limit. The platform check gives 15 and the lure 0, while -1 is the value put in
        // before sending.
        bool blocked;
        float timeLimit;
    };
    FishingNetwork& network = FishingNetwork::Instance();
    const std::vector<Case> cases{
        {"UseLureReq", [&] { network.SendUseLureReq(1); }, true, 0},
        {"ReceiveEventRewardReq", [&] { network.SendReceiveEventRewardReq(EEventType::RUSH, {}, 1); }, true, -1},
        {"CheckInterlockedPlatformReq", [&] { network.SendCheckInterlockedPlatformReq(EPlatform::GOOGLE, "g"); }, true,
         15},
        {"SearchMastersRankingReq", [&] { network.SendSearchMastersRankingReq(false); }, false, -1},
        {"StartGameReq", [&] { network.SendStartGameReq(EGameMode::SINGLE, EResultCasting::NICE, 1); }, false, -1},
    };
    for (const Case& each : cases) {
        // Both are reset before each send. Otherwise the 15 of the platform check would still
        // stand when the masters ranking, which raises no blocker, is looked at.
        prompts.blocked = false;
        prompts.timeLimit = -1;
        each.send();
        EXPECT_EQ(prompts.blocked, each.blocked) << each.request;
        EXPECT_EQ(prompts.timeLimit, each.timeLimit) << each.request;
    }
}

TEST_F(RoutingTest, AnAnswerRaisesItsNewsOnSuccessButOnARefusalOnlyWhereTheCodeIsTheNews) {
    using testing::ElementsAreArray;
    using Names = std::vector<std::string>;
    // onSuccess and onRefusal list the expected news in order; noticeOnRefusal tells whether a
    // refusal also shows an error to the player.
    struct Case {
        const char* answer;
        std::function<void(EErrorCode)> raise;
        Names onSuccess;
        Names onRefusal;
        bool noticeOnRefusal;
    };
    const Names refresh{"ShopRefresh"};
    // The shop's answers refresh the shop on a refusal too, while a refused level-up raises no
    // news. A refused pop-up gift closes with GiftPopup alone, without the GiftRecive that follows
    // when it is granted.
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
    // Called once, before the loop: listeners add up, so a second call would put every name into
    // the list twice.
    Listen();
    for (const Case& each : cases) {
        for (const EErrorCode code : {EErrorCode::SUCCESS, EErrorCode::INVALID}) {
            news.clear();
            prompts.errors.clear();
            each.raise(code);
            const bool refused = code != EErrorCode::SUCCESS;
            EXPECT_THAT(news, ElementsAreArray(refused ? each.onRefusal : each.onSuccess))
                << each.answer << (refused ? " refused" : " granted");
            // A count of 1 also rules out an error shown twice, and a granted answer must show
            // none.
            EXPECT_EQ(prompts.errors.size(), refused && each.noticeOnRefusal ? 1u : 0u) << each.answer;
        }
    }
}

TEST_F(RoutingTest, ADrawnAddOnIsToldWithWhatItsRequestAskedForAndARefusedOneNotAtAll) {
    Listen();
    Net().RedrawAddOnAckEvent({.ErrorCode = EErrorCode::INVALID, .DrawValue = 7});
    EXPECT_TRUE(news.empty());
    for (const bool isTryOne : {true, false}) {
        // The two answers are identical, so whether one or all were drawn must be remembered from
        // the request sent just before.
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
        // Reset for each type, so the result counts the refreshes of this one join alone.
        refreshes = 0;
        prompts.blocked = true;
        Net().Receive(GS2CProtocol_JoinEventAck{.ErrorCode = EErrorCode::SUCCESS, .EventType = type});
        EXPECT_FALSE(prompts.blocked);
        return refreshes;
    };
    EXPECT_EQ(joined(EEventType::BEGINNER_QUEST), 1);
    EXPECT_EQ(joined(EEventType::UNLOCKQUEST), 1);
    EXPECT_EQ(joined(EEventType::NONE), 0);
    EXPECT_EQ(joined(EEventType::RUSH), 0);
    // A number cast straight to the type: the join is taken like the others, lets input through
    // and leaves the banner alone.
    EXPECT_EQ(joined(static_cast<EEventType>(8)), 0);

    refreshes = 0;
    GS2CProtocol_NotifyUnlockQuestEventInfo headers;
    headers.UnlockQuestEventInfos.push_back(
        std::make_shared<CUnlockQuestEventInfo>(CUnlockQuestEventInfo{.State = ESeasonState::RUNNING, .MapID = 2}));
    // The notice of unlock headers refreshes the banner by itself, without any join.
    Net().NotifyUnlockQuestEventInfoEvent(headers);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(RoutingTest, ARefusedCastWithAPreviewPendingEndsThePreview) {
    // Leaves a preview waiting for its cast, which the refusal below has to clear away.
    BoosterPreview::Instance().SetStartGameDate(EGameMode::SINGLE, EResultCasting::PERFECT, 1);
    prompts.blocked = true;
    std::vector<EErrorCode> told;
    FishingNetwork::Instance().SingGameStartDelegateEvent.Add([&](EErrorCode code) { told.push_back(code); });
    // One refused answer has three effects: input comes through again, the preview is no longer
    // pending, and the listeners are told the code exactly once.
    Net().StartGameAckEvent({.ErrorCode = EErrorCode::INVALID});
    EXPECT_FALSE(prompts.blocked);
    EXPECT_FALSE(BoosterPreview::Instance().IsPending());
    EXPECT_THAT(told, testing::ElementsAre(EErrorCode::INVALID));
}

}  // namespace
