#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Image.h"

/// Keeps what SVG pictures are drawn into in a folder, by their source and scale, so that a later start reads the
/// pixels where it would draw thousands of paths again. A kept file that is damaged is drawn again and replaced.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path folder);

    /// As `Image::Decode`; an SVG comes from the folder when it was kept there, and is kept there once drawn.
    std::optional<Image> Decode(ByteView bytes, float scale);
    /// Where the picture that `bytes` draw at `scale` is kept.
    std::filesystem::path FileOf(ByteView bytes, float scale) const;

private:
    std::filesystem::path m_folder;
    bool m_hasWarned = false;
};

/// As `Image::Decode`, through the current world's `PictureCache` when it has one.
std::optional<Image> DecodePicture(ByteView bytes, float scale = 1);
