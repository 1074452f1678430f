#include <gmock/gmock.h>

#include "sandbox/game/realm/Packs.h"

namespace sandbox {
namespace {

TEST(PackTimers, APackUnlocksOverItsTimeAndCostsLessToOpenAsItGoes) {
    constexpr uint8_t kHourLong = 1;
    CReferenceManager tables;
    tables.RegistRefWinningPackCost({{.WinningPackCostType = kHourLong, .TotalOpenTime = 3600, .TotalOpenCost = 30}});
    SteppedClock clock;
    const PackTimers timers(tables, clock);
    PackSlot slot{.pack = 5, .costType = kHourLong};

    EXPECT_EQ(timers.StateOf(slot), PackTimers::State::Waiting);
    EXPECT_EQ(timers.PriceNow(slot), 30);
    // Waiting costs no time.
    clock.Advance(TimeSpan::FromHours(5));
    EXPECT_EQ(timers.Left(slot), TimeSpan::FromHours(1));

    timers.StartUnlocking(slot);
    clock.Advance(TimeSpan::FromMinutes(41));
    EXPECT_EQ(timers.StateOf(slot), PackTimers::State::Unlocking);
    EXPECT_EQ(timers.Left(slot), TimeSpan::FromMinutes(19));
    // 19 of 60 minutes of 30 gold bars is 9.5, rounded up.
    EXPECT_EQ(timers.PriceNow(slot), 10);

    clock.Advance(TimeSpan::FromMinutes(19));
    EXPECT_EQ(timers.StateOf(slot), PackTimers::State::Ready);
    EXPECT_EQ(timers.PriceNow(slot), 0);

    // A cost type that the tables lack is no wait at all.
    EXPECT_EQ(timers.StateOf(PackSlot{.pack = 5, .costType = 9}), PackTimers::State::Ready);
}

}  // namespace
}  // namespace sandbox
