#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/paint/UIAtlas.h"

namespace {

SpriteArt Rectangle(glm::ivec2 size) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}"><rect width="{0}" height="{1}"/></svg>)",
        size.x, size.y);
    return {.source = Bytes(text.begin(), text.end()), .size = size};
}

/// An SVG of one colour, decoded as the content's pictures are.
std::shared_ptr<Texture> Plain(glm::ivec2 size, std::string_view colour) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="{2}"/></svg>)",
        size.x, size.y, colour);
    return Texture::Decode(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

/// The pixels of a region with the rim that it keeps round it.
PixelRect Rimmed(const UIAtlas::Region& region, glm::vec2 side) {
    const glm::ivec2 min(std::lround(region.uv.min.x * side.x) - 1, std::lround(region.uv.max.y * side.y) - 1);
    const glm::ivec2 max(std::lround(region.uv.max.x * side.x) + 1, std::lround(region.uv.min.y * side.y) + 1);
    return {min, max};
}

class UIAtlasTest : public testing::Test {
protected:
    /// What the atlas holds so far, as the graphics device would.
    const Image& Pixels() {
        const Texture& texture = atlas.GetTexture();
        if (texture.TakeClear() || pixels.Size() != texture.Size()) pixels = Image(texture.Size());
        for (const Texture::Upload& upload : texture.TakeUploads()) pixels.Paste(upload.pixels, upload.corner);
        return pixels;
    }

    World world;
    UIAtlas& atlas = UIAtlas::Instance();
    Image pixels;
};

}  // namespace

// Pictures of mixed heights that fill most of the texture all find a place, none over another, and the texture
// grows by one side at a time once it is full; a very large one stays out of it. It starts as large as a game's
// screens come to need, so that a game draws its pictures into it only once.
TEST_F(UIAtlasTest, PicturesOfMixedHeightsPackCloselyAndTheTextureGrowsOneSideAtATime) {
    EXPECT_EQ(atlas.GetTexture().Size(), glm::ivec2(2048, 1024));
    std::vector<SpriteArt> arts;
    for (int index = 0, area = 0; area < 2048 * 1024 * 6 / 10; ++index) {
        arts.push_back(Rectangle({40 + index * 37 % 200, 12 + index * 53 % 260}));
        area += (arts.back().size.x + 2) * (arts.back().size.y + 2);
    }
    std::vector<PixelRect> placed;
    for (const SpriteArt& art : arts) {
        const PixelRect rect = Rimmed(atlas.Picture(art, 1), atlas.GetTexture().Size());
        ASSERT_EQ(rect.Size(), glm::ivec2(art.size) + 2);
        EXPECT_EQ(rect.Intersection({.max = atlas.GetTexture().Size()}), rect);
        for (const PixelRect& other : placed) ASSERT_TRUE(rect.Intersection(other).IsEmpty());
        placed.push_back(rect);
    }
    EXPECT_FALSE(atlas.IsFull());

    // A picture larger than a quarter of the largest side takes none of the room, in a texture of its own.
    const SpriteArt huge = Rectangle({600, 600});
    const UIAtlas::Region& own = atlas.Picture(huge, 1);
    ASSERT_TRUE(own.texture);
    EXPECT_EQ(own.texture->Size(), glm::ivec2(600, 600));
    EXPECT_EQ(own.uv, UIRect({0, 1}, {1, 0}));
    EXPECT_TRUE(own.isOpaque);
    EXPECT_FALSE(atlas.IsFull());

    const SpriteArt large = Rectangle({500, 500});
    for (int step = 0; step < 8 && !atlas.IsFull(); ++step) atlas.Picture(large, 1 - 0.01f * step);
    EXPECT_TRUE(atlas.IsFull());
    const int generation = atlas.Generation();
    atlas.MakeRoom();
    EXPECT_EQ(atlas.GetTexture().Size(), glm::ivec2(2048, 2048));
    EXPECT_FALSE(atlas.IsFull());
    EXPECT_NE(atlas.Generation(), generation);
    atlas.MakeRoom();
    EXPECT_EQ(atlas.GetTexture().Size(), glm::ivec2(2048, 2048));
}

// A sliced picture tells which of its nine pieces are opaque, from the bottom left, counting the pixels just across
// their inner edges: a round corner or a hole keeps its piece from hiding what it covers.
TEST_F(UIAtlasTest, ASlicedPictureTellsWhichOfItsPiecesAreOpaque) {
    struct Case {
        const char* what;
        const char* path;
        uint16_t pieces;
    };
    const Case cases[] = {
        {"round below", "M0 0V21A9 9 0 0 0 9 30H21A9 9 0 0 0 30 21V0Z", 0b111'111'010},
        {"a frame", "M0 0H30V30H0Z M12 12H18V18H12Z", 0b111'101'111},
    };
    // The atlas knows a picture by its place in memory.
    std::vector<SpriteArt> arts;
    for (const Case& each : cases) {
        const std::string text = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"><path d="{}" fill="#FFF" fill-rule="evenodd"/></svg>)",
            each.path);
        arts.push_back({.source = Bytes(text.begin(), text.end()), .size = {30, 30}, .slice = Insets{10, 10, 10, 10}});
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& each = cases[i];
        const UIAtlas::Region& region = atlas.Picture(arts[i], 1);
        EXPECT_FALSE(region.isOpaque) << each.what;
        EXPECT_EQ(region.opaquePieces, each.pieces) << each.what;
    }
}

