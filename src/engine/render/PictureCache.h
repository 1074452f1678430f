#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "engine/render/Image.h"

/// Keeps what SVG pictures are drawn into in a folder, by their source and scale, so that a later start reads the
/// pixels where it would draw thousands of paths again. A kept file that is damaged is drawn again and replaced.
///
/// A drawn picture waits in memory until `KeepWaiting` writes it, which the engine calls while a frame waits for its
/// time: packing and writing a large picture costs a few milliseconds that the frame that drew it can spare least.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path folder);
    /// Writes what still waits.
    ~PictureCache();

    /// As `Image::Decode`; an SVG comes from the folder, or from those that wait, when it was drawn before.
    std::optional<Image> Decode(ByteView bytes, float scale);
    /// Where the picture that `bytes` draw at `scale` is kept.
    std::filesystem::path FileOf(ByteView bytes, float scale) const;

    bool IsWaiting() const { return !m_waiting.empty(); }
    /// Writes the picture that has waited longest; false when none waits.
    bool KeepWaiting();

private:
    struct Waiting {
        std::filesystem::path file;
        Image image;
    };

    std::filesystem::path m_folder;
    std::deque<Waiting> m_waiting;
    bool m_hasWarned = false;
};

/// As `Image::Decode`, through the current world's `PictureCache` when it has one.
std::optional<Image> DecodePicture(ByteView bytes, float scale = 1);
