#include <functional>

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentError.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameChanges.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/mesh/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/paint/UIAtlas.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemorySource.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

template <class... Words>
std::string Pack(Words... words) {
    return (std::string(reinterpret_cast<const char*>(&words), sizeof words) + ...);
}

/// A red triangle five units ahead, above the eye, on one joint that the clip "Dive" moves below the eye.
std::string TriangleModel(std::string_view shader = "Unlit", int vertexCount = 3) {
    const std::string data = Pack(-1.f, .5f, -5.f, 1.f, .5f, -5.f, 0.f, 2.f, -5.f, 1.f, 0.f, -2.f, 0.f);
    std::string json = fmt::format(R"({{"asset":{{"version":"2.0"}},"scenes":[{{"nodes":[0,1]}}],
        "nodes":[{{"name":"Body","mesh":0,"skin":0}},{{"name":"Spine"}}],"skins":[{{"joints":[1]}}],
        "meshes":[{{"primitives":[{{"attributes":{{"POSITION":0}},"material":0}}]}}],
        "materials":[{{"extras":{{"shader":"{}","color":"#FF0000"}}}}],
        "animations":[{{"name":"Dive","samplers":[{{"input":1,"output":2}}],
                       "channels":[{{"sampler":0,"target":{{"node":1,"path":"translation"}}}}]}}],
        "buffers":[{{"byteLength":52}}],"bufferViews":[{{"buffer":0,"byteLength":52}}],
        "accessors":[{{"bufferView":0,"componentType":5126,"count":{},"type":"VEC3"}},
                     {{"bufferView":0,"byteOffset":36,"componentType":5126,"count":1,"type":"SCALAR"}},
                     {{"bufferView":0,"byteOffset":40,"componentType":5126,"count":1,"type":"VEC3"}}]}})",
                                   shader, vertexCount);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks =
        Pack<uint32_t>(json.size()) + "JSON" + json + Pack<uint32_t>(data.size()) + Pack('B', 'I', 'N', '\0') + data;
    return "glTF" + Pack<uint32_t, uint32_t>(2, chunks.size() + 12) + chunks;
}

class Drawing : public EngineFixture {
protected:
    Ref<SceneObject> Load(const std::string& file, std::string content) {
        source->files[file] = std::move(content);
        return library.Instantiate(file, scene.Root());
    }
    Camera& AddCamera() {
        auto& camera = scene.CreateObject("Camera").AddComponent<Camera>();
        camera.Background = {0, 0, 1};
        return camera;
    }
    Pixel PixelAt(Vec2 point) {
        const Image image = engine.Screenshot();
        return image.At(point.x, image.Height() - 1 - static_cast<int>(point.y));
    }
    void Cover(const Texture& texture, std::optional<PixelRect> clip = {}, bool isGreyscale = false) {
        Show(texture, Screen::Instance().Size(), clip, isGreyscale);
    }
    /// Draws the texture from the bottom left of the screen, `size` pixels large.
    void Show(const Texture& texture, Vec2 size, std::optional<PixelRect> clip = {}, bool isGreyscale = false) {
        engine.Drawing.Assign([&texture, size, clip, isGreyscale](Canvas& canvas) {
            const Pixel white(255);
            const CanvasVertex quad[] = {{{0, 0}, {0, 1}, white},
                                         {{size.x, 0}, {1, 1}, white},
                                         {size, {1, 0}, white},
                                         {{0, size.y}, {0, 0}, white}};
            canvas.Draw({quad, &texture, clip, isGreyscale});
        });
    }

    static constexpr Vec2 kAbove{270, 640};
    static constexpr Vec2 kBelow{270, 320};
    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
    AssetLibrary library{source};
};

