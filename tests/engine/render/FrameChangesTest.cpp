#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/FrameChanges.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/Material.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};
constexpr double kFrame = 1.0 / 60;

/// A frame of one quad over a scene of one mesh, seen from the origin, which each case moves or changes.
class FrameChangesTest : public testing::Test {
protected:
    FrameChangesTest() {
        mesh.Vertices = {{.position{-1, -1, 0}}, {.position{1, -1, 0}}, {.position{1, 1, 0}}, {.position{-1, 1, 0}}};
        mesh.AddQuad(0, 1, 2, 3);
        mesh.Commit();
        quad = {{{0, 0}, {0, 1}, Pixel(255)},
                {{50, 0}, {1, 1}, Pixel(255)},
                {{50, 50}, {1, 0}, Pixel(255)},
                {{0, 50}, {0, 0}, Pixel(255)}};
    }

    /// The list of the frame at `time`, with the mesh `ahead` units in front of the eye, moved `aside`.
    DrawList Frame(double time, float aside = 0, const Material* look = nullptr) {
        DrawList list;
        list.time = time;
        MeshPass pass{{glm::perspective(1.f, 540.f / 960.f, 0.1f, 100.f), Vec3(0)}};
        pass.draws.push_back({&mesh,
                              mesh.Parts.front(),
                              look ? look : &solid,
                              glm::translate(Mat4(1), {aside, 0, -kAhead}),
                              {},
                              Color{}});
        list.cameras.push_back(std::move(pass));
        list.canvasVertices.assign(quad.begin(), quad.end());
        list.canvas.emplace_back(QuadPass{0, 4, &picture});
        return list;
    }
    /// How far aside the mesh moves `pixels` on the screen.
    static float Aside(float pixels) { return pixels / (kScreen.x / 2.f) * kAhead * std::tan(0.5f) * 540.f / 960.f; }

    static constexpr float kAhead = 10;
    Mesh mesh;
    Material solid;
    Texture picture{Image({4, 4}, Pixel(255))};
    std::vector<CanvasVertex> quad;
    FrameChanges changes;
};

using Parts = std::pair<bool, bool>;
Parts Of(FrameChanges::Parts parts) { return {parts.scene, parts.interface}; }

TEST_F(FrameChangesTest, AFrameLikeTheLastChangesNothingAndAChangeToTheInterfaceLeavesTheScene) {
    picture.TakeUploads();
    EXPECT_EQ(Of(changes.Compare(Frame(0), kScreen)), Parts(true, true));
    EXPECT_EQ(Of(changes.Compare(Frame(kFrame), kScreen)), Parts(false, false));

    quad[2].position.x += 1;
    EXPECT_EQ(Of(changes.Compare(Frame(2 * kFrame), kScreen)), Parts(false, true));
    picture.Update({0, 0}, Image({1, 1}, Pixel(0)));
    EXPECT_EQ(Of(changes.Compare(Frame(3 * kFrame), kScreen)), Parts(false, true));
    picture.TakeUploads();
    EXPECT_EQ(Of(changes.Compare(Frame(4 * kFrame), kScreen)), Parts(false, false));

    solid.SetColor("color", Color{1, 0, 0});
    EXPECT_EQ(Of(changes.Compare(Frame(5 * kFrame), kScreen)), Parts(true, false));
    EXPECT_EQ(Of(changes.Compare(Frame(6 * kFrame), kScreen)), Parts(false, false));
    EXPECT_EQ(Of(changes.Compare(Frame(7 * kFrame), {540, 900})), Parts(true, false));
    changes.Forget();
    EXPECT_EQ(Of(changes.Compare(Frame(8 * kFrame), {540, 900})), Parts(true, true));
}