// Small pictures decoded from an SVG are drawn into the atlas at the size that they are shown, each within a rim of its
// own edge, so that filtering them never takes in a neighbour; the texture no longer keeps its pixels in memory, but
// has them again when it is drawn on its own after all. What is shown large, or is not an SVG, stays a texture of its
// own.
TEST_F(UIAtlasTest, SmallPicturesFromAnSvgAreDrawnIntoTheAtlasWithARimOfTheirOwnEdge) {
    const float largest = UIAtlas::kLargestTexture * Screen::Instance().Scale();
    const std::shared_ptr<Texture> red = Plain({192, 96}, "#FF0000");
    const std::shared_ptr<Texture> blue = Plain({64, 64}, "#0000FF");
    const UIAtlas::Region* redRegion = atlas.Picture(red, {48, 24});
    const UIAtlas::Region* blueRegion = atlas.Picture(blue, {40, 40});
    ASSERT_TRUE(redRegion && blueRegion);
    EXPECT_EQ(atlas.Picture(red, {48, 24}), redRegion);
    EXPECT_NE(atlas.Picture(red, {96, 48}), redRegion);

    const Image& atlasPixels = Pixels();
    const auto expectRimmed = [&](const UIAtlas::Region& region, glm::ivec2 size, Pixel colour) {
        const PixelRect rimmed = Rimmed(region, atlasPixels.Size());
        ASSERT_EQ(rimmed.Size(), size + 2);
        for (int y = rimmed.min.y; y < rimmed.max.y; ++y) {
            for (int x = rimmed.min.x; x < rimmed.max.x; ++x) ASSERT_EQ(atlasPixels.At(x, y), colour) << x << ", " << y;
        }
    };
    expectRimmed(*redRegion, {48, 24}, Pixel(255, 0, 0, 255));
    expectRimmed(*blueRegion, {40, 40}, Pixel(0, 0, 255, 255));
    EXPECT_TRUE(redRegion->isOpaque);

    const std::vector<Texture::Upload> own = red->TakeUploads();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.front().pixels.Size(), glm::ivec2(192, 96));

    struct Case {
        const char* what;
        std::shared_ptr<Texture> texture;
        glm::vec2 pixels;
    };
    const Case ownTextures[] = {
        {"shown large", Plain({64, 64}, "#00FF00"), {largest + 1, 8}},
        {"from pixels", std::make_shared<Texture>(Image({8, 8}, Pixel(255))), {8, 8}},
        {"drawn into by a camera", Texture::RenderTarget({64, 64}), {64, 64}},
    };
    for (const Case& each : ownTextures) EXPECT_EQ(atlas.Picture(each.texture, each.pixels), nullptr) << each.what;
}

// A PNG is shrunk to the size that it is shown, as the smaller levels of a texture are made, but kept at its own size
// where it is shown larger, as filtering enlarges it on the screen.
TEST_F(UIAtlasTest, APngIsShrunkToTheSizeItIsShownButNeverEnlarged) {
    Image halves({64, 32}, Pixel(255, 0, 0, 255));
    for (int y = 0; y < 32; ++y) {
        for (int x = 32; x < 64; ++x) halves.At(x, y) = Pixel(0, 0, 255, 255);
    }
    const std::shared_ptr<Texture> texture = Texture::Decode(halves.EncodePng());
    const UIAtlas::Region* small = atlas.Picture(texture, {16, 8});
    ASSERT_TRUE(small);
    const PixelRect smallRect = Rimmed(*small, atlas.GetTexture().Size());
    EXPECT_EQ(smallRect.Size(), glm::ivec2(18, 10));
    const Image& atlasPixels = Pixels();
    EXPECT_EQ(atlasPixels.At(smallRect.min.x + 1, smallRect.min.y + 1), Pixel(255, 0, 0, 255));
    EXPECT_EQ(atlasPixels.At(smallRect.max.x - 2, smallRect.min.y + 1), Pixel(0, 0, 255, 255));

    const UIAtlas::Region* large = atlas.Picture(texture, {100, 50});
    ASSERT_TRUE(large);
    EXPECT_EQ(Rimmed(*large, atlas.GetTexture().Size()).Size(), glm::ivec2(66, 34));
}

// A texture at the address of a packed one that is gone gets a place of its own rather than the other's picture; a
// pointer that shares another owner stands in for the allocator handing the address out again.
TEST_F(UIAtlasTest, ATextureAtTheAddressOfOneThatIsGoneGetsAPlaceOfItsOwn) {
    const std::shared_ptr<Texture> texture = Plain({32, 32}, "#FF0000");
    const auto at = [&](const std::shared_ptr<void>& owner) {
        const UIAtlas::Region* region = atlas.Picture(std::shared_ptr<const Texture>(owner, texture.get()), {32, 32});
        return region ? region->uv : UIRect();
    };
    auto gone = std::make_shared<int>();
    const UIRect goneUv = at(gone);
    EXPECT_EQ(at(gone), goneUv);
    gone.reset();
    const auto next = std::make_shared<int>();
    const UIRect nextUv = at(next);
    EXPECT_NE(nextUv, goneUv);
    EXPECT_NE(nextUv, UIRect());
    EXPECT_EQ(at(next), nextUv);
}