TEST_F(Drawing, CanvasShowsTexturesUprightClippedAndUpdated) {
    AddCamera();
    Texture texture(Image({8, 8}, kRed));
    Cover(texture);
    EXPECT_EQ(PixelAt(kAbove), kRed);

    texture.Update({0, 0}, Image({8, 4}, kGreen));
    EXPECT_EQ(PixelAt(kAbove), kGreen);
    EXPECT_EQ(PixelAt(kBelow), kRed);

    Cover(texture, PixelRect{{0, 0}, {540, 480}}, true);
    EXPECT_EQ(PixelAt(kAbove), kBlue);
    EXPECT_EQ(PixelAt(kBelow), Pixel(76, 76, 76, 255));
    EXPECT_EQ(engine.LastCost().drawCalls, 1);

    const Image shot = engine.Screenshot();
    EXPECT_EQ(Image::Decode(shot.EncodePng())->At(270, 100), kBlue);
}

// The device holds a texture's pixels once it has them; later changes travel on their own and still show.
TEST_F(Drawing, ATextureKeepsDrawingOnceTheDeviceHasItsPixels) {
    AddCamera();
    Texture texture(Image({8, 8}, kRed));
    Cover(texture);
    EXPECT_EQ(PixelAt(kAbove), kRed);
    EXPECT_FALSE(texture.HasChanges());
    EXPECT_EQ(PixelAt(kAbove), kRed);

    texture.Update({-4, 4}, Image({12, 8}, kGreen));
    EXPECT_EQ(PixelAt(kBelow), kGreen);
    EXPECT_EQ(PixelAt(kAbove), kRed);

    texture.Replace(Image({2, 3}, kGreen));
    EXPECT_EQ(PixelAt(kAbove), kGreen);

    // A cleared texture shows what is behind it, but for the parts given to it since.
    texture.Clear({16, 16});
    texture.Update({0, 0}, Image({16, 8}, kRed));
    EXPECT_EQ(PixelAt(kAbove), kRed);
    EXPECT_EQ(PixelAt(kBelow), kBlue);
}

// A decoded picture that has not been drawn for a while leaves the device, and is decoded again when it is drawn.
TEST_F(Drawing, APictureLeftUndrawnLeavesTheDeviceAndComesBack) {
    AddCamera();
    const std::shared_ptr<Texture> picture = Texture::Decode(Image({4, 4}, kGreen).EncodePng());
    Texture other(Image({4, 4}, kRed));
    Cover(*picture);
    EXPECT_EQ(PixelAt(kAbove), kGreen);
    EXPECT_FALSE(picture->HasChanges());

    Cover(other);
    EXPECT_EQ(PixelAt(kAbove), kRed);
    StepSeconds(2);
    EXPECT_EQ(PixelAt(kAbove), kRed);
    EXPECT_FALSE(picture->HasChanges());
    StepSeconds(2);
    EXPECT_EQ(PixelAt(kAbove), kRed);
    EXPECT_TRUE(picture->HasChanges());
    EXPECT_FALSE(other.HasChanges());
    EXPECT_EQ(PixelAt(kAbove), kRed);

    Cover(*picture);
    EXPECT_EQ(PixelAt(kAbove), kGreen);
    EXPECT_FALSE(picture->HasChanges());
}

// A picture is never shown larger than the screen, so an SVG larger than it both ways is drawn at the screen's size;
// layouts still measure it by its own size, and one that fits either way, or a PNG, is drawn as it is.
TEST_F(Drawing, AnSvgLargerThanTheScreenIsDrawnAtItsSize) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">)"
                            R"(<rect width="400" height="200" fill="#FF0000"/></svg>)";
    const Bytes png = Image({40, 40}, kGreen).EncodePng();
    struct Case {
        ByteView bytes;
        glm::ivec2 most;
        glm::ivec2 size;
        glm::ivec2 natural;
    };
    const Case cases[] = {
        {AsBytes(svg), {100, 100}, {200, 100}, {400, 200}},
        {AsBytes(svg), {500, 100}, {400, 200}, {400, 200}},
        {AsBytes(svg), {0, 0}, {400, 200}, {400, 200}},
        {png, {10, 10}, {40, 40}, {40, 40}},
    };
    for (const Case& each : cases) {
        const std::shared_ptr<Texture> texture = Texture::Decode(each.bytes, 1, each.most);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Size(), each.size) << each.most.x << "x" << each.most.y;
        EXPECT_EQ(texture->NaturalSize(), each.natural) << each.most.x << "x" << each.most.y;
    }
    AddCamera();
    const std::shared_ptr<Texture> shrunk = Texture::Decode(AsBytes(svg), 1, {100, 100});
    Cover(*shrunk);
    EXPECT_EQ(PixelAt(kAbove), Pixel(255, 0, 0, 255));
}

