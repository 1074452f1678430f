/*
 * Plays one fishing game and one login against the sandbox server through the client's network
 * classes, then compares what the client was told with the account the server stored. Handlers put
 * on Net() only record values, and the waits let the answers arrive before they are compared.
 */
#include <gmock/gmock.h>

#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "tests/support/ConnectedFixture.h"

namespace {

struct SandboxGameTest : ConnectedFixture {
    sandbox::Account Stored() { return servers.game.Accounts().Find(AccountManager::Instance().PID()).value(); }
};

TEST_F(SandboxGameTest, ALandedFishPaysOnceAndTheNewsPrecedesTheAnswer) {
    Connect();
    const sandbox::Account before = Stored();
    CHookFishInfo bite;
    int64_t reported = 0, reportedAtAnswer = 0;
    Net().StartGameAckEvent = [&](const GS2CProtocol_StartGameAck& ack) {
        bite = ack.HookFishInfo ? *ack.HookFishInfo : bite;
    };
    Net().NotifyPlayerInfoEvent = [&](const GS2CProtocol_NotifyPlayerInfo& info) { reported = info.Coin; };
    // Adds rather than assigns, so a second hooked answer would raise the sum above the stored
    // coins. If the news came after the answer, reported would still be 0 here.
    Net().EndGameAckEvent = [&](const GS2CProtocol_EndGameAck& ack) { reportedAtAnswer += ack.IsHook ? reported : 0; };

    FishingNetwork& network = FishingNetwork::Instance();
    network.SendStartGameReq(EGameMode::SINGLE, EResultCasting::PERFECT, before.lures.begin()->first);
    network.SendEndGameReq(true, EFishingFailureReason::NONE);
    // Ending the same game twice must pay one RewardCoin, not two.
    network.SendEndGameReq(true, EFishingFailureReason::NONE);
    Wait(1);
    EXPECT_GT(bite.RewardCoin, 0);
    EXPECT_EQ(Stored().standing.coins, before.standing.coins + bite.RewardCoin);
    EXPECT_EQ(reportedAtAnswer, Stored().standing.coins);
    EXPECT_EQ(Stored().records[bite.FishID].sizePoint, bite.SizePoint);
}

TEST_F(SandboxGameTest, AWrongAccessKeyIsRefused) {
    Connect();
    AccountManager& account = AccountManager::Instance();
    account.Save(account.PID(), "guessed");
    Connect();
    EXPECT_THAT(prompts.errors, testing::ElementsAre(EErrorCode::NOT_FOUND_PLAYER));
}

}  // namespace
