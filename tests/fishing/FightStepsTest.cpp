#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/Random.h"
#include "fishing/Fight.h"

namespace {

using CommonDefine::DragStates;
using Outcome = Fight::Outcome;

constexpr float kFrame = 1.0f / 60;
constexpr int kEndless = 1'000'000;

/// A fight without a scene, stepped frame by frame as the controller and the fishing screen step it.
struct FightStepsTest : testing::Test {
    FightStepsTest() {
        fight.PlaceFeverZone(0);
        fight.SetGear({.FishMinDmg = 100, .FishMaxDmg = 100, .DmgTime = 0.5f, .FeverDmgTime = 0.1f});
    }

    void Start(int stamina) {
        fight.SetStamina(stamina);
        fight.Start(rules);
    }
    /// One frame: the player's side, the fish's, then the held pull as the screen passes it on.
    Fight::FishStep Frame(DragStates state) {
        fight.StepTension(state, kFrame, kFrame);
        const Fight::FishStep step = fight.StepFish(kFrame);
        if (state == DragStates::Fight) reel = fight.OnReel(kFrame);
        return step;
    }

    World world;
    Random& random = world.Emplace<Random>(3);
    FightRules rules{.FeverStaminaMin = 0.5f,
                     .FeverStaminaMax = 0.5f,
                     .FeverTime = 1,
                     .FeverReduceDamage = 0.2f,
                     .CutLineMaxPowerTime = 2,
                     .FishRunMinPowerTime = 2};
    Fight fight;
    Fight::Reel reel;
};

TEST_F(FightStepsTest, EachFightEndsInOneOutcomeThatHolds) {
    struct Case {
        const char* name;
        int holdSets;  // releases before the fight: the third hold set climbs steadily
        DragStates state;
        int stamina;
        Outcome outcome;
        float earliest, latest;  // seconds until the outcome
    };
    const Case cases[] = {
        {"a steady hold cuts the line", 2, DragStates::Fight, kEndless, Outcome::LineCut, 2.5f, 6},
        {"letting go lets the fish run", 0, DragStates::FightStop, kEndless, Outcome::FishRan, 2.5f, 12},
        {"a slack finger lets it run too", 0, DragStates::FightReady, kEndless, Outcome::FishRan, 2.5f, 12},
        {"a fish spent before the top is landed", 2, DragStates::Fight, 300, Outcome::Landed, 1, 1.1f},
        {"nobody holding breaks it off", 0, DragStates::None, kEndless, Outcome::BrokenOff, 0, kFrame},
    };
    rules.FeverStaminaMin = rules.FeverStaminaMax = 0;  // the fever's lower damage would blur the landing's time
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fight.ResetControls();
        for (int i = 0; i < c.holdSets; ++i) fight.OnRelease(true);
        Start(c.stamina);
        float seconds = 0;
        while (fight.GetOutcome() == Outcome::Running && seconds < 20) {
            Frame(c.state);
            seconds += kFrame;
        }
        EXPECT_EQ(fight.GetOutcome(), c.outcome);
        EXPECT_GE(seconds, c.earliest);
        EXPECT_LE(seconds, c.latest);
        // The gauge may stay at an end for ever once the fight has an outcome.
        for (int frame = 0; frame < 600; ++frame) Frame(c.state);
        EXPECT_EQ(fight.GetOutcome(), c.outcome);
    }
}

TEST_F(FightStepsTest, ASpentFishInMidFightIsLandedAndAFishAtRestIsNot) {
    fight.SetStamina(0);
    EXPECT_EQ(fight.GetOutcome(), Outcome::Running);
    EXPECT_EQ(fight.FishHpPecent(), 0);
    Start(1000);
    Frame(DragStates::Fight);
    fight.SetStamina(0);
    EXPECT_EQ(fight.GetOutcome(), Outcome::Landed);
}

TEST_F(FightStepsTest, HitsComeAtTheGearsPaceAndTheFeverWindowOpensOnce) {
    fight.SetGear({.FishMinDmg = 100.9f, .FishMaxDmg = 100.9f, .DmgTime = 0.5f});
    Start(1000);
    EXPECT_EQ(Frame(DragStates::FightStop).damage, 100) << "the first hit lands on the first step, cut to whole points";
    int hits = 1;
    float feverSeconds = 0;
    bool opened = false;
    for (float t = kFrame; t < 5; t += kFrame) {
        const int before = fight.FishPresentHp();
        const Fight::FishStep step = Frame(DragStates::FightStop);
        hits += step.hit;
        if (fight.IsFeverTime()) {
            // It opens in the step whose hit brings the stamina to half, and lowers only the upper damage.
            if (!opened) {
                EXPECT_EQ(before, 600);
            }
            EXPECT_FLOAT_EQ(fight.FishMaxDmg(), 100.9f * 0.8f);
            feverSeconds += kFrame;
        }
        opened |= fight.IsFeverTime();
        EXPECT_FALSE(step.feverHit) << "no fever drag without a pull";
    }
    EXPECT_EQ(hits, 10);
    EXPECT_NEAR(feverSeconds, rules.FeverTime, 2 * kFrame);
    EXPECT_FALSE(fight.IsFeverTime());
    EXPECT_FLOAT_EQ(fight.FishMaxDmg(), 100.9f);
}

