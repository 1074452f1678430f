/*
 * Sends lure, account-link and reward requests from the client to a sandbox server, then checks
 * the messages that come back and the account the server has stored. The constructor connects and
 * installs callbacks that log message IDs in `heard`, error codes in `codes`, and the lures or
 * owner a message names. A test prepares the stored account, sends requests, waits for the replies
 * and compares the logs. `Forget` empties the lists between the steps of one test.
 */
#include <gmock/gmock.h>

#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "tests/support/ConnectedFixture.h"

namespace {

using testing::ElementsAre;

/// What the sandbox says, in the order in which it arrives, with the lures that each lure notice names.
struct TackleRulesTest : ConnectedFixture {
    TackleRulesTest() {
        Connect();
        Net().NotifyLureInfoEvent = [this](const GS2CProtocol_NotifyLureInfo& notice) {
            heard.push_back(GS2CProtocol::NotifyLureInfo);
            for (const auto& lure : notice.LureInfos) lures.push_back(lure->ID);
        };
        Net().NotifyPlayerInfoEvent = [this](const auto&) { heard.push_back(GS2CProtocol::NotifyPlayerInfo); };
        Net().UseLureAckEvent = [this](const auto& ack) { Answered(GS2CProtocol::UseLureAck, ack.ErrorCode); };
        Net().LevelUpLureAckEvent = [this](const auto& ack) { Answered(GS2CProtocol::LevelUpLureAck, ack.ErrorCode); };
        Net().NotifyPlatformInfoEvent = [this](const auto&) { heard.push_back(GS2CProtocol::NotifyPlatformInfo); };
        Net().CheckInterlockedPlatformAckEvent = [this](const auto& ack) {
            Answered(GS2CProtocol::CheckInterlockedPlatformAck, ack.ErrorCode);
            owner = ack.PID;
        };
        Net().InterlockPlatformAckEvent = [this](const auto& ack) {
            Answered(GS2CProtocol::InterlockPlatformAck, ack.ErrorCode);
            owner = ack.InterlockedPID;
        };
        Net().RequestRewardAckEvent = [this](const auto& ack) {
            Answered(GS2CProtocol::RequestRewardAck, ack.ErrorCode);
        };
    }

    // Answers enter both lists, while notices enter `heard` alone, so `codes` can be shorter and
    // the two do not match index by index.
    void Answered(EProtocolID id, EErrorCode code) {
        heard.push_back(id);
        codes.push_back(code);
    }
    // `owner` is left as it is, so it keeps the value of the last link answer across steps.
    void Forget() {
        heard.clear();
        codes.clear();
        lures.clear();
    }
    // Returns a copy by value: edits to it reach the server only through `Store`.
    sandbox::Account Stored() { return servers.game.Accounts().Find(AccountManager::Instance().PID()).value(); }
    void Store(const sandbox::Account& account) { servers.game.Accounts().Save(account); }
    /// A lure of the first map that the player does not use.
    int SpareLure() {
        // The card is written to the server's store, so an account copy taken before this call
        // lacks it and would wipe it out if saved later.
        sandbox::Account account = Stored();
        constexpr int kPerch = 102;
        account.lures[kPerch].cards = 1;
        Store(account);
        return kPerch;
    }

    FishingNetwork& network = FishingNetwork::Instance();
    std::vector<EProtocolID> heard;
    std::vector<EErrorCode> codes;
    std::vector<int> lures;
    int64_t owner = 0;
};

TEST_F(TackleRulesTest, UsingALureNamesTheOldAndTheNewOneBeforeTheAnswer) {
    // The old lure is read before `SpareLure` adds an entry, because afterwards `begin()` need not
    // be the lure in use.
    const int old = Stored().lures.begin()->first, spare = SpareLure();
    network.SendUseLureReq(spare);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::NotifyLureInfo, GS2CProtocol::UseLureAck));
    EXPECT_THAT(lures, testing::UnorderedElementsAre(old, spare));
    EXPECT_TRUE(Stored().lures[spare].inUse);
    EXPECT_FALSE(Stored().lures[old].inUse);

    Forget();
    // The spare lure is now the one in use, and 9999 has no entry, so the two refusals differ and
    // must come back in sending order.
    network.SendUseLureReq(spare);
    network.SendUseLureReq(9999);
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::LURE_ALREADY_USING_LURE, EErrorCode::LURE_NOT_FOUND_LURE));
}