// Shown smaller than it is, a texture with levels mixes its stripes; a level left out would draw it black.
TEST_F(Drawing, ATextureShownSmallerMixesItsLevels) {
    AddCamera();
    Image stripes({1080, 1920});
    for (int y = 0; y < stripes.Height(); ++y) {
        for (int x = 0; x < stripes.Width(); ++x) stripes.At(x, y) = x % 2 ? kRed : kGreen;
    }
    Texture texture(std::move(stripes));
    texture.HasMipmaps = true;
    Cover(texture);
    const Pixel mixed = PixelAt(kAbove);
    EXPECT_NEAR(mixed.r, 128, 8);
    EXPECT_NEAR(mixed.g, 128, 8);
    EXPECT_EQ(mixed.b, 0);
}

// A picture drawn much smaller than it is reads its smallest levels: the average of the whole, again after the
// picture changes. An odd size must still give every level, or nothing would show.
TEST_F(Drawing, AShrunkPictureShowsItsAverage) {
    AddCamera();
    // Red but for the right quarter: its middle alone would read red.
    Image picture({64, 64}, kRed);
    picture.Paste(Image({16, 64}, kBlue), {48, 0});
    Texture texture(std::move(picture));
    texture.HasMipmaps = true;
    Show(texture, Vec2(1));
    const Pixel shown = PixelAt({0, 0});
    EXPECT_NEAR(shown.r, 191, 2);
    EXPECT_EQ(shown.g, 0);
    EXPECT_NEAR(shown.b, 64, 2);

    texture.Update({0, 0}, Image({64, 64}, kGreen));
    EXPECT_EQ(PixelAt({0, 0}), kGreen);

    Texture odd(Image({63, 45}, kGreen));
    odd.HasMipmaps = true;
    Show(odd, Vec2(1));
    EXPECT_EQ(PixelAt({0, 0}), kGreen);
}

TEST_F(Drawing, AModelBendsWithItsClipOnScreenAndInATexture) {
    Camera& camera = AddCamera();
    const auto model = Load("Fish.glb", TriangleModel());
    EXPECT_EQ(PixelAt(kAbove), kRed);
    EXPECT_EQ(PixelAt(kBelow), kBlue);

    model->GetComponent<AnimationPlayer>()->Pose("Dive", 1);
    EXPECT_EQ(PixelAt(kAbove), kBlue);
    EXPECT_EQ(PixelAt(kBelow), kRed);

    camera.SetTargetSize({180, 320});
    Cover(*camera.TargetTexture());
    EXPECT_EQ(PixelAt(kAbove), kBlue);
    EXPECT_EQ(PixelAt(kBelow), kRed);

    model->SetLayer(Layer::Preview);
    EXPECT_EQ(PixelAt(kBelow), kBlue);
}

/// Draws `texture` upright over the rectangle from `from` to `to`, as the cover of what lies beneath if `isCover`.
void DrawRect(Canvas& canvas, Vec2 from, Vec2 to, const Texture& texture, bool isCover = false) {
    const Pixel white(255);
    const CanvasVertex quad[] = {
        {from, {0, 1}, white}, {{to.x, from.y}, {1, 1}, white}, {to, {1, 0}, white}, {{from.x, to.y}, {0, 0}, white}};
    canvas.Draw({quad, &texture, {}, false, isCover});
}

/// The most that any channel of any pixel differs by.
int Difference(const Image& one, const Image& other) {
    int most = 0;
    for (size_t i = 0; i < one.Pixels().size(); ++i) {
        const glm::ivec4 apart = glm::abs(glm::ivec4(one.Pixels()[i]) - glm::ivec4(other.Pixels()[i]));
        most = std::max({most, apart.r, apart.g, apart.b, apart.a});
    }
    return most;
}

