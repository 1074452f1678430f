/*
 * Sends pack and gift requests to a sandbox server loaded with the shop scenario and checks three
 * things: the order in which messages come back, their result codes, and the account that the
 * server has stored. The fixture's handlers append the protocol id of each message they receive to
 * one list, and answers go through a shared helper that also keeps the error code. A test sends,
 * waits for the replies to arrive, compares, and clears the lists before its next step.
 */
#include <gmock/gmock.h>

#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "protocol/requests/ShopRequests.h"
#include "tests/support/ConnectedFixture.h"

namespace {

using testing::ElementsAre;
namespace P = GS2CProtocol;

// The shop scenario's slots: 0 ready, 1 unlocking, 2 locked, 3 empty; a full flag gauge; free slot 0 ready.
constexpr uint8_t kReady = 0, kUnlocking = 1, kLocked = 2, kEmpty = 3;

/// What the sandbox says about packs and gifts, in the order in which it arrives.
struct PackRulesTest : ConnectedFixture {
    // The scenario and the handlers are set before Connect, because the pushes of the login itself
    // are recorded and tested. A handler attached later would miss them.
    PackRulesTest() {
        servers.scenarios.Set("veteran,shop");
        Net().NotifyLureInfoEvent = [this](const auto&) { heard.push_back(P::NotifyLureInfo); };
        Net().NotifyPlayerInfoEvent = [this](const auto&) { heard.push_back(P::NotifyPlayerInfo); };
        // The count is overwritten by each push, so it holds the size of the latest one: 4 after
        // the login, 1 after a single slot has changed.
        Net().NotifyWinningPackInfoEvent = [this](const auto& notice) {
            heard.push_back(P::NotifyWinningPackInfo);
            slots = notice.WinningPackInfos.size();
        };
        Net().NotifyFreePackInfoEvent = [this](const auto&) { heard.push_back(P::NotifyFreePackInfo); };
        Net().NotifyFlagPackInfoEvent = [this](const auto&) { heard.push_back(P::NotifyFlagPackInfo); };
        Net().NotifyPopUpGiftInfoEvent = [this](const auto&) { heard.push_back(P::NotifyPopUpGiftInfo); };
        Net().NotifyOpenPackInfoEvent = [this](const auto& notice) {
            heard.push_back(P::NotifyOpenPackInfo);
            items = notice.PackItemInfo ? notice.PackItemInfo->ItemInfos.size() : 0;
            // Starting again from zero keeps the gold of an earlier pack out of the balance check.
            gold = 0;
            for (const auto& item : notice.PackItemInfo->ItemInfos)
                if (item->Type == EItemType::GOLDBAR) gold += item->Amount;
        };
        Net().NotifyOpenPackageInfoEvent = [this](const auto&) { heard.push_back(P::NotifyOpenPackageInfo); };
        Net().OpenPackAckEvent = [this](const auto& ack) { Answered(P::OpenPackAck, ack.ErrorCode); };
        Net().UnlockWinningPackAckEvent = [this](const auto& ack) { Answered(P::UnlockWinningPackAck, ack.ErrorCode); };
        Net().ImmediateOpenWinningPackAckEvent = [this](const auto& ack) {
            Answered(P::ImmediateOpenWinningPackAck, ack.ErrorCode);
        };
        Net().ReceivePopUpGiftAckEvent = [this](const auto& ack) { Answered(P::ReceivePopUpGiftAck, ack.ErrorCode); };
        Connect();
        // The news of a login is no part of what follows.
        Wait(1);
        // The copies must be taken before Forget clears the list, as the login test has nothing
        // else to read.
        atLogin = heard;
        slotsAtLogin = slots;
        Forget();
    }