// As in a fight: the scene changes whole and the interface with it, so the frame is drawn straight, and the layers are
// drawn whole again as soon as a frame changes only some of it.
TEST_F(FrameChangesTest, AFrameThatChangesThroughoutIsDrawnStraightAndTheLayersFollowWhenLessChanges) {
    picture.TakeUploads();
    const auto compare = [&](double time) {
        const FrameChanges::Parts parts = changes.Compare(Frame(time), kScreen);
        return std::tuple(parts.scene, parts.interface, parts.isAllNew);
    };
    using All = std::tuple<bool, bool, bool>;
    // A picture that is lost comes back as layers.
    EXPECT_EQ(compare(0), All(true, true, false));

    solid.SetColor("color", Color{1, 0, 0});
    quad[2].position.x += 1;
    EXPECT_EQ(compare(kFrame), All(true, true, true));
    EXPECT_EQ(compare(2 * kFrame), All(false, false, false)) << "the frame drawn straight still shows it";
    solid.SetColor("color", Color{0, 1, 0});
    quad[2].position.x += 1;
    EXPECT_EQ(compare(3 * kFrame), All(true, true, true));

    // Only the interface changes, but the scene's layer is behind.
    quad[2].position.x += 1;
    EXPECT_EQ(compare(4 * kFrame), All(true, true, false));
    quad[2].position.x += 1;
    EXPECT_EQ(compare(5 * kFrame), All(false, true, false));

    // Nor is a change to the scene alone.
    solid.SetColor("color", Color{0, 0, 1});
    EXPECT_EQ(compare(6 * kFrame), All(true, false, false));
}

// An atlas gains parts as pictures are first drawn: what was drawn from it before is not drawn again for that, but is
// for a change that smoothing reads, and for any change to a picture with levels, which mix all of it.
TEST_F(FrameChangesTest, NewPartsOfAnAtlasLeaveWhatWasDrawnFromItAlone) {
    struct Case {
        glm::ivec2 corner;
        bool hasLevels;
        bool changes;
    };
    const Case cases[] = {
        {{33, 0}, false, false},
        {{32, 40}, false, true},
        {{0, 0}, false, true},
        {{48, 48}, true, true},
    };
    for (const Case& each : cases) {
        // The quad shows the left half.
        Texture atlas(Image({64, 64}, Pixel(255)));
        atlas.HasMipmaps = each.hasLevels;
        atlas.TakeUploads();
        const auto frame = [&](double time) {
            DrawList list = Frame(time);
            for (CanvasVertex& corner : list.canvasVertices) corner.uv.x *= 0.5f;
            list.canvas = {QuadPass{0, 4, &atlas}};
            return list;
        };
        changes.Forget();
        changes.Compare(frame(0), kScreen);
        atlas.Update(each.corner, Image({8, 8}, Pixel(0)));
        EXPECT_EQ(changes.Compare(frame(kFrame), kScreen).interface, each.changes)
            << each.corner.x << "," << each.corner.y;
    }
}

// Slow drift is drawn once it adds up to more than the slack since the scene was last drawn; under a finger, at once.
TEST_F(FrameChangesTest, TheSceneIsDrawnAgainOnceWhatMovesHasMovedAPixel) {
    picture.TakeUploads();
    changes.Compare(Frame(0), kScreen);
    const float step = Aside(FrameChanges::kMostDrift * 0.6f);
    EXPECT_FALSE(changes.Compare(Frame(kFrame, step), kScreen).scene);
    EXPECT_TRUE(changes.Compare(Frame(2 * kFrame, 2 * step), kScreen).scene);
    EXPECT_FALSE(changes.Compare(Frame(3 * kFrame, 3 * step), kScreen).scene);
    EXPECT_TRUE(changes.Compare(Frame(4 * kFrame, 3.1f * step), kScreen, true).scene);
    EXPECT_FALSE(changes.Compare(Frame(5 * kFrame, 3.1f * step), kScreen, true).scene);
}