// A picture stays on the device for as long as frames show it, drawn in them or kept beneath a cover, and leaves it
// once none does; drawn again, it is decoded anew. The bottom half is green pixels that decode again to red, so it
// shows when it was let go of. The top half is a sprite too large for the atlas, which has a texture of its own that
// comes back from the picture cache looking as it did.
TEST_F(Drawing, APictureStaysOnTheDeviceWhileShownAndComesBackWhenShownAgain) {
    AddCamera();
    const SpriteArt glow{.source = ToBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600">
        <rect width="600" height="300" fill="#00FF00"/><rect y="300" width="600" height="300" fill="#FF0000"/></svg>)"),
                         .size = {600, 600}};
    const std::shared_ptr<const Texture> own = UIAtlas::Instance().Picture(glow, 1).texture;
    ASSERT_TRUE(own);
    const std::shared_ptr<Texture> marked = Texture::Decoded(Image({4, 4}, kGreen), Image({4, 4}, kRed).EncodePng(), 1);
    Texture dim(Image({1, 1}, Pixel(0, 0, 0, 128)));
    Texture other(Image({4, 4}, kBlue));
    enum class Shown { Both, BeneathACover, Other } shown = Shown::Both;
    engine.Drawing.Assign([&](Canvas& canvas) {
        if (shown == Shown::Other) return DrawRect(canvas, {0, 0}, {540, 960}, other);
        DrawRect(canvas, {0, 0}, {540, 480}, *marked);
        DrawRect(canvas, {0, 480}, {540, 960}, *own);
        if (shown == Shown::BeneathACover) DrawRect(canvas, {0, 0}, {540, 960}, dim, true);
    });
    engine.SetDrawsEveryFrame(true);
    const Vec2 ownGreen = kAbove + Vec2(0, 160);
    const Vec2 ownRed = kAbove - Vec2(0, 80);
    const auto expectShown = [&](Pixel below) {
        EXPECT_EQ(PixelAt(kBelow), below);
        EXPECT_EQ(PixelAt(ownGreen), kGreen);
        EXPECT_EQ(PixelAt(ownRed), kRed);
    };
    expectShown(kGreen);
    StepSeconds(5);
    expectShown(kGreen);

    shown = Shown::BeneathACover;
    Step(2);
    const int kept = engine.LastCost().drawCalls;
    const Image covered = engine.Screenshot();
    int most = 0;
    for (int frame = 0; frame * FrameClock::kNominalFrame < 5; ++frame) {
        Step();
        most = std::max(most, engine.LastCost().drawCalls);
    }
    EXPECT_EQ(most, kept);
    EXPECT_EQ(Difference(covered, engine.Screenshot()), 0);

    shown = Shown::Other;
    StepSeconds(5);
    EXPECT_TRUE(marked->HasChanges());
    EXPECT_TRUE(own->HasChanges());
    shown = Shown::Both;
    expectShown(kRed);
    EXPECT_FALSE(own->HasChanges());
}

// A window keeps the scene and the interface in layers of their own and draws again only the one that changed: the
// picture is the one that drawing the frame whole makes, but for rounding.
TEST_F(Drawing, AFrameDrawnInKeptLayersLooksAsOneDrawnWhole) {
    AddCamera();
    const auto model = Load("Fish.glb", TriangleModel("Lit"));
    const Pixel halfGreen(0, 96, 0, 128);
    Texture texture(Image({8, 8}, halfGreen));
    Cover(texture);
    engine.SetDrawsOnlyChanges(true);
    engine.Screenshot();
    model->GetComponent<AnimationPlayer>()->Pose("Dive", 1);
    const Image sceneChanged = engine.Screenshot();
    texture.Update({0, 0}, Image({8, 4}, Pixel(64, 0, 0, 64)));
    const Image interfaceChanged = engine.Screenshot();

    engine.SetDrawsOnlyChanges(false);
    EXPECT_LE(Difference(interfaceChanged, engine.Screenshot()), 1);
    texture.Update({0, 0}, Image({8, 4}, halfGreen));
    EXPECT_LE(Difference(sceneChanged, engine.Screenshot()), 1);
    EXPECT_GT(Difference(sceneChanged, interfaceChanged), 32);
}

