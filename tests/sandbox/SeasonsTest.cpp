/*
 * Checks how rush and masters seasons follow from a given time and line up with the calendar's
 * rounds. The reference tables stay empty, so the seasons' times and numbers come out without
 * them, while row lookups find nothing.
 */
#include <gmock/gmock.h>

#include "base/time/Clock.h"
#include "sandbox/game/realm/Seasons.h"

namespace sandbox {
namespace {

struct SeasonsTest : testing::Test {
    // One minute before the rush season ends at 22:00, so its last round is the current one.
    SteppedClock clock{DateTime(2026, 6, 1, 21, 59)};
    Calendar calendar{clock};
    CReferenceManager tables;
    Seasons seasons{tables, calendar};
};

TEST_F(SeasonsTest, ARushSeasonStopsBeforeMidnightAndItsBreakNamesTheNextStart) {
    const Season running = seasons.Rush(clock.UtcNow());
    EXPECT_EQ(running.state, ESeasonState::RUNNING);
    EXPECT_EQ(running.end, DateTime(2026, 6, 1, 22));
    EXPECT_EQ(calendar.Current(Board::Rush).end, running.end) << "the last round ends with the season";

    // The time asked about is the argument; the clock still stands at 21:59. A break already
    // carries the number of the season it leads to.
    const Season pause = seasons.Rush(DateTime(2026, 6, 1, 23));
    EXPECT_EQ(pause.state, ESeasonState::BREAK);
    EXPECT_EQ(pause.start, DateTime(2026, 6, 2)) << "a start still to come, which the rush popup counts down to";
    EXPECT_EQ(pause.number, running.number + 1);
    EXPECT_EQ(seasons.Rush(pause.start).number, pause.number);

    // Masters seasons are the weekly rounds, one after another.
    const Season masters = seasons.Masters(clock.UtcNow());
    EXPECT_EQ(masters.state, ESeasonState::RUNNING);
    EXPECT_EQ(masters.number, calendar.Current(Board::Masters).id);
    EXPECT_EQ(seasons.RushRow(running.number), nullptr) << "no tables, no rows";
    EXPECT_EQ(seasons.RushGoalFish(calendar.Current(Board::Rush).id), 0);
}

}  // namespace
}  // namespace sandbox