TEST_F(TackleRulesTest, ALevelUpPaysCardsAndCoinsGrantsExperienceAndIsRefusedWhenShort) {
    // Level 2 of the first group costs 2 cards and 50 coins and is worth 5 experience.
    const int fish = SpareLure();
    sandbox::Account account = Stored();
    account.lures[fish] = {.level = 1, .cards = 3};
    // The price of 2 cards and 50 coins leaves 1 card of 3 and 10 coins of 60, which the checks
    // below expect.
    account.standing.coins = 60;
    Store(account);

    network.SendLevelUpLureReq(fish);
    Wait(1);
    EXPECT_THAT(
        heard, ElementsAre(GS2CProtocol::NotifyLureInfo, GS2CProtocol::NotifyPlayerInfo, GS2CProtocol::LevelUpLureAck));
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS));
    const sandbox::Account after = Stored();
    EXPECT_EQ(after.lures.at(fish).level, 2);
    EXPECT_EQ(after.lures.at(fish).cards, 1);
    EXPECT_EQ(after.standing.coins, 10);
    EXPECT_EQ(after.standing.experience, account.standing.experience + 5);

    // Level 3 needs 4 cards and 120 coins: first the cards are short, then, with cards, the coins.
    Forget();
    // With 1 card against 4 and 10 coins against 120 both are short, yet the answer must name the
    // cards: they are checked first.
    network.SendLevelUpLureReq(fish);
    Wait(1);
    // `account` still holds level 1 and 60 coins, so it is read afresh; saving the old copy would
    // undo the level-up.
    account = Stored();
    account.lures[fish].cards = 4;
    Store(account);
    network.SendLevelUpLureReq(fish);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::LevelUpLureAck, GS2CProtocol::LevelUpLureAck));
    EXPECT_THAT(codes, ElementsAre(EErrorCode::LURE_CANT_LEVELUP_NOT_ENOUGH_COUNT, EErrorCode::NOT_ENOUGH_COIN));
    EXPECT_EQ(Stored().lures.at(fish).level, 2);
    EXPECT_EQ(Stored().standing.coins, 10);
}

TEST_F(TackleRulesTest, ALinkFillsTheLinkListAndItsRewardIsPaidOnce) {
    network.SendCheckInterlockedPlatformReq(EPlatform::FACEBOOK, "fb-1");
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::PLATFORM_NOT_EXISTS_INTERLOCKED_PLATFORM));

    Forget();
    network.SendInterlockPlatformReq(EPlatform::FACEBOOK, "fb-1", "Sam", "Sam");
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::NotifyPlatformInfo, GS2CProtocol::InterlockPlatformAck));
    EXPECT_EQ(owner, AccountManager::Instance().PID());

    Forget();
    const int64_t coins = Stored().standing.coins, goldBars = Stored().standing.goldBars;
    // Both claims leave before the wait, so the second must be refused on the strength of the
    // first, not of anything the client has learned meanwhile.
    for (int i = 0; i < 2; ++i) network.SendRequestRewardReq(static_cast<int>(ERewardType::FACEBOOK_LOGIN_REWARD));
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS, EErrorCode::REWARD_OVER_REWARD_COUNT));
    // Adding both currencies lets the check hold whichever of them the 50 is paid in.
    EXPECT_EQ(Stored().standing.coins + Stored().standing.goldBars, coins + goldBars + 50);
}

TEST_F(TackleRulesTest, AnIdentityLinkedElsewhereNamesTheOtherAccount) {
    // The scenario has to be set before the first request, as it makes the identity belong to
    // another account.
    servers.scenarios.Set("linked-elsewhere");
    network.SendCheckInterlockedPlatformReq(EPlatform::GOOGLE, "g-7");
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS));
    // Kept in a local because the answer to the link request overwrites `owner`.
    const int64_t other = owner;
    EXPECT_NE(other, AccountManager::Instance().PID());
    network.SendInterlockPlatformReq(EPlatform::GOOGLE, "g-7", "Sam", "Sam");
    Wait(1);
    EXPECT_EQ(owner, other);
    EXPECT_TRUE(Stored().links.empty());
}

}  // namespace