// A frame in which both change is drawn whole, straight, as off screen; the layers are drawn again in the next frame
// that changes less, and the picture stays the same.
TEST_F(Drawing, AFrameThatChangesThroughoutIsDrawnStraightAndTheLayersCatchUp) {
    AddCamera();
    const auto model = Load("Fish.glb", TriangleModel("Lit"));
    const Pixel halfGreen(0, 96, 0, 128);
    const Image red({8, 4}, Pixel(64, 0, 0, 64));
    const Image blue({8, 4}, Pixel(0, 0, 64, 64));
    Texture texture(Image({8, 8}, halfGreen));
    Cover(texture);
    engine.SetDrawsOnlyChanges(true);
    engine.Screenshot();
    model->GetComponent<AnimationPlayer>()->Pose("Dive", 1);
    texture.Update({0, 0}, red);
    const Image straight = engine.Screenshot();
    texture.Update({0, 0}, blue);
    const Image caughtUp = engine.Screenshot();

    engine.SetDrawsOnlyChanges(false);
    EXPECT_LE(Difference(caughtUp, engine.Screenshot()), 1);
    texture.Update({0, 0}, red);
    EXPECT_EQ(Difference(straight, engine.Screenshot()), 0);
    EXPECT_GT(Difference(straight, caughtUp), 32);
}

// When only a mesh moved, a window draws the scene again within its pixels alone, with the water as the last whole
// drawing had it: the frame is the one that drawing it whole at that time makes, pixel for pixel. At the water's beat
// the water's pixels are drawn again too, at the time of the frame, and what moved only where the water is not.
TEST_F(Drawing, ASceneDrawnAgainWhereAMeshMovedLooksAsOneDrawnWholeAtTheTimeItHolds) {
    AddCamera();
    const auto water = Load("Water.glb", TriangleModel("Water"));
    water->SetLocalScale({2, 2, 1});
    water->SetPosition({0, -1.5f, 0});
    Material& waves = *water->GetComponentInChildren<Renderer>()->SharedMaterial();
    waves.SetColor("farColor", Color{1, 0, 0});
    waves.SetFloat("farDistance", 100);
    waves.SetFloat("glitter", 0.5f);
    waves.SetFloat("drift", 1);
    const auto fish = Load("Fish.glb", TriangleModel("Lit"));
    fish->SetLocalScale({0.2f, 0.2f, 0.5f});
    Texture clear(Image({1, 1}, Pixel(0)));
    Cover(clear);
    engine.SetDrawsOnlyChanges(true);
    const auto drawnWhole = [&] {
        engine.SetDrawsOnlyChanges(false);
        engine.Screenshot();
        engine.SetDrawsOnlyChanges(true);
        return engine.Screenshot();
    };
    const Vec3 moved{0.05f, 0, 0};
    fish->SetPosition(moved);
    const Image whole = drawnWhole();
    fish->SetPosition({0, 0, 0});
    drawnWhole();
    Step();
    fish->SetPosition(moved);
    const Image inPart = engine.Screenshot();
    EXPECT_EQ(Difference(whole, inPart), 0);

    // Below the water, where a piece of its own leaves the water out.
    StepSeconds(1 / FrameChanges::kShaderRate);
    fish->SetPosition({0, -1, 0});
    const Image atBeat = engine.Screenshot();
    EXPECT_GT(Difference(atBeat, inPart), 0);
    EXPECT_EQ(Difference(atBeat, drawnWhole()), 0);
}

