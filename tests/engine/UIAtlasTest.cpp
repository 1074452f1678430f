#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/PixelRect.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/paint/UIAtlas.h"

namespace {

SpriteArt Rectangle(glm::ivec2 size) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}"><rect width="{0}" height="{1}"/></svg>)",
        size.x, size.y);
    return {.source = Bytes(text.begin(), text.end()), .size = size};
}

/// The pixels of a region with the rim that it keeps round it.
PixelRect Rimmed(const UIAtlas::Region& region, glm::vec2 side) {
    const glm::ivec2 min(std::lround(region.uv.min.x * side.x) - 1, std::lround(region.uv.max.y * side.y) - 1);
    const glm::ivec2 max(std::lround(region.uv.max.x * side.x) + 1, std::lround(region.uv.min.y * side.y) + 1);
    return {min, max};
}

class UIAtlasTest : public testing::Test {
protected:
    World world;
    UIAtlas& atlas = UIAtlas::Instance();
};

}  // namespace

// Pictures of mixed heights that fill most of the texture all find a place, none over another, and the texture
// grows by one side at a time once it is full.
TEST_F(UIAtlasTest, PicturesOfMixedHeightsPackCloselyAndTheTextureGrowsOneSideAtATime) {
    std::vector<SpriteArt> arts;
    for (int index = 0, area = 0; area < 1024 * 1024 * 6 / 10; ++index) {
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

    const SpriteArt large = Rectangle({600, 600});
    atlas.Picture(large, 1);
    atlas.Picture(large, 0.99f);
    EXPECT_TRUE(atlas.IsFull());
    const int generation = atlas.Generation();
    atlas.MakeRoom();
    EXPECT_EQ(atlas.GetTexture().Size(), glm::ivec2(2048, 1024));
    EXPECT_FALSE(atlas.IsFull());
    EXPECT_NE(atlas.Generation(), generation);
    atlas.MakeRoom();
    EXPECT_EQ(atlas.GetTexture().Size(), glm::ivec2(2048, 2048));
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
