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

}  // namespace