// A large opaque panel keeps the scene from the pixels beneath it, which it paints over; the scene still shows all
// round it, over what the frame before drew there. Beneath a popup's dim the kept picture is drawn again once the panel
// has gone, and a window's kept layer of the scene stays whole.
TEST_F(Drawing, TheSceneIsLeftUndrawnOnlyBeneathALargeOpaquePanel) {
    AddCamera();
    Load("Fish.glb", TriangleModel());
    Texture green(Image({1, 1}, kGreen));
    Texture clear(Image({1, 1}, Pixel(0)));
    enum class Over { Nothing, Panel, Everything } over = Over::Everything;
    bool isCovered = false;
    engine.Drawing.Assign([&](Canvas& canvas) {
        const auto draw = [&canvas](Vec2 from, Vec2 to, const Texture& texture, bool isCover = false) {
            DrawRect(canvas, from, to, texture, isCover);
        };
        if (isCovered) draw({0, 0}, {540, 960}, clear, true);
        if (over == Over::Everything) draw({0, 0}, {540, 960}, green);
        if (over != Over::Panel) return;
        draw({100, 200}, {440, 760}, green);
        canvas.Hide({100, 200}, {440, 760});
    });
    const Vec2 around[] = {{50, 480}, {490, 480}, {270, 100}, {270, 900}};
    const Vec2 peak{270, 790};
    const auto expectPanel = [&](const char* what) {
        over = Over::Panel;
        const Image shot = engine.Screenshot();
        const auto at = [&shot](Vec2 point) { return shot.At(point.x, shot.Height() - 1 - static_cast<int>(point.y)); };
        EXPECT_EQ(at(kAbove), kGreen) << what;
        EXPECT_EQ(at(peak), kRed) << what;
        for (const Vec2 point : around) EXPECT_EQ(at(point), kBlue) << what << " at " << point.x << ", " << point.y;
    };

    EXPECT_EQ(PixelAt(kBelow), kGreen);
    expectPanel("drawn whole");
    isCovered = true;
    expectPanel("beneath a cover");
    over = Over::Nothing;
    EXPECT_EQ(PixelAt(kAbove), kRed);
    isCovered = false;
    engine.SetDrawsOnlyChanges(true);
    expectPanel("in a window");
    over = Over::Nothing;
    EXPECT_EQ(PixelAt(kAbove), kRed);
}

// Beneath a cover, such as a popup's dim, the scene and the canvas are kept as one picture: a frame draws only what
// lies over it until anything beneath changes, and looks as a frame drawn whole does, in a window too.
TEST_F(Drawing, WhatACoverHidesIsKeptAsOnePictureUntilItChanges) {
    AddCamera();
    const auto model = Load("Fish.glb", TriangleModel());
    Texture under(Image({8, 8}, kGreen));
    Texture dim(Image({1, 1}, Pixel(0, 0, 0, 128)));
    Texture over(Image({1, 1}, kRed));
    bool covers = true;
    engine.Drawing.Assign([&](Canvas& canvas) {
        const auto draw = [&canvas](Vec2 from, Vec2 to, const Texture& texture, bool isCover = false) {
            DrawRect(canvas, from, to, texture, isCover);
        };
        draw({0, 0}, {540, 480}, under);
        draw({0, 0}, {540, 960}, dim, covers);
        draw({200, 0}, {340, 960}, over);
    });
    engine.SetDrawsEveryFrame(true);
    constexpr int kWhole = 4;
    constexpr int kOverKept = 3;
    Step();
    EXPECT_EQ(engine.LastCost().drawCalls, kWhole);
    Step();
    EXPECT_EQ(engine.LastCost().drawCalls, kOverKept);

    const Image kept = engine.Screenshot();
    EXPECT_EQ(engine.LastCost().drawCalls, kOverKept);
    covers = false;
    EXPECT_EQ(Difference(kept, engine.Screenshot()), 0);
    covers = true;
    Step();

    const std::function<void()> beneath[] = {
        [&] {
            under.Update({0, 0}, Image({8, 4}, kBlue));
        },
        [&] { model->GetComponent<AnimationPlayer>()->Pose("Dive", 1); },
    };
    for (const auto& change : beneath) {
        change();
        Step();
        EXPECT_EQ(engine.LastCost().drawCalls, kWhole);
        Step();
        EXPECT_EQ(engine.LastCost().drawCalls, kOverKept);
    }
    over.Update({0, 0}, Image({1, 1}, kGreen));
    Step();
    EXPECT_EQ(engine.LastCost().drawCalls, kOverKept);
    const Image changed = engine.Screenshot();
    covers = false;
    EXPECT_EQ(Difference(changed, engine.Screenshot()), 0);
    EXPECT_GT(Difference(changed, kept), 32);

    // Once the cover is gone, a window draws its own layers again.
    covers = true;
    engine.SetDrawsOnlyChanges(true);
    Step();
    under.Update({0, 0}, Image({8, 8}, kGreen));
    covers = false;
    const Image uncovered = engine.Screenshot();
    engine.SetDrawsOnlyChanges(false);
    EXPECT_LE(Difference(uncovered, engine.Screenshot()), 1);
}

