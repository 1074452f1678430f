/*
 * Steps the tension gauge on its own, without a fight around it, and checks its patterns, its ends
 * and its fail timers. Several tests write the gauge's fields directly to reach a state at once,
 * so they depend on how these fields work together: the set index picks a pattern list, the entry
 * in force steers the amount, and the timers run at the ends.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "fishing/controls/TensionGauge.h"

namespace {

using CommonDefine::DragStates;

constexpr float kFrame = 1.0f / 60;

struct GaugeTest : testing::Test {
    /// Steps until the condition holds; false after `seconds`.
    template <class Condition>
    bool StepUntil(DragStates state, const Condition& condition, float seconds) {
        // The condition is checked before each step, so one that already holds costs no step, and
        // once more after the last step.
        for (float t = 0; t < seconds; t += kFrame) {
            if (condition()) return true;
            gauge.Step(state, kFrame, kFrame);
        }
        return condition();
    }

    World world;
    // Members are built in this order, so the world and its Random exist before the gauge.
    Random& random = world.Emplace<Random>(7);
    TensionGauge gauge;
};

TEST_F(GaugeTest, ThePatternTablesHaveTheirShape) {
    const GaugePatterns& patterns = gauge.patterns;
    ASSERT_EQ(patterns.m_DIcGaugePattern.size(), 3u);
    EXPECT_EQ(patterns.m_DIcGaugePattern.at(0).size(), 300u);
    EXPECT_EQ(patterns.m_DIcGaugePattern.at(1).size(), 2u);
    EXPECT_EQ(patterns.m_DIcGaugePattern.at(2).size(), 1u);
    ASSERT_EQ(patterns.m_DIcGaugeStopPattern.size(), 1u);
    ASSERT_EQ(patterns.m_DIcGaugeStopPattern.at(0).size(), 8u);
    // The entries without a target are the steady climb of the third hold set and the last entry
    // of the release set.
    EXPECT_FALSE(patterns.m_DIcGaugePattern.at(2)[0].HasTarget());
    EXPECT_FALSE(patterns.m_DIcGaugeStopPattern.at(0)[7].HasTarget());
    EXPECT_TRUE(patterns.m_DIcGaugeStopPattern.at(0)[1].HasTarget());
    // Targets are in gauge units: the table's share times kMaxGauge.
    EXPECT_FLOAT_EQ(patterns.m_DIcGaugePattern.at(0)[1].m_TargetMin, 0.65f * TensionGauge::kMaxGauge);
}

TEST_F(GaugeTest, ANewHoldSettlesUpwardsBeforeItsFirstEntry) {
    gauge.Start();
    EXPECT_EQ(gauge.Step(DragStates::Fight, kFrame, kFrame), TensionGauge::Cue::Pull);
    // While the gauge settles no entry is in force, and the pattern time holds this marker instead
    // of a duration.
    EXPECT_EQ(gauge.m_PatternTime, TensionGauge::kNoTargetUp);
    EXPECT_FALSE(gauge.pattern);
    ASSERT_TRUE(StepUntil(
        DragStates::Fight, [&] { return gauge.pattern != nullptr; }, 1));
    EXPECT_EQ(gauge.pattern, &gauge.patterns.m_DIcGaugePattern.at(0)[0]);
    // The index is already one ahead: entry 0 is in force and 1 is the next to be taken.
    EXPECT_EQ(gauge.m_PatternIndex, 1);
}

TEST_F(GaugeTest, OnlyAHoldAtTheTopCutsTheLineAndOnlyAReleaseAtZeroLetsTheFishRun) {
    gauge.Start();
    gauge.m_PatternDicIndex = 2;  // the steady climb
    ASSERT_TRUE(StepUntil(
        DragStates::Fight, [&] { return gauge.IsLineCut(2); }, 10));
    EXPECT_EQ(gauge.Amount, TensionGauge::kMaxGauge);
    // The hold never rested at zero, so the other end's timer must not have run.
    EXPECT_EQ(gauge.MinFailTime, 0);

    // Letting go at the top holds it there without a timer, until the release patterns take it down.
    gauge.Start();
    // Placed at the top by hand, so the next step shows what a release does there.
    gauge.Amount = TensionGauge::kMaxGauge;
    gauge.Step(DragStates::FightStop, kFrame, kFrame);
    EXPECT_EQ(gauge.MaxFailTime, 0);
    ASSERT_TRUE(StepUntil(
        DragStates::FightStop, [&] { return gauge.IsFishRun(2); }, 30));
    EXPECT_EQ(gauge.Amount, 0);
}

TEST_F(GaugeTest, AFrameBetweenTheEndsRestartsTheTimers) {
    gauge.Start();
    gauge.Amount = 0;
    gauge.isFail = true;
    gauge.MinFailTime = 1.5f;
    // Without a target and with the direction down, the gauge stays at zero, where the timer can
    // be watched.
    gauge.pattern2 = &gauge.patterns.m_DIcGaugeStopPattern.at(0)[7];
    gauge.m_PatternTime = TensionGauge::kNoTargetDown;
    gauge._speed = 1;
    gauge.isPlus = false;
    gauge.Step(DragStates::FightReady, kFrame, kFrame);
    EXPECT_FLOAT_EQ(gauge.MinFailTime, 1.5f + kFrame);
    gauge.Amount = 0.1f;
    gauge.Step(DragStates::FightReady, kFrame, kFrame);
    // An amount of 0.1 is off both ends, and one such frame clears the failure. Back at zero, the
    // first frame starts the timer at 0 instead of going on from 1.5 s.
    EXPECT_FALSE(gauge.isFail);
    gauge.Amount = 0;
    gauge.Step(DragStates::FightReady, kFrame, kFrame);
    EXPECT_EQ(gauge.MinFailTime, 0);
}

TEST_F(GaugeTest, HoldSetsTakeTurnsAndTheReleaseSetStays) {
    // Three hold sets wrap round after index 2, while the single release set leads back to 0.
    for (const int expected : {1, 2, 0, 1}) {
        gauge.NextHoldSet();
        EXPECT_EQ(gauge.m_PatternDicIndex, expected);
    }
    gauge.NextReleaseSet();
    EXPECT_EQ(gauge.m_PatternStopDicIndex, 0);
}

}  // namespace