TEST_F(FightStepsTest, TheFeverZoneLiesUnderTheMarkEdgesIncluded) {
    struct Case {
        float markAngle;
        float centre;
    };
    // The mark turns from -20 to 10 degrees; the zone is 23 degrees of it, centred under it.
    const Case cases[] = {
        {0, 0.11675f}, {-20, 0.11675f + 20 * Fight::kTensionPerDegree}, {10, 0.11675f - 10 * Fight::kTensionPerDegree}};
    rules.FeverStaminaMin = rules.FeverStaminaMax = 1;  // the window opens at the first hit
    rules.FeverTime = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markAngle);
        fight.PlaceFeverZone(c.markAngle);
        Start(kEndless);
        EXPECT_FALSE(fight.InFeverZone(c.centre)) << "closed until the player has seen the fever";
        Frame(DragStates::Fight);
        ASSERT_TRUE(reel.feverShown);
        EXPECT_NEAR(fight.FeverMin(), c.centre - Fight::kFeverHalfWidth, 1e-6f);
        EXPECT_NEAR(fight.FeverMax(), c.centre + Fight::kFeverHalfWidth, 1e-6f);
        EXPECT_NEAR((fight.FeverMax() - fight.FeverMin()) / Fight::kTensionPerDegree, 23, 0.01f);
        for (const auto& [tension, inside] : {std::pair{fight.FeverMin(), true},
                                              {fight.FeverMax(), true},
                                              {std::nextafter(fight.FeverMin(), 0.0f), false},
                                              {std::nextafter(fight.FeverMax(), 1.0f), false},
                                              {c.centre, true}}) {
            EXPECT_EQ(fight.InFeverZone(tension), inside) << tension;
        }
    }
    for (int draw = 0; draw < 20; ++draw) {
        fight.PlaceFeverZone();
        EXPECT_GE(fight.MarkAngle(), Fight::kMarkMinAngle);
        EXPECT_LE(fight.MarkAngle(), Fight::kMarkMaxAngle);
    }
}

TEST_F(FightStepsTest, AHeldFeverDragIsJudgedOnWhatTheGaugeShowedAndSpeedsTheHits) {
    fight.SetGear({.FishMinDmg = 100, .FishMaxDmg = 100, .DmgTime = 0.1f, .FeverDmgTime = 0.05f});
    rules.FeverStaminaMin = rules.FeverStaminaMax = 1;
    rules.FeverTime = 100;
    Start(kEndless);  // at half tension, inside the zone of an unturned mark
    std::vector<std::pair<int, bool>> hits;
    std::vector<int> beats;
    for (int frame = 0; frame < 16; ++frame) {
        const Fight::FishStep step = Frame(DragStates::Fight);
        if (step.hit) hits.emplace_back(frame, step.feverHit);
        if (frame == 0) {
            ASSERT_TRUE(reel.feverShown);
            EXPECT_FALSE(fight.IsFeverDragOn()) << "the fever was not shown yet";
        } else {
            EXPECT_TRUE(fight.IsFeverDragOn());
            EXPECT_TRUE(reel.inZone);
            if (reel.beat) beats.push_back(frame);
        }
    }
    // The beat comes at once in the zone and then once in each interval.
    ASSERT_EQ(beats.size(), 2u);
    EXPECT_EQ(beats[0], 1);
    EXPECT_NEAR(beats[1] - beats[0], Fight::kBeatInterval / kFrame, 1);
    // The hit after the drag began keeps the ordinary interval; from then on they come at the drag's pace.
    ASSERT_GE(hits.size(), 3u);
    EXPECT_EQ(hits[0], std::pair(0, false));
    EXPECT_NEAR(hits[1].first, 6, 1);
    EXPECT_TRUE(hits[1].second);
    EXPECT_NEAR(hits[2].first - hits[1].first, 3, 1);
    // The gauge climbs out of the zone; the drag is judged on what it showed, a frame behind.
    while (fight.ShownTension() <= fight.FeverMax()) {
        Frame(DragStates::Fight);
        ASSERT_TRUE(fight.IsFeverDragOn());
    }
    EXPECT_FALSE(reel.inZone);
    Frame(DragStates::Fight);
    EXPECT_FALSE(fight.IsFeverDragOn());
    // A release judges the drag off at once.
    Frame(DragStates::FightStop);
    EXPECT_FALSE(fight.IsFeverDragOn());
}

TEST_F(FightStepsTest, ReleasesInTheFightTurnTheHoldSetsAndRestEndsTheFight) {
    fight.OnRelease(false);
    EXPECT_EQ(fight.Gauge().m_PatternDicIndex, 0) << "a release before the line is held changes nothing";
    fight.OnRelease(true);
    fight.OnRelease(true);
    EXPECT_EQ(fight.Gauge().m_PatternDicIndex, 2);
    rules.FeverStaminaMin = rules.FeverStaminaMax = 1;
    Start(kEndless);
    EXPECT_TRUE(fight.IsUnderWay());
    fight.StepFish(kFrame);
    ASSERT_TRUE(fight.IsFeverTime());
    fight.ResetControls();
    EXPECT_EQ(fight.Gauge().m_PatternDicIndex, 0);
    EXPECT_FALSE(fight.IsUnderWay());
    // A fever left open by a fight that is over does not show on the next pull.
    EXPECT_FALSE(fight.OnReel(kFrame).feverShown);
}

}  // namespace