// Water drifts with the time alone, and a line is built anew in every frame: both are drawn at the shaders' beat.
TEST_F(FrameChangesTest, WhatMovesInPlaceIsDrawnAtTheShadersBeat) {
    picture.TakeUploads();
    const Material water(Shader::Water);
    const auto beats = [&](const auto& frame) {
        changes.Forget();
        int drawn = 0;
        for (int count = 0; count <= 60; ++count) drawn += changes.Compare(frame(count * kFrame), kScreen).scene;
        return drawn;
    };
    EXPECT_NEAR(beats([&](double time) { return Frame(time, 0, &water); }), FrameChanges::kShaderRate, 1);
    EXPECT_EQ(beats([&](double time) { return Frame(time); }), 1);
    EXPECT_NEAR(beats([&](double time) {
                    mesh.Commit();
                    return Frame(time);
                }),
                FrameChanges::kShaderRate, 1);
}

// While the water drifts, a slow sway waits for its beat and is drawn with it, so that nothing is drawn between two
// beats; what moves faster, or under a finger, is drawn at once.
TEST_F(FrameChangesTest, ASlowDriftWhileTheWaterDriftsWaitsForItsBeat) {
    picture.TakeUploads();
    Material water(Shader::Water);
    water.SetFloat("drift", 1);
    constexpr double kBeat = 1 / FrameChanges::kShaderRate;
    struct Case {
        const char* what;
        float pixels;
        bool isLively;
        bool isDrawnAtOnce;
    };
    const Case cases[] = {
        {"a slow sway", (FrameChanges::kMostDrift + FrameChanges::kMostDelayed) / 2, false, false},
        {"a fast move", FrameChanges::kMostDelayed * 1.5f, false, true},
        {"a slow sway under a finger", (FrameChanges::kMostDrift + FrameChanges::kMostDelayed) / 2, true, true},
    };
    for (const Case& each : cases) {
        const auto frame = [&](double time, float aside, const Material* look) {
            DrawList list = Frame(time, aside);
            MeshPass& pass = list.cameras.front();
            pass.draws.insert(pass.draws.begin(), pass.draws.front());
            pass.draws.front().material = look;
            pass.draws.front().toWorld = glm::translate(Mat4(1), {0, -5, -50});
            return list;
        };
        for (const Material* look : {&water, &solid}) {
            const bool drifts = look == &water;
            changes.Forget();
            const double start = 10;
            changes.Compare(frame(start, 0, look), kScreen, each.isLively);
            const float aside = Aside(each.pixels);
            const FrameChanges::Parts moved =
                changes.Compare(frame(start + kFrame, aside, look), kScreen, each.isLively);
            EXPECT_EQ(moved.scene, each.isDrawnAtOnce || !drifts) << each.what << (drifts ? "" : " on still water");
            if (moved.scene) continue;
            EXPECT_FALSE(changes.Compare(frame(start + 2 * kFrame, aside, look), kScreen).scene) << each.what;
            // At the beat the sway is drawn within its pixels, with the water's.
            const FrameChanges::Parts beat = changes.Compare(frame(start + kBeat, aside, look), kScreen);
            ASSERT_TRUE(beat.scene) << each.what;
            ASSERT_TRUE(beat.sceneWithin.has_value()) << each.what;
            EXPECT_EQ(beat.sceneTime, start + kBeat) << each.what;
            EXPECT_GE(beat.sceneWithin->size(), 2) << each.what;
            EXPECT_FALSE(changes.Compare(frame(start + kBeat + kFrame, aside, look), kScreen).scene) << each.what;
        }
    }
}

