#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/paint/UIAtlas.h"
#include "engine/ui/paint/UIPainter.h"
#include "tests/support/EngineFixture.h"

namespace {

/// What each draw call of the painter would draw, and what it says is hidden.
struct Recorder final : Canvas {
    struct Call {
        const Texture* texture;
        size_t vertices;
        bool isCover;
        std::optional<PixelRect> clip;

        bool operator==(const Call&) const = default;
    };

    void Draw(const CanvasBatch& batch) override {
        calls.push_back({batch.texture, batch.quads.size(), batch.isCover, batch.clip});
    }
    void Draw(Renderer&, const Camera&, const std::optional<PixelRect>&, float) override {}
    void Hide(glm::vec2 min, glm::vec2 max) override { hidden.push_back({min, max}); }

    std::vector<Call> calls;
    std::vector<UIRect> hidden;
};

class UIPainterTest : public EngineFixture {
protected:
    /// A quad `left` pixels from the screen's left edge, ten pixels square, from the atlas or from `texture`.
    void Quad(float left, const Texture* texture = nullptr, bool covers = false) {
        Begin(pixels);
        painter.SetTexture(texture);
        painter.SetCovers(covers);
        painter.Quad({{left, 0}, {left + 10, 10}}, {{0, 0}, {1, 1}}, Color{});
    }
    void Begin(const Mat4& localToWorld, float alpha = 1) {
        painter.Begin(localToWorld, alpha, {.max = Screen::Instance().Size()});
    }
    Recorder Submitted() {
        Recorder recorder;
        painter.Submit(recorder);
        return recorder;
    }
    std::vector<Recorder::Call> Calls() { return Submitted().calls; }

    UIPainter painter;
    Texture icon{Image({4, 4}, Pixel(255))};
    /// Local units that are the screen's pixels.
    const Vec2 half = Vec2(Screen::Instance().Size()) / 2.0f;
    const Mat4 pixels = glm::scale(glm::translate(Mat4(1), Vec3(-half / half.y, 0)), Vec3(1 / half.y));
};

// Quads that share no pixel draw alike in either order, so the atlas's join across the icon between them; a quad that
// would land on the icon, or one beneath a cover, keeps its place.
TEST_F(UIPainterTest, ABatchJoinsAnEarlierOneOfItsTextureOnlyPastWhatItDoesNotOverlap) {
    const Texture* atlas = &UIAtlas::Instance().GetTexture();
    struct Case {
        float thirdLeft;
        bool iconCovers;
        std::vector<Recorder::Call> calls;
    };
    const Case cases[] = {
        {40, false, {{atlas, 8, false}, {&icon, 4, false}}},
        {25, false, {{atlas, 4, false}, {&icon, 4, false}, {atlas, 4, false}}},
        {40, true, {{atlas, 4, false}, {&icon, 4, true}, {atlas, 4, false}}},
    };
    for (const Case& each : cases) {
        painter.Clear();
        Quad(0);
        Quad(20, &icon, each.iconCovers);
        Quad(each.thirdLeft);
        EXPECT_EQ(Calls(), each.calls) << each.thirdLeft << (each.iconCovers ? " under a cover" : "");
    }
}

// A clip that cuts nothing of a quad, as a list's clip does of the rows wholly inside it, leaves its pixels as they
// are: the quad joins its unclipped neighbours, while one that the clip cuts keeps the clip and a call of its own.
TEST_F(UIPainterTest, AQuadThatItsClipCutsNothingOfJoinsTheUnclippedOnes) {
    const Texture* atlas = &UIAtlas::Instance().GetTexture();
    const PixelRect list{{0, 0}, {100, 100}};
    struct Case {
        float clippedLeft;
        std::vector<Recorder::Call> calls;
    };
    const Case cases[] = {
        {20, {{atlas, 12, false}}},
        {95, {{atlas, 8, false}, {atlas, 4, false, list}}},
    };
    for (const Case& each : cases) {
        painter.Clear();
        Quad(0);
        painter.Begin(pixels, 1, {Vec2(list.min), Vec2(list.max)});
        painter.Quad({{each.clippedLeft, 20}, {each.clippedLeft + 10, 30}}, {{0, 0}, {1, 1}}, Color{});
        Quad(200);
        EXPECT_EQ(Calls(), each.calls) << each.clippedLeft;
    }
}

// The scene beneath may be left undrawn only where an upright quad from an opaque picture is painted in a solid colour.
TEST_F(UIPainterTest, OnlyAnUprightQuadOfAnOpaquePictureInASolidColourHidesWhatIsBeneath) {
    const UIRect bar{{0, 0}, {540, 100.5f}};
    struct Case {
        const char* what;
        bool isOpaque;
        float alpha;
        float colourAlpha;
        float turn;
        bool hides;
    };
    const Case cases[] = {
        {"solid", true, 1, 1, 0, true},
        {"see-through picture", false, 1, 1, 0, false},
        {"faded widget", true, 0.9f, 1, 0, false},
        {"see-through colour", true, 1, 0.9f, 0, false},
        {"turned", true, 1, 1, 0.3f, false},
    };
    for (const Case& each : cases) {
        painter.Clear();
        Begin(glm::rotate(pixels, each.turn, Vec3(0, 0, 1)), each.alpha);
        painter.SetOpaque(each.isOpaque);
        painter.Quad(bar, {{0, 0}, {1, 1}}, Color{}.WithAlpha(each.colourAlpha));
        const std::vector<UIRect> hidden = Submitted().hidden;
        EXPECT_EQ(hidden.size(), each.hides ? 1u : 0u) << each.what;
        if (each.hides && !hidden.empty()) {
            EXPECT_EQ(hidden.front(), bar) << each.what;
        }
    }
}

}  // namespace