// Between frames the engine has the driver compile the states that a scene is drawn in, in a surface of the
// renderer's own: what a window keeps, and the frames drawn whole or over a kept picture after it, stay as they were.
TEST_F(Drawing, PreparingTheSceneBetweenFramesChangesNoPixel) {
    AddCamera();
    Load("Fish.glb", TriangleModel("Lit"));
    Texture green(Image({1, 1}, kGreen));
    Texture dim(Image({1, 1}, Pixel(0, 0, 0, 128)));
    bool covers = false;
    engine.Drawing.Assign([&](Canvas& canvas) {
        DrawRect(canvas, {0, 0}, {540, 300}, green);
        canvas.Hide({0, 0}, {540, 300});
        if (covers) DrawRect(canvas, {0, 0}, {540, 960}, dim, true);
    });
    const auto wholeAndCovered = [&] {
        covers = false;
        Image whole = engine.Screenshot();
        covers = true;
        Image covered = engine.Screenshot();
        covers = false;
        return std::pair(std::move(whole), std::move(covered));
    };
    const auto [whole, covered] = wholeAndCovered();
    engine.SetDrawsOnlyChanges(true);
    const Image kept = engine.Screenshot();

    Step(10);
    EXPECT_EQ(Difference(kept, engine.Screenshot()), 0);
    engine.SetDrawsOnlyChanges(false);
    const auto [wholeAfter, coveredAfter] = wholeAndCovered();
    EXPECT_EQ(Difference(whole, wholeAfter), 0);
    EXPECT_EQ(Difference(covered, coveredAfter), 0);
    EXPECT_GT(Difference(whole, covered), 32);
}

// The window shows the frame in its middle, each pixel as the frame has it, however the frame's blending rounded.
TEST_F(Drawing, TheWindowShowsTheFramePixelForPixelInItsMiddle) {
    // The hidden window is a pixel large, so it shows the middle one of a frame three pixels wide.
    Window window(Window::Visibility::Hidden, "");
    window.MakeCurrent();
    GlRenderer renderer;
    DrawList list;
    list.background = {0, 0, 1};
    const Pixel halfRed(255, 64, 0, 128);
    list.canvasVertices = {
        {{1, 1}, {0, 0}, halfRed}, {{2, 1}, {1, 0}, halfRed}, {{2, 2}, {1, 1}, halfRed}, {{1, 2}, {0, 1}, halfRed}};
    list.canvas.emplace_back(QuadPass{.vertexCount = 4});
    renderer.Draw(list, {3, 3});
    const Pixel framed = renderer.ReadFrame().At(1, 1);
    renderer.Present(window.Size());

    Pixel shown;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);
    EXPECT_EQ(glm::ivec3(shown.r, shown.g, shown.b), glm::ivec3(framed.r, framed.g, framed.b));
    EXPECT_NEAR(framed.r, 128, 1);
    EXPECT_NEAR(framed.b, 127, 1);
}