    // Pushes go to the first list alone, so the codes line up one to one with the answers, in
    // order of arrival.
    void Answered(EProtocolID id, EErrorCode code) {
        heard.push_back(id);
        codes.push_back(code);
    }
    // The slot, item and gold counts are not cleared. Until the next push they still describe the
    // previous one.
    void Forget() {
        heard.clear();
        codes.clear();
    }
    // Returns a copy, so an account taken before a request keeps its old balances for comparison
    // afterwards.
    sandbox::Account Stored() { return servers.game.Accounts().Find(AccountManager::Instance().PID()).value(); }

    ShopRequests& requests = ShopRequests::Instance();
    std::vector<EProtocolID> heard;
    std::vector<EErrorCode> codes;
    size_t slots = 0;
    std::vector<EProtocolID> atLogin;
    size_t slotsAtLogin = 0;
    size_t items = 0;
    /// The gold bars of the last pack opened.
    int64_t gold = 0;
};

TEST_F(PackRulesTest, TheLoginTellsEverySlotThenTheFreePacksTheFlagsAndTheGiftsBeforeTheLures) {
    std::vector<EProtocolID> packs;
    for (const EProtocolID id : atLogin) {
        // Balance news is left out, so the test does not fix how often or where it comes during a
        // login.
        if (id != P::NotifyPlayerInfo) packs.push_back(id);
    }
    EXPECT_THAT(packs, ElementsAre(P::NotifyWinningPackInfo, P::NotifyFreePackInfo, P::NotifyFlagPackInfo,
                                   P::NotifyPopUpGiftInfo, P::NotifyLureInfo));
    // The count includes the empty slot.
    EXPECT_EQ(slotsAtLogin, 4u);
}

TEST_F(PackRulesTest, AnOpenedPackTellsTheLuresAndBalancesThenItsSlotThenItsContentsThenTheAnswer) {
    requests.SendOpenPackReq(EPackType::WINNING, kReady);
    Wait(1);
    // The match is exact: an extra, missing or swapped message fails it.
    EXPECT_THAT(heard, ElementsAre(P::NotifyLureInfo, P::NotifyPlayerInfo, P::NotifyWinningPackInfo,
                                   P::NotifyOpenPackInfo, P::OpenPackAck));
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS));
    // One slot changed, so the push names it alone.
    EXPECT_EQ(slots, 1u);
    EXPECT_GT(items, 0u);
    // A pack id of 0 marks a slot that holds nothing.
    EXPECT_EQ(Stored().winningPacks.at(kReady).pack, 0);

    // A free pack, and the flag pack, which empties the gauge; neither can be opened again at once.
    Forget();
    requests.SendOpenPackReq(EPackType::FREE, 0);
    requests.SendOpenPackReq(EPackType::FLAG, 0);
    // The first pair of requests must be answered before the second is sent, since the refusals
    // depend on the recharge and the empty gauge that the first pair leaves behind.
    Wait(1);
    requests.SendOpenPackReq(EPackType::FREE, 0);
    requests.SendOpenPackReq(EPackType::FLAG, 0);
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS, EErrorCode::SUCCESS, EErrorCode::REWARD_NOT_REWARD_TIME,
                                   EErrorCode::NOT_ENOUGH_FLAG));
    EXPECT_EQ(Stored().flagPack.flags, 0);
    // Still 1 after two requests: the refused one does not count as an open.
    EXPECT_EQ(Stored().flagPack.opensToday, 1);

    // The server's midnight tells of the day's opens counted anew.
    Forget();
    const DateTime now = clock.UtcNow();
    // Moves the clock by exactly what is left of the day. At 18:30 that is 5 h 30 min, which lands
    // on 00:00 of the next date.
    clock.Advance(now.Date().AddDays(1) - now);
    Wait(0.5f);
    // Looks for this push among whatever else arrives as the date changes.
    EXPECT_THAT(heard, testing::Contains(P::NotifyFlagPackInfo));
    EXPECT_EQ(Stored().flagPack.opensToday, 0);
}

