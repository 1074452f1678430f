#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace {

Bytes Svg(std::string_view root) {
    const std::string text = std::string(root) + R"(<rect width="40" height="20" fill="#FF0000"/></svg>)";
    return Bytes(text.begin(), text.end());
}

}  // namespace

// A scaled picture is drawn at the size its root element declares; one whose size is not a plain whole number of
// pixels is first drawn at its own size to learn it. Both must come out alike.
TEST(ImageTest, ScaledSvgTakesItsSizeFromItsRootElement) {
    struct Case {
        const char* root;
        float scale;
        glm::ivec2 size;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)", 1, {40, 20}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)", 0.5f, {20, 10}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)", 2.5f, {100, 50}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40px" height="20px">)", 2, {80, 40}},
        {R"(<?xml version="1.0"?><svg height="20" xmlns="http://www.w3.org/2000/svg" width="40">)", 0.25f, {10, 5}},
    };
    for (const Case& each : cases) {
        const std::optional<Image> image = Image::Decode(Svg(each.root), each.scale);
        ASSERT_TRUE(image) << each.root;
        EXPECT_EQ(image->Size(), each.size) << each.root << " at " << each.scale;
        EXPECT_EQ(image->At(image->Size().x / 2, image->Size().y / 2), Pixel(255, 0, 0, 255)) << each.root;
    }
}

// Each level of a texture is the one before at half the size: a pixel is the mean of those it covers, a side of one
// stays one, and an odd last row or column is left out.
TEST(ImageTest, HalvedTakesTheMeanOfWhatEachPixelCovers) {
    Image image({5, 1});
    for (int x = 0; x < 5; ++x) image.At(x, 0) = Pixel(40 * x, 255 - 40 * x, 0, 255);
    const Image half = image.Halved();
    ASSERT_EQ(half.Size(), glm::ivec2(2, 1));
    EXPECT_EQ(half.At(0, 0), Pixel(20, 235, 0, 255));
    EXPECT_EQ(half.At(1, 0), Pixel(100, 155, 0, 255));

    Image square({2, 2}, Pixel(0));
    square.At(1, 1) = Pixel(255);
    EXPECT_EQ(square.Halved().At(0, 0), Pixel(64));
    EXPECT_EQ(Image({1, 1}, Pixel(9)).Halved().Size(), glm::ivec2(1, 1));
}

// A picture shrunk to a size that is not a half weighs the pixels that each new one covers in part by the part it
// covers, and is never enlarged.
TEST(ImageTest, ShrunkWeighsWhatEachPixelCoversInPart) {
    Image image({3, 2});
    for (int y = 0; y < 2; ++y) {
        image.At(0, y) = Pixel(255, 0, 0, 255);
        image.At(1, y) = Pixel(0, 255, 0, 255);
        image.At(2, y) = Pixel(0, 0, 255, 255);
    }
    const Image shrunk = image.Shrunk({2, 1});
    ASSERT_EQ(shrunk.Size(), glm::ivec2(2, 1));
    EXPECT_EQ(shrunk.At(0, 0), Pixel(170, 85, 0, 255));
    EXPECT_EQ(shrunk.At(1, 0), Pixel(0, 85, 170, 255));
    EXPECT_EQ(image.Shrunk({1, 1}).At(0, 0), Pixel(85, 85, 85, 255));
    EXPECT_EQ(image.Shrunk({6, 4}).Size(), glm::ivec2(3, 2));
}

// The packer keeps drawn pictures as PNG, which holds straight colour, and the game premultiplies them again on
// decoding: every premultiplied pixel must come back as it was, or the edges of a kept picture would shift.
TEST(ImageTest, PngKeepsEveryPremultipliedPixelExactly) {
    constexpr int kAlphas = 256;
    Image image({kAlphas, kAlphas});
    for (int alpha = 0; alpha < kAlphas; ++alpha) {
        for (int colour = 0; colour < kAlphas; ++colour) {
            const int premultiplied = std::min(colour, alpha);
            image.At(colour, alpha) = Pixel(premultiplied, premultiplied / 2, alpha - premultiplied, alpha);
        }
    }
    const std::optional<Image> decoded = Image::Decode(image.EncodePng());
    ASSERT_TRUE(decoded);
    int changed = 0;
    for (int y = 0; y < kAlphas; ++y) {
        for (int x = 0; x < kAlphas; ++x) changed += decoded->At(x, y) != image.At(x, y);
    }
    EXPECT_EQ(changed, 0);
}