// A popup that comes over the frame drawn last takes that frame as the picture beneath its dim rather than drawing the
// scene and the canvas again, and so does a second popup over the first: the picture is the one drawn whole, and in a
// window the one its layers make.
TEST_F(Drawing, APopupOverTheLastFrameTakesItAsThePictureBeneath) {
    AddCamera();
    const auto model = Load("Fish.glb", TriangleModel("Lit"));
    Texture under(Image({8, 8}, Pixel(0, 96, 0, 128)));
    Texture dim(Image({1, 1}, Pixel(0, 0, 0, 128)));
    Texture popup(Image({1, 1}, kRed));
    int popups = 0;
    bool covers = true;
    engine.Drawing.Assign([&](Canvas& canvas) {
        const auto draw = [&canvas](Vec2 from, Vec2 to, const Texture& texture, bool isCover = false) {
            DrawRect(canvas, from, to, texture, isCover);
        };
        draw({0, 0}, {540, 480}, under);
        for (int count = 0; count < popups; ++count) {
            draw({0, 0}, {540, 960}, dim, covers);
            draw({100.f + 50 * count, 100}, {300.f + 50 * count, 700}, popup);
        }
    });
    engine.SetDrawsEveryFrame(true);
    for (const bool isWindow : {false, true}) {
        engine.SetDrawsOnlyChanges(isWindow);
        popups = 0;
        Step();
        for (popups = 1; popups <= 2; ++popups) {
            Step();
            // The picture beneath, the dim and the popup, where drawing it again would draw the triangle too.
            EXPECT_EQ(engine.LastCost().drawCalls, 3) << popups;
            const Image taken = engine.Screenshot();
            covers = false;
            EXPECT_LE(Difference(taken, engine.Screenshot()), isWindow ? 1 : 0) << popups;
            covers = true;
        }
        // Closing the second popup draws what lies beneath the first again.
        popups = 1;
        Step();
        EXPECT_EQ(engine.LastCost().drawCalls, 4);
    }
}

// A clip that holds under a cover, as the rod's idle sway does, waits beneath a popup's dim, so that the picture kept
// beneath it lasts, and goes on from where it stood once the popup is gone.
TEST_F(Drawing, AClipThatHoldsUnderACoverWaitsBeneathAPopup) {
    AddCamera();
    const auto model = Load("Fish.glb", TriangleModel());
    AnimationPlayer& player = *model->GetComponent<AnimationPlayer>();
    player.Play("Dive");
    Texture dim(Image({1, 1}, Pixel(0, 0, 0, 128)));
    bool covers = false;
    engine.Drawing.Assign([&](Canvas& canvas) {
        if (!covers) return;
        DrawRect(canvas, {0, 0}, {540, 960}, dim, true);
    });
    engine.SetDrawsEveryFrame(true);
    for (const bool holds : {false, true}) {
        player.HoldsUnderCover = holds;
        covers = true;
        Step();
        const float covered = player.ClipTime();
        Step();
        Step();
        EXPECT_EQ(player.ClipTime() == covered, holds);
        covers = false;
        Step();
        Step();
        EXPECT_GT(player.ClipTime(), covered);
    }
}

TEST_F(Drawing, EveryShaderDraws) {
    AddCamera();
    for (const std::string shader : {"Lit", "Water", "Sky", "Silhouette"}) {
        const auto model = Load(shader + ".glb", TriangleModel(shader));
        EXPECT_GT(PixelAt(kAbove).r, 128) << shader;
        model->Destroy();
    }
}

TEST_F(Drawing, ABrokenModelIsAContentError) {
    EXPECT_THROW(Load("Cut.glb", TriangleModel().substr(0, 90)), ContentError);
    EXPECT_THROW(Load("Overrun.glb", TriangleModel("Lit", 30)), ContentError);
    EXPECT_THROW(Load("Unknown.glb", TriangleModel("Velvet")), ContentError);
}

TEST_F(Drawing, LinesAndParticlesShowWhereTheCameraSeesThem) {
    const Camera& camera = AddCamera();
    const auto effect = Load("Effect.xml", R"(<Object>
        <ParticleSystem position="0 1 5" burst="3" speed="0" size="1" lifetime="1" colors="#00FF00"/>
        <LineRenderer width="8" color="#FF0000"/></Object>)");
    const Vec3 ends[] = {camera.ScreenToWorldPoint({0, kBelow.y, 2}), camera.ScreenToWorldPoint({540, kBelow.y, 9})};
    effect->GetComponentInChildren<LineRenderer>()->SetPositions(ends);
    Step();
    EXPECT_EQ(PixelAt(kBelow), kRed);
    EXPECT_EQ(PixelAt(camera.WorldToScreenPoint({0, 1, 5})), kGreen);

    StepSeconds(1.1f);
    EXPECT_FALSE(effect->GetComponentInChildren<ParticleSystem>()->IsPlaying());
}

}  // namespace
