#include <sstream>

#include <gmock/gmock.h>

#include "base/WorldVisit.h"
#include "base/files/Files.h"
#include "events/MastersManager.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/platform/PlatformManager.h"
#include "protocol/platform/login/LocalSignInService.h"
#include "protocol/platform/login/SignInServices.h"
#include "protocol/requests/PlayerRequests.h"
#include "sandbox/Sandbox.h"
#include "tools/playtest/Party.h"

namespace {

using testing::Contains;
using testing::Not;
using testing::Pointee;

constexpr int kAnswerFrames = 30;
constexpr int kStake = 25;

/// Hands a stake across the room's table; a level change then refuses, which must take it back from both.
void HandOver(sandbox::Player& player, sandbox::Player* rival, sandbox::Room&, const C2GSProtocol_CheatReq& request,
              GS2CProtocol_CheatAck&) {
    player.Pay(ECostType::COIN, kStake);
    rival->Grant(EItemType::COIN, 0, kStake);
    sandbox::Require(request.Command != ECheatCommand::CHANGE_LEVEL, EErrorCode::INVALID);
}

/// Two players through the two-player journey, against one sandbox in one process.
class PartyTest : public testing::Test {
protected:
    PartyTest() {
        const Script script = Script::Parse(ReadTextFile("tests/journeys/TwoPlayers.play").value());
        EXPECT_EQ(script.Players(), 2);
        const auto failure = party.Play(script);
        EXPECT_FALSE(failure) << failure->line << ": " << failure->reason << "\n" << failure->screen;
    }

    int64_t PidOf(int player) {
        const WorldVisit visit(&party.Game(player).GetWorld());
        return AccountManager::Instance().PID();
    }
    /// What the player's client shows.
    int64_t CoinsOf(int player) {
        const WorldVisit visit(&party.Game(player).GetWorld());
        return AccountManager::Instance().Coin();
    }
    int64_t KeptCoinsOf(int player) {
        return party.Game(1).GetSandbox()->game.Accounts().Find(PidOf(player))->standing.coins;
    }

    /// Runs `ask` in the player's world and gives the frames to the answer.
    template <class Question>
    void Ask(int player, const Question& ask) {
        {
            const WorldVisit visit(&party.Game(player).GetWorld());
            ask();
        }
        for (int frame = 0; frame < kAnswerFrames; ++frame) party.Frame();
    }

    std::ostringstream out;
    Party party{PlayOptions{.scenarios = "tutorial-done"}, 2, out, 1};
};

TEST_F(PartyTest, EachPlayerHasAnAccountAndSeesTheOtherInTheRanking) {
    const int64_t first = PidOf(1);
    const int64_t second = PidOf(2);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);

    std::string firstsName;
    {
        const WorldVisit visit(&party.Game(1).GetWorld());
        firstsName = PlatformManager::Instance().ProfileName();
    }
    // Only the first has landed a fish, so only the first has a place in the running round.
    Ask(2, [] { FishingNetwork::Instance().SendSearchMastersRankingReq(false); });
    {
        const WorldVisit visit(&party.Game(2).GetWorld());
        const MastersManager& masters = MastersManager::Instance();
        EXPECT_THAT(masters.RecordInfos(), Contains(Pointee(testing::Field(&CMastersRankingRecordInfo::PID, first))));
        // The other sees the first under the name that the first's own screens show.
        for (const auto& record : masters.RecordInfos()) {
            if (record->PID == first) {
                EXPECT_EQ(record->ProfileInfo->Name, firstsName);
            }
        }
        EXPECT_THAT(masters.RecordInfos(),
                    Not(Contains(Pointee(testing::Field(&CMastersRankingRecordInfo::PID, second)))));
        EXPECT_EQ(masters.myRecordInfo(), nullptr);
    }

    Ask(1, [] { FishingNetwork::Instance().SendSearchMastersMyRankReq(); });
    const WorldVisit visit(&party.Game(1).GetWorld());
    const auto mine = MastersManager::Instance().myRecordInfo();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->PID, first);
    EXPECT_GT(mine->Point, 0);
    EXPECT_GE(mine->Rank, 1);
}

// Each player's phone signs in as a person of their own: were both the same to a provider, the second link would lead
// that player into the first's account, where only one of the two hears the server.
TEST_F(PartyTest, EachPlayerLinksTheirOwnSignInToTheirOwnAccount) {
    std::vector<std::string> identities;
    for (const int player : {1, 2}) {
        Ask(player, [&] {
            const auto& google = dynamic_cast<LocalSignInService&>(SignInServices::Instance().For(EPlatform::GOOGLE));
            identities.push_back(google.Player.id);
            PlayerRequests::Instance().SendInterlockPlatformReq(EPlatform::GOOGLE, google.Player.id, "Robin", "Reed");
        });
    }
    ASSERT_NE(identities[0], identities[1]);
    sandbox::AccountStore& accounts = party.Game(1).GetSandbox()->game.Accounts();
    EXPECT_EQ(accounts.FindLink(EPlatform::GOOGLE, identities[0]), PidOf(1));
    EXPECT_EQ(accounts.FindLink(EPlatform::GOOGLE, identities[1]), PidOf(2));
}

TEST_F(PartyTest, WhatARequestInARoomDoesToBothIsKeptOrUndoneAsOneAndBothHearOfIt) {
    sandbox::Game& game = party.Game(1).GetSandbox()->game;
    game.GetDesk().AnswerInRoom(HandOver);
    const auto send = [](ECheatCommand command) { FishingNetwork::Instance().SendCheatReq(command, {}); };

    // Outside a room the request is refused.
    const int64_t first = CoinsOf(1);
    const int64_t second = CoinsOf(2);
    Ask(1, [&] { send(ECheatCommand::REWARD_ITEM); });
    EXPECT_EQ(KeptCoinsOf(1), first);

    ASSERT_NE(game.GetRealm().rooms.Open({PidOf(1)}, {PidOf(2)}, {}), nullptr);
    EXPECT_EQ(game.GetRealm().rooms.Open({PidOf(2)}, {PidOf(1)}, {}), nullptr);
    Ask(1, [&] { send(ECheatCommand::CHANGE_LEVEL); });
    EXPECT_EQ(KeptCoinsOf(1), first);
    EXPECT_EQ(KeptCoinsOf(2), second);

    Ask(1, [&] { send(ECheatCommand::REWARD_ITEM); });
    EXPECT_EQ(KeptCoinsOf(1), first - kStake);
    EXPECT_EQ(KeptCoinsOf(2), second + kStake);
    EXPECT_EQ(CoinsOf(1), first - kStake);
    EXPECT_EQ(CoinsOf(2), second + kStake);
}

}  // namespace
