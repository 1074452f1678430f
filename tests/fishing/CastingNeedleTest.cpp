/*
 * Drives the casting needle by hand-picked time steps and checks its swing, its turns and the
 * grade of an angle. Angles are in degrees and wrap at 360.
 */
#include <gtest/gtest.h>

#include "fishing/controls/CastingNeedle.h"

namespace {

TEST(CastingNeedleTest, SwingsToTheNegativeSideFirstAndTurnsAtItsUnevenLimits) {
    CastingNeedle needle;
    // At 100 degrees a second, 0.1 s takes the needle from 0 down to 350.
    float angle = needle.Step(0, 0.1f);
    EXPECT_FLOAT_EQ(angle, 350);
    angle = needle.Step(angle, 0.4f);  // past 317.5: stops at 317 and turns
    EXPECT_FLOAT_EQ(angle, 317);
    EXPECT_EQ(needle.Direction(), 1);
    angle = needle.Step(angle, 0.9f);  // 317 + 90 = 47, past 43.5
    EXPECT_FLOAT_EQ(angle, 43);
    EXPECT_EQ(needle.Direction(), -1);
    // Turning puts the needle on 43, but 43.4 is still short of the 43.5 limit and stays.
    EXPECT_FLOAT_EQ(needle.Step(43.4f, 0), 43.4f);
}

TEST(CastingNeedleTest, GradesByDistanceFromTheCentre) {
    const struct {
        float angle;
        bool booster;
        EResultCasting grade;
    } cases[] = {
        {0, false, EResultCasting::PERFECT},   {3, false, EResultCasting::PERFECT},
        {357, false, EResultCasting::PERFECT}, {3.5f, false, EResultCasting::GREAT},
        {346, false, EResultCasting::GREAT},   {14.5f, false, EResultCasting::NICE},
        {317, false, EResultCasting::NICE},    {40, true, EResultCasting::PERFECT},
    };
    // Both sides of 0 grade alike: 357 is 3 degrees away, 346 is 14.
    for (const auto& each : cases) {
        EXPECT_EQ(CastingNeedle::Grade(each.angle, each.booster), each.grade) << each.angle;
    }
}

}  // namespace
