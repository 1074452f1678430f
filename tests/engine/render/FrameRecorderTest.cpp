#include "engine/render/FrameRecorder.h"
#include "tests/support/EngineFixture.h"

namespace {

using FrameRecorderTest = EngineFixture;

struct Area {
    glm::vec2 min;
    glm::vec2 max;
};

// Sliced bars come in pieces whose inner edges fall within pixels: only the rows that they cover whole, from an edge
// of the screen, are spared.
TEST_F(FrameRecorderTest, TheCamerasAreKeptOnlyFromTheRowsThatBarsAcrossTheScreenHideWhole) {
    const glm::ivec2 screen{540, 960};
    struct Case {
        const char* what;
        std::vector<Area> hidden;
        std::optional<PixelRect> seen;
    };
    const Case cases[] = {
        {"nothing hidden", {}, std::nullopt},
        {"a bottom bar in three pieces",
         {{{0, 0}, {2.25f, 100.5f}}, {{2.25f, 0}, {537.75f, 100.5f}}, {{537.75f, 0}, {540, 100.5f}}},
         PixelRect{{0, 100}, {540, 960}}},
        {"a top bar in three rows",
         {{{0, 958.2f}, {540, 960}}, {{0, 871.6f}, {540, 958.2f}}, {{0, 870.4f}, {540, 871.6f}}},
         PixelRect{{0, 0}, {540, 871}}},
        {"a bar short of the width", {{{0, 0}, {539, 100}}}, std::nullopt},
        {"a bar off the edge", {{{0, 10}, {540, 100}}}, std::nullopt},
        {"bars over everything", {{{0, 0}, {540, 500}}, {{0, 400}, {540, 960}}}, PixelRect{{0, 960}, {540, 960}}},
    };
    for (const Case& each : cases) {
        FrameRecorder recorder;
        recorder.RecordCameras();
        for (const Area& area : each.hidden) recorder.Hide(area.min, area.max);
        recorder.SpareHidden(screen);
        EXPECT_EQ(recorder.List().seen, each.seen) << each.what;
    }
}

// Within what the bars leave, the largest opaque area spares the cameras too, in the whole pixels it covers; one too
// small to pay for drawing the scene in pieces around it spares nothing.
TEST_F(FrameRecorderTest, TheLargestOpaqueAreaLeftSparesTheCamerasWhenItIsLargeEnough) {
    const glm::ivec2 screen{540, 960};
    struct Case {
        const char* what;
        std::vector<Area> hidden;
        std::optional<PixelRect> spared;
    };
    const Case cases[] = {
        {"a panel", {{{20.5f, 100.25f}, {519.5f, 850}}}, PixelRect{{21, 101}, {519, 850}}},
        {"a sliced panel's middle row",
         {{{20, 300}, {44, 700}}, {{44, 300}, {496, 700}}, {{496, 300}, {520, 700}}},
         PixelRect{{20, 300}, {520, 700}}},
        {"a card", {{{100, 100}, {300, 300}}}, std::nullopt},
        {"a panel partly beneath the bottom bar",
         {{{0, 0}, {540, 100}}, {{20, 50}, {520, 800}}},
         PixelRect{{20, 100}, {520, 800}}},
        {"the larger of two panels",
         {{{20, 50}, {520, 400}}, {{20, 450}, {520, 900}}},
         PixelRect{{20, 450}, {520, 900}}},
    };
    for (const Case& each : cases) {
        FrameRecorder recorder;
        recorder.RecordCameras();
        for (const Area& area : each.hidden) recorder.Hide(area.min, area.max);
        recorder.SpareHidden(screen);
        EXPECT_EQ(recorder.List().spared, each.spared) << each.what;
    }
}

}  // namespace