// When only some meshes moved, the scene is drawn again within the pixels that they covered and now cover, as the
// cameras saw it and at the time of its last whole drawing, so that the rest of its layer matches; at the water's beat
// the water's pixels are drawn too, at the time of the frame. Anything else draws it whole.
TEST_F(FrameChangesTest, WhatMovedIsDrawnAgainWithinItsPixelsAsTheLastDrawingSawIt) {
    picture.TakeUploads();
    Material water(Shader::Water);
    water.SetFloat("drift", 1);
    const float waves = water.GetFloat("waveHeight");
    const Mat4 view = glm::perspective(1.f, 540.f / 960.f, 0.1f, 100.f);
    // The pixels, counted from the bottom, of a quad placed by `toWorld` and raised and lowered by `rise`.
    const auto pixelsOf = [&](const Mat4& toWorld, float rise = 0) {
        glm::vec2 min(kScreen);
        glm::vec2 max(0);
        for (const Vec3 corner : {Vec3(-1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0), Vec3(1, -1, 0)}) {
            for (const float lift : {-rise, rise}) {
                const Vec4 clipped = view * (toWorld * Vec4(corner, 1) + Vec4(0, lift, 0, 0));
                const glm::vec2 pixel = (glm::vec2(clipped) / clipped.w * 0.5f + 0.5f) * glm::vec2(kScreen);
                min = glm::min(min, pixel);
                max = glm::max(max, pixel);
            }
        }
        return std::pair(min, max);
    };
    const auto fishAt = [](float aside) { return glm::translate(Mat4(1), {aside, 0, -kAhead}); };
    const auto waterAt = [](float aside) { return glm::translate(Mat4(1), {aside, -5, -50}); };
    struct Case {
        const char* what;
        double time;
        float pixels;
        float turned;
        float waterAside;
        bool looksOtherwise;
        bool isInPart;
    };
    constexpr double kBeat = 1 / FrameChanges::kShaderRate;
    const Case cases[] = {
        {"moved alone", kFrame, 4, 0, 0, false, true},
        {"moved far", kFrame, 60, 0, 0, false, true},
        {"moved with the camera turned by a hair", kFrame, 4, 1e-6f, 0, false, true},
        {"moved at the water's beat", kBeat, 4, 0, 0, false, true},
        {"moved with the water", kFrame, 4, 0, 1, false, true},
        {"moved with the camera turned", kFrame, 4, 1e-3f, 0, false, false},
        {"moved and changed", kFrame, 4, 0, 0, true, false},
    };
    for (const Case& each : cases) {
        solid.SetColor("color", Color{1, 1, 1});
        const auto frame = [&](double time, float aside, float turned, float waterAside) {
            DrawList list = Frame(time, aside);
            MeshPass& pass = list.cameras.front();
            pass.view.viewProjection = glm::rotate(view, turned, {0, 1, 0});
            pass.draws.insert(pass.draws.begin(), pass.draws.front());
            pass.draws.front().material = &water;
            pass.draws.front().toWorld = waterAt(waterAside);
            return list;
        };
        changes.Forget();
        const double start = 10;
        changes.Compare(frame(start, 0, 0, 0), kScreen);
        if (each.looksOtherwise) solid.SetColor("color", Color{1, 0, 0});
        const float aside = Aside(each.pixels);
        const double now = start + each.time;
        const FrameChanges::Parts parts = changes.Compare(frame(now, aside, each.turned, each.waterAside), kScreen);
        ASSERT_TRUE(parts.scene) << each.what;
        ASSERT_EQ(parts.sceneWithin.has_value(), each.isInPart) << each.what;
        if (!each.isInPart) {
            EXPECT_EQ(parts.sceneTime, now) << each.what;
            continue;
        }
        const bool isBeat = each.time == kBeat;
        EXPECT_EQ(parts.sceneTime, isBeat ? now : start) << each.what;
        ASSERT_EQ(parts.sceneViews.size(), 1) << each.what;
        EXPECT_EQ(parts.sceneViews.front().viewProjection, view) << each.what;

        // Every pixel of what changed is within a piece, the pieces share none, and little else is drawn.
        std::vector<std::pair<glm::vec2, glm::vec2>> changed = {pixelsOf(fishAt(0)), pixelsOf(fishAt(aside))};
        if (isBeat || each.waterAside != 0) {
            changed.push_back(pixelsOf(waterAt(0), waves));
            changed.push_back(pixelsOf(waterAt(each.waterAside), waves));
        }
        const std::vector<PixelRect>& pieces = *parts.sceneWithin;
        const auto covers = [&](glm::ivec2 pixel) {
            return std::ranges::count_if(pieces, [&](const PixelRect& piece) {
                return !PixelRect{pixel, pixel + 1}.Intersection(piece).IsEmpty();
            });
        };
        int outside = 0;
        int twice = 0;
        for (const auto& [min, max] : changed) {
            for (int y = static_cast<int>(min.y); y < static_cast<int>(std::ceil(max.y)); ++y) {
                for (int x = static_cast<int>(min.x); x < static_cast<int>(std::ceil(max.x)); ++x) {
                    outside += covers({x, y}) == 0;
                    twice += covers({x, y}) > 1;
                }
            }
        }
        EXPECT_EQ(outside, 0) << each.what;
        EXPECT_EQ(twice, 0) << each.what;
        float changedArea = 0;
        for (const auto& [min, max] : changed) changedArea += (max.x - min.x + 6) * (max.y - min.y + 6);
        float drawnArea = 0;
        for (const PixelRect& piece : pieces) drawnArea += static_cast<float>(piece.Size().x) * piece.Size().y;
        EXPECT_LE(drawnArea, changedArea) << each.what;

        // The layer now shows the quad where it is: standing still, it asks for nothing more.
        EXPECT_FALSE(changes.Compare(frame(now + kFrame, aside, each.turned, each.waterAside), kScreen).scene)
            << each.what;
    }
}

