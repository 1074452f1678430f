/*
 * Checks that `PlaceTint::FromPlace` colours a widget from the chosen column of a place, or else
 * from the fallback.
 */
#include "engine/ui/Widget.h"
#include "refdata/tables/FishRows.h"
#include "tests/support/EngineFixture.h"
#include "views/PlaceTint.h"

namespace {

using PlaceTintTest = EngineFixture;

TEST_F(PlaceTintTest, APlaceColourKeepsTheWidgetsOpacityAndTheFallbackServesForTheRest) {
    CRefPlace place;
    place.TopColor = "3CC16E";
    place.ResultColor1 = "not a colour";
    // Unreadable text and a null place must both end in the fallback #191919, which is 0x19 in
    // each channel.
    const struct {
        const CRefPlace* place;
        const CellText CRefPlace::*column;
        Color expected;
    } cases[] = {
        {&place, &CRefPlace::TopColor, Color::FromBytes(0x3C, 0xC1, 0x6E)},
        {&place, &CRefPlace::ResultColor1, Color::FromBytes(0x19, 0x19, 0x19)},
        {nullptr, &CRefPlace::TopColor, Color::FromBytes(0x19, 0x19, 0x19)},
    };
    for (const auto& each : cases) {
        Widget& widget = scene.CreateObject("Back").AddComponent<Widget>();
        // Half opacity differs from the opaque table colours, so an overwritten alpha would show.
        widget.SetColor(Color(1, 1, 1, 0.5f));
        PlaceTint::FromPlace(widget, each.place, each.column, "#191919");
        const Color expected(each.expected.r, each.expected.g, each.expected.b, 0.5f);
        EXPECT_EQ(widget.GetColor(), expected);
    }
}

}  // namespace
