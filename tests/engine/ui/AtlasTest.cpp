#include <array>

#include <fmt/format.h>

#include "engine/render/Texture.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/paint/UIAtlas.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr int kSide = 300;

SpriteArt Square(std::string_view fill) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="{1}"/></svg>)",
        kSide, fill);
    return {.source = Bytes(svg.begin(), svg.end()), .size = Vec2(kSide)};
}

/// The pixel in the middle of a region, as the texture holds it.
Pixel Middle(const UIAtlas& atlas, const UIAtlas::Region& region) {
    const Texture& texture = atlas.GetTexture();
    const glm::ivec2 at = region.uv.Center() * Vec2(texture.Size());
    return texture.Pixels().At(at.x, at.y);
}

class Atlas : public EngineFixture {};

// Growing keeps each picture where it was drawn, so that nothing is drawn again, and gives room to the one that
// found none.
TEST_F(Atlas, GrowingKeepsWhatIsDrawn) {
    UIAtlas& atlas = UIAtlas::Instance();
    const int firstSide = atlas.GetTexture().Width();
    std::array<SpriteArt, 12> squares;
    for (size_t i = 0; i < squares.size(); ++i) squares[i] = Square(i % 2 ? "#0000ff" : "#ff0000");

    std::vector<UIAtlas::Region> regions;
    for (const SpriteArt& square : squares) {
        if (atlas.IsFull()) break;
        regions.push_back(atlas.Picture(square, 1));
    }
    ASSERT_TRUE(atlas.IsFull());
    const int generation = atlas.Generation();

    atlas.MakeRoom();
    EXPECT_FALSE(atlas.IsFull());
    EXPECT_EQ(atlas.GetTexture().Width(), 2 * firstSide);
    EXPECT_NE(atlas.Generation(), generation);
    // Asked for first, the late one must still not land on those drawn before.
    const UIAtlas::Region late = atlas.Picture(squares[regions.size() - 1], 1);
    EXPECT_NE(late.uv.min, late.uv.max);
    for (size_t i = 0; i + 1 < regions.size(); ++i) {
        const UIAtlas::Region& kept = atlas.Picture(squares[i], 1);
        EXPECT_EQ(kept.uv.min * 2.0f, regions[i].uv.min) << i;
        EXPECT_EQ(Middle(atlas, kept), i % 2 ? Pixel(0, 0, 255, 255) : Pixel(255, 0, 0, 255)) << i;
    }
    EXPECT_FALSE(atlas.IsFull());
}

}  // namespace
