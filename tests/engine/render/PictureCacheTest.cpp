#include <gtest/gtest.h>

#include "base/files/Files.h"
#include "base/files/TemporaryFolder.h"
#include "engine/render/PictureCache.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 128, 0, 255};

Bytes Square(std::string_view colour) {
    const std::string text = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)") +
                             R"(<rect width="40" height="20" fill=")" + std::string(colour) + R"("/></svg>)";
    return Bytes(text.begin(), text.end());
}

Pixel Middle(const Image& image) { return image.At(image.Width() / 2, image.Height() / 2); }

class PictureCacheTest : public testing::Test {
protected:
    TemporaryFolder folder;
    PictureCache cache{folder.Path() / "pictures"};
};

}  // namespace

// A kept picture is read rather than drawn: one kept under another source's name shows that source's pixels.
TEST_F(PictureCacheTest, AKeptPictureIsReadInsteadOfDrawn) {
    const Bytes red = Square("#FF0000");
    const Bytes green = Square("#008000");
    ASSERT_EQ(Middle(*cache.Decode(red, 0.5f)), kRed);
    ASSERT_TRUE(cache.KeepWaiting());
    ASSERT_TRUE(std::filesystem::exists(cache.FileOf(red, 0.5f)));

    std::filesystem::copy_file(cache.FileOf(red, 0.5f), cache.FileOf(green, 0.5f));
    const std::optional<Image> read = cache.Decode(green, 0.5f);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Size(), glm::ivec2(20, 10));
    EXPECT_EQ(Middle(*read), kRed);
}

// A changed picture, or the same at another scale, is drawn afresh; so is a kept file that is damaged.
TEST_F(PictureCacheTest, AChangedPictureOrADamagedFileIsDrawnAgain) {
    const Bytes red = Square("#FF0000");
    const Bytes green = Square("#008000");
    cache.Decode(red, 1);
    EXPECT_EQ(Middle(*cache.Decode(green, 1)), kGreen);
    EXPECT_EQ(cache.Decode(red, 2)->Size(), glm::ivec2(80, 40));
    while (cache.KeepWaiting()) {
    }

    const std::filesystem::path kept = cache.FileOf(green, 1);
    const Bytes whole = *ReadFile(kept);
    for (const size_t length : {size_t{0}, size_t{6}, whole.size() - 1}) {
        ASSERT_FALSE(WriteFileSafely(kept, ByteView(whole).first(length)));
        const std::optional<Image> image = cache.Decode(green, 1);
        ASSERT_TRUE(image) << length;
        EXPECT_EQ(Middle(*image), kGreen) << length;
        ASSERT_TRUE(cache.KeepWaiting());
        EXPECT_EQ(ReadFile(kept), whole) << "the damaged file is replaced, from " << length << " bytes";
    }
}

// A drawn picture waits in memory, where it is found again, until it is written, oldest first; what still waits when
// the cache ends is written then.
TEST_F(PictureCacheTest, ADrawnPictureWaitsInMemoryUntilItIsWritten) {
    const Bytes red = Square("#FF0000");
    const Bytes green = Square("#008000");
    {
        PictureCache other(folder.Path() / "other");
        other.Decode(green, 1);
    }
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "other" / cache.FileOf(green, 1).filename()));

    cache.Decode(red, 1);
    cache.Decode(green, 1);
    EXPECT_TRUE(cache.IsWaiting());
    EXPECT_FALSE(std::filesystem::exists(cache.FileOf(red, 1)));
    // A file of green pixels under red's name is not read while red's own pixels wait.
    std::filesystem::create_directories(cache.FileOf(red, 1).parent_path());
    std::filesystem::copy_file(folder.Path() / "other" / cache.FileOf(green, 1).filename(), cache.FileOf(red, 1));
    EXPECT_EQ(Middle(*cache.Decode(red, 1)), kRed);

    ASSERT_TRUE(cache.KeepWaiting());
    EXPECT_EQ(Middle(*cache.Decode(red, 1)), kRed) << "read from the file that replaced green's";
    EXPECT_FALSE(std::filesystem::exists(cache.FileOf(green, 1)));
    ASSERT_TRUE(cache.KeepWaiting());
    EXPECT_FALSE(cache.KeepWaiting());
    EXPECT_TRUE(std::filesystem::exists(cache.FileOf(green, 1)));
}

// Only drawings are kept: other pictures decode as they are, and what is no picture stays none.
TEST_F(PictureCacheTest, OnlyDrawingsAreKept) {
    const Bytes png = Image({3, 2}, kGreen).EncodePng();
    EXPECT_EQ(cache.Decode(png, 1)->Size(), glm::ivec2(3, 2));
    EXPECT_FALSE(cache.Decode(AsBytes("plain words"), 1));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pictures"));
}
