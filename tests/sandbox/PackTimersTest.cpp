#include <gmock/gmock.h>

#include "sandbox/game/realm/Packs.h"

namespace sandbox {
namespace {

TEST(PackTimers, TheImmediatePriceFallsWithTheTimeLeftAndNeverBelowOne) {
    // Over 100 seconds at 5: the share of the price gone is rounded to the even neighbour.
    const std::pair<int, int> cases[] = {{100, 5}, {70, 3}, {50, 3}, {30, 1}, {0, 1}};
    for (const auto& [remain, price] : cases) EXPECT_EQ(ImmediateOpenCost(remain, 100, 5), price) << remain;
    // A row without a time asks the whole price.
    EXPECT_EQ(ImmediateOpenCost(10, 0, 7), 7);
    EXPECT_EQ(ImmediateOpenCost(10, 0, 0), 1);
}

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
    // 41 of 60 minutes gone take 20.5 of the 30 gold bars, rounded to the even 20, off the price.
    EXPECT_EQ(timers.PriceNow(slot), 10);

    clock.Advance(TimeSpan::FromMinutes(19));
    EXPECT_EQ(timers.StateOf(slot), PackTimers::State::Ready);
    EXPECT_EQ(timers.PriceNow(slot), 0);

    // A cost type that the tables lack is no wait at all.
    EXPECT_EQ(timers.StateOf(PackSlot{.pack = 5, .costType = 9}), PackTimers::State::Ready);
}

}  // namespace
}  // namespace sandbox
