/*
 * Checks the standings of a board's rounds, how a transaction undoes points, and how the calendar
 * announces rounds that ended. The tests share one stepped clock: moving it forward changes both
 * which round is current and how many points the bots have. Points go in through Add and are read
 * back by board and round id, so a test takes the id before it moves the clock on.
 */
#include <gmock/gmock.h>

#include "base/time/Clock.h"
#include "sandbox/game/realm/Rankings.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Optional;

struct RankingsTest : testing::Test {
    /// Moves the clock to the start of the board's next round.
    void StartNextRound(Board board) { clock.Advance(calendar.Current(board).end - clock.UtcNow()); }

    // Declared in the order of use: the calendar is built from the clock, and the rankings from
    // all three members above them.
    SteppedClock clock;
    Database database{{}};
    Calendar calendar{clock};
    Rankings rankings{database, calendar, clock, 7};
};

TEST_F(RankingsTest, PlayersRankAmongBotsByTheirPointsInTheRound) {
    StartNextRound(Board::Masters);
    const int32_t round = calendar.Current(Board::Masters).id;
    // At the start of a round no bot has fished yet.
    rankings.Add(Board::Masters, 1, 100, 300, 2);
    rankings.Add(Board::Masters, 2, 200, 500, 4);
    rankings.Add(Board::Masters, 1, 300, 250, 1);
    EXPECT_THAT(rankings.Top(Board::Masters, round, 10), ElementsAre(Field(&Ranked::pid, 1), Field(&Ranked::pid, 2)));
    // The points add up, 300 + 250 = 550, which beats the 500 of player 2. The fish, its points
    // and its stars stay those of the 300-point catch, as the later one brought only 250.
    EXPECT_THAT(rankings.Find(Board::Masters, round, 1),
                Optional(Ranked{.pid = 1, .rank = 1, .points = 550, .fish = 100, .fishPoints = 300, .stars = 2}));
    EXPECT_EQ(rankings.Find(Board::Masters, round, 3), std::nullopt);
    EXPECT_EQ(rankings.Find(Board::Rush, calendar.Current(Board::Rush).id, 1), std::nullopt);

    // Halfway through, the bots have caught up with some of it.
    clock.Advance(TimeSpan::FromDays(3.5));
    const auto top = rankings.Top(Board::Masters, round, 100);
    EXPECT_GT(top.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(top, std::greater{}, &Ranked::points));
    EXPECT_TRUE(Rankings::IsBot(top.front().pid));
    EXPECT_FALSE(rankings.BotOf(top.front().pid).name.empty());

    // A round that has ended keeps its standings.
    StartNextRound(Board::Masters);
    clock.Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(rankings.Find(Board::Masters, round, 1)->points, 550);
}

TEST_F(RankingsTest, PointsOfARefusedRequestAreUndone) {
    const int32_t round = calendar.Current(Board::Rush).id;
    {
        // Never committed, so leaving the block rolls back the points added inside it.
        Database::Transaction refused(database);
        rankings.Add(Board::Rush, 1, 100, 300, 2);
    }
    EXPECT_EQ(rankings.Find(Board::Rush, round, 1), std::nullopt);
}

TEST_F(RankingsTest, TheCalendarTellsOfEachRoundThatEnded) {
    std::vector<std::pair<Board, int32_t>> ended;
    calendar.RoundEnded.Add([&](Board board, const Round& round) { ended.emplace_back(board, round.id); });
    const Round rush = calendar.Current(Board::Rush);
    calendar.Update();
    EXPECT_TRUE(ended.empty());

    StartNextRound(Board::Rush);
    // Counted from the first round's end, 22 minutes take in the end of the second round but not
    // of a third. One Update then reports both, oldest first, and the Update after it adds
    // nothing.
    clock.Advance(TimeSpan::FromMinutes(22));
    calendar.Update();
    calendar.Update();
    EXPECT_THAT(ended, ElementsAre(std::pair{Board::Rush, rush.id}, std::pair{Board::Rush, rush.id + 1}));
    EXPECT_EQ(calendar.At(Board::Rush, rush.id + 1).start, rush.end);
    // Weekly rounds run from Monday to Monday.
    EXPECT_EQ(calendar.Current(Board::Masters).start.DayOfWeek(), 1);
}

}  // namespace
}  // namespace sandbox
