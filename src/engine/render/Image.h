#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include "base/Bytes.h"

/// Red, green, blue and alpha from 0 to 255.
using Pixel = glm::u8vec4;

/// A picture in memory: rows from the top down, colours premultiplied by alpha.
class Image {
public:
    Image() = default;
    explicit Image(glm::ivec2 size, Pixel fill = Pixel(0));

    /// Reads PNG, JPEG or SVG; nothing when the bytes are none of these. An SVG is drawn at `scale` times its own size.
    static std::optional<Image> Decode(ByteView bytes, float scale = 1);
    /// The size, in whole pixels, that `Decode` draws an SVG at for `scale`, read without drawing it; nothing for other
    /// bytes and for an SVG whose root element declares no size of its own.
    static std::optional<glm::ivec2> SvgSize(ByteView bytes, float scale = 1);
    Bytes EncodePng() const;

    glm::ivec2 Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }

    Pixel& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_size.x + x]; }
    const Pixel& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_size.x + x]; }
    std::span<Pixel> Pixels() { return m_pixels; }
    std::span<const Pixel> Pixels() const { return m_pixels; }

    /// Copies `source` so that its top left lands on `corner`. What falls outside is dropped.
    void Paste(const Image& source, glm::ivec2 corner);
    /// Half as wide and as high, rounded down but never below one; each pixel is the mean of those it covers.
    Image Halved() const;
    /// At `size`, but never larger than it is: each pixel is the mean of those it covers, wholly or in part.
    Image Shrunk(glm::ivec2 size) const;

private:
    glm::ivec2 m_size{0};
    std::vector<Pixel> m_pixels;
};