TEST_F(PackRulesTest, OnePackUnlocksAtATimeAndAnImmediateOpenIsChargedByTheTimeLeft) {
    // The locked pack waits while another unlocks, and an empty or unready slot cannot be opened.
    requests.SendUnlockWinningPackReq(kLocked);
    requests.SendOpenPackReq(EPackType::WINNING, kEmpty);
    requests.SendOpenPackReq(EPackType::WINNING, kUnlocking);
    Wait(1);
    // The refusals come in the order of sending: slot 2, slot 3, slot 1.
    EXPECT_THAT(codes, ElementsAre(EErrorCode::WINNING_PACK_ALREADY_UNLOCK_SLOT,
                                   EErrorCode::WINNING_PACK_NOT_FOUND_SLOT, EErrorCode::WINNING_PACK_NOT_OPEN_TIME));

    const sandbox::Account before = Stored();
    const sandbox::PackSlot unlocking = before.winningPacks.at(kUnlocking);
    // The price and the time left are read with no wait between them, so both describe the same
    // moment of the countdown.
    const int price = servers.game.GetRealm().packs.PriceNow(unlocking);
    const CRefWinningPackCost& cost = *servers.game.Tables().FindRefWinningPackCost(unlocking.costType);
    const auto left = static_cast<int32_t>(servers.game.GetRealm().packs.Left(unlocking).TotalSeconds());
    EXPECT_EQ(price, ImmediateOpenCost(left, cost.TotalOpenTime, cost.TotalOpenCost));
    // Below the full cost, which shows that the time already run has lowered the price.
    EXPECT_LT(price, cost.TotalOpenCost);
    Forget();
    requests.SendImmediateOpenWinningPackReq(kUnlocking);
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS));
    // The answer comes last, so the contents push has already set the gold used in the next check.
    EXPECT_EQ(heard.back(), P::ImmediateOpenWinningPackAck);
    // The pack may itself hold gold bars, so they are added back. With 500 bars, a price of 12 and
    // 5 bars inside, 493 must remain.
    EXPECT_EQ(Stored().standing.goldBars, before.standing.goldBars - price + gold);

    // Now the locked pack may unlock, and opens once its time has run.
    Forget();
    requests.SendUnlockWinningPackReq(kLocked);
    Wait(1);
    // Sent about a second after the unlock began, so it is refused. The same request after the
    // long wait succeeds.
    requests.SendOpenPackReq(EPackType::WINNING, kLocked);
    Wait(61);
    requests.SendOpenPackReq(EPackType::WINNING, kLocked);
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS, EErrorCode::WINNING_PACK_NOT_OPEN_TIME, EErrorCode::SUCCESS));
}

TEST_F(PackRulesTest, AClaimedPackGiftTellsItsContentsBeforeTheAnswerAndATutorialPackComesAsAPackage) {
    constexpr int64_t kPackGift = 8, kTutorialGift = 9;
    ShopRequests::Instance().SendReceivePopUpGiftReq(kPackGift);
    Wait(1);
    ShopRequests::Instance().SendReceivePopUpGiftReq(kTutorialGift);
    Wait(1);
    const auto contents = std::find(heard.begin(), heard.end(), P::NotifyOpenPackInfo);
    const auto package = std::find(heard.begin(), heard.end(), P::NotifyOpenPackageInfo);
    // Both searches must have found something before the iterators are stepped forward, as moving
    // on from the end is undefined.
    ASSERT_NE(contents, heard.end());
    ASSERT_NE(package, heard.end());
    // The contents come directly before the answer, with no other recorded message between them.
    EXPECT_EQ(*std::next(contents), P::ReceivePopUpGiftAck);
    EXPECT_EQ(*std::next(package), P::ReceivePopUpGiftAck);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS, EErrorCode::SUCCESS));
    // A claimed gift leaves the stored account.
    EXPECT_FALSE(Stored().gifts.contains(kPackGift));
}

}  // namespace
