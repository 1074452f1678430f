#include <sstream>

#include <gmock/gmock.h>

#include "base/WorldVisit.h"
#include "base/files/Files.h"
#include "events/MastersManager.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "tools/playtest/Party.h"

namespace {

using testing::Contains;
using testing::Not;
using testing::Pointee;

constexpr int kAnswerFrames = 30;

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
    Party party{PlayOptions{}, 2, out, 1};
};

TEST_F(PartyTest, EachPlayerHasAnAccountAndSeesTheOtherInTheRanking) {
    const int64_t first = PidOf(1);
    const int64_t second = PidOf(2);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);

    // Only the first has landed a fish, so only the first has a place in the running round.
    Ask(2, [] { FishingNetwork::Instance().SendSearchMastersRankingReq(false); });
    {
        const WorldVisit visit(&party.Game(2).GetWorld());
        const MastersManager& masters = MastersManager::Instance();
        EXPECT_THAT(masters.RecordInfos(), Contains(Pointee(testing::Field(&CMastersRankingRecordInfo::PID, first))));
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

}  // namespace