// Beneath a cover the water's drift is held, and a move of more than the slack is not; a screenshot holds nothing.
TEST_F(FrameChangesTest, ThePictureBeneathACoverHoldsWhatMovesInPlace) {
    using enum FrameChanges::Beneath;
    picture.TakeUploads();
    const Material water(Shader::Water);
    const auto covered = [&](double time, float aside = 0) {
        DrawList list = Frame(time, aside, &water);
        list.cover = 0;
        return list;
    };
    EXPECT_EQ(changes.CompareBeneath(Frame(0, 0, &water), kScreen), Changed);
    EXPECT_EQ(changes.CompareBeneath(covered(0), kScreen), Changed);
    EXPECT_EQ(changes.CompareBeneath(covered(1), kScreen), Kept);
    EXPECT_EQ(changes.CompareBeneath(covered(2), kScreen, false), Changed);
    EXPECT_EQ(changes.CompareBeneath(covered(2), kScreen, false), Kept);
    EXPECT_EQ(changes.CompareBeneath(covered(3, Aside(FrameChanges::kMostDrift * 0.6f)), kScreen), Kept);
    EXPECT_EQ(changes.CompareBeneath(covered(4, Aside(FrameChanges::kMostDrift * 1.2f)), kScreen), Changed);
    // The layers were left undrawn meanwhile.
    EXPECT_EQ(Of(changes.Compare(covered(5), kScreen)), Parts(true, true));
}

// A cover that comes over the frame drawn last, in a window's layers or drawn whole, finds its picture in that frame,
// and so does a second cover over the first. Closing the second leaves nothing that shows what lies beneath it.
TEST_F(FrameChangesTest, ACoverOverTheFrameDrawnLastTakesItAsThePictureBeneath) {
    using enum FrameChanges::Beneath;
    picture.TakeUploads();
    Texture dim(Image({1, 1}, Pixel(0, 0, 0, 128)));
    dim.TakeUploads();
    const auto covered = [&](DrawList list, int covers) {
        for (int count = 0; count < covers; ++count) {
            list.cover = list.canvas.size();
            list.canvas.emplace_back(QuadPass{0, 4, &dim});
            list.canvas.emplace_back(QuadPass{0, 4, &picture});
        }
        return list;
    };
    changes.Compare(Frame(0), kScreen);
    EXPECT_EQ(changes.CompareBeneath(covered(Frame(kFrame), 1), kScreen), Shown);
    EXPECT_EQ(changes.CompareBeneath(covered(Frame(2 * kFrame), 2), kScreen), Shown);
    EXPECT_EQ(changes.CompareBeneath(covered(Frame(3 * kFrame), 2), kScreen), Kept);
    EXPECT_EQ(changes.CompareBeneath(covered(Frame(4 * kFrame), 1), kScreen), Changed);
    changes.Forget();
    EXPECT_EQ(changes.CompareBeneath(covered(Frame(5 * kFrame), 1), kScreen), Changed);
}

// A picture drawn beneath the cover with the scene left out under an opaque area lasts only while that area stays
// where it was; one taken from a frame drawn whole has no holes, wherever the area goes.
TEST_F(FrameChangesTest, APictureWithTheSceneSparedLastsOnlyWhileTheSameAreaHidesIt) {
    using enum FrameChanges::Beneath;
    picture.TakeUploads();
    const auto covered = [&](double time, std::optional<PixelRect> spared) {
        DrawList list = Frame(time);
        list.cover = list.canvas.size();
        list.canvas.emplace_back(QuadPass{0, 4, &picture});
        list.spared = spared;
        return list;
    };
    const PixelRect panel{.min = {20, 100}, .max = {520, 800}};
    const PixelRect grown{.min = {10, 90}, .max = {530, 810}};
    EXPECT_EQ(changes.CompareBeneath(covered(0, panel), kScreen), Changed);
    EXPECT_EQ(changes.CompareBeneath(covered(kFrame, panel), kScreen), Kept);
    EXPECT_EQ(changes.CompareBeneath(covered(2 * kFrame, grown), kScreen), Changed);
    EXPECT_EQ(changes.CompareBeneath(covered(3 * kFrame, std::nullopt), kScreen), Changed);
    EXPECT_EQ(changes.CompareBeneath(covered(4 * kFrame, panel), kScreen), Kept);

    changes.Forget();
    changes.DrawnWhole(Frame(0), kScreen);
    EXPECT_EQ(changes.CompareBeneath(covered(kFrame, panel), kScreen), Shown);
    EXPECT_EQ(changes.CompareBeneath(covered(2 * kFrame, grown), kScreen), Kept);
}

// What the frame drawn whole shows serves beneath the cover only while the scene is within the slack of it, no
// picture has new pixels and, for a screenshot, the water has not drifted since.
TEST_F(FrameChangesTest, TheFrameDrawnWholeServesBeneathACoverOnlyWhileItShowsWhatLiesThere) {
    const Material water(Shader::Water);
    struct Case {
        const char* what;
        float pixels;
        const Material* look;
        bool holdsDrift;
        bool hasNewPixels;
        FrameChanges::Beneath found;
    };
    const Case cases[] = {
        {"the same", 0, nullptr, true, false, FrameChanges::Beneath::Shown},
        {"moved within the slack", 0.6f, nullptr, true, false, FrameChanges::Beneath::Shown},
        {"moved beyond the slack", 1.2f, nullptr, true, false, FrameChanges::Beneath::Changed},
        {"new pixels", 0, nullptr, true, true, FrameChanges::Beneath::Changed},
        {"drifted water, held", 0, &water, true, false, FrameChanges::Beneath::Shown},
        {"drifted water, exact", 0, &water, false, false, FrameChanges::Beneath::Changed},
        {"still, exact", 0, nullptr, false, false, FrameChanges::Beneath::Shown},
    };
    for (const Case& each : cases) {
        picture.TakeUploads();
        changes.Forget();
        changes.DrawnWhole(Frame(0, 0, each.look), kScreen);
        if (each.hasNewPixels) picture.Update({0, 0}, Image({1, 1}, Pixel(0)));
        DrawList list = Frame(kFrame, Aside(FrameChanges::kMostDrift * each.pixels), each.look);
        list.cover = list.canvas.size();
        list.canvas.emplace_back(QuadPass{0, 4, &picture});
        EXPECT_EQ(changes.CompareBeneath(list, kScreen, each.holdsDrift), each.found) << each.what;
    }
}

}  // namespace
