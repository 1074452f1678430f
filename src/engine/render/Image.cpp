#include "engine/render/Image.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL_image.h>

namespace {

constexpr int kMaxSide = 4096;
constexpr int kOpaque = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

/// What a pixel of a shrunk line covers of the longer one: from `first` on, each pixel by its share.
struct Footprint {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> footprints(static_cast<size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int index = 0; index < to; ++index) {
        const float begin = static_cast<float>(index) * step;
        const float end = std::min(begin + step, static_cast<float>(from));
        Footprint& footprint = footprints[static_cast<size_t>(index)];
        footprint.first = static_cast<int>(begin);
        for (int covered = footprint.first; static_cast<float>(covered) < end; ++covered) {
            const float part = std::min(end, covered + 1.0f) - std::max(begin, static_cast<float>(covered));
            footprint.shares.push_back(part / step);
        }
    }
    return footprints;
}

/// A whole number of pixels that the root element gives as `name`, such as width="56"; none for anything else.
std::optional<int> DeclaredSide(std::string_view root, std::string_view name) {
    const std::string pattern = " " + std::string(name) + "=\"";
    const size_t at = root.find(pattern);
    if (at == std::string_view::npos) return std::nullopt;
    const char* start = root.data() + at + pattern.size();
    const char* end = root.data() + root.size();
    int side = 0;
    const auto [next, error] = std::from_chars(start, end, side);
    if (error != std::errc() || next == end || *next != '"' || side <= 0) return std::nullopt;
    return side;
}

/// The size that an SVG's root element declares, read without drawing the picture.
std::optional<glm::ivec2> DeclaredSize(ByteView bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const size_t start = text.find("<svg");
    const size_t end = text.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    const std::string_view root = text.substr(start, end - start);
    const std::optional<int> width = DeclaredSide(root, "width");
    const std::optional<int> height = DeclaredSide(root, "height");
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

// Drawing a picture of thousands of paths is the dearest part of opening a screen, so a scaled one is drawn once, at
// the size its root element declares, rather than first at its own size to learn that size.
Surface LoadSvg(SDL_RWops* stream, ByteView bytes, float scale) {
    if (scale == 1) return Surface(IMG_LoadSVG_RW(stream));
    std::optional<glm::ivec2> natural = DeclaredSize(bytes);
    if (!natural) {
        const Surface drawn(IMG_LoadSVG_RW(stream));
        if (!drawn) return nullptr;
        natural = glm::ivec2(drawn->w, drawn->h);
        SDL_RWseek(stream, 0, RW_SEEK_SET);
    }
    const auto scaled = [scale](int side) { return std::clamp<int>(std::lround(side * scale), 1, kMaxSide); };
    return Surface(IMG_LoadSizedSVG_RW(stream, scaled(natural->x), scaled(natural->y)));
}

// The library knows a dozen other formats, which downloaded bytes have no business to be in.
Surface Load(SDL_RWops* stream, ByteView bytes, float scale) {
    if (IMG_isPNG(stream)) return Surface(IMG_LoadPNG_RW(stream));
    if (IMG_isJPG(stream)) return Surface(IMG_LoadJPG_RW(stream));
    if (IMG_isSVG(stream)) return LoadSvg(stream, bytes, scale);
    return nullptr;
}

Pixel Premultiplied(Pixel pixel) {
    if (pixel.a == kOpaque) return pixel;
    return Pixel((glm::ivec3(pixel) * int{pixel.a} + kOpaque / 2) / kOpaque, pixel.a);
}

// Rounded, so that premultiplying again gives back every pixel exactly: a picture kept as PNG looks as drawn.
Pixel Straight(Pixel pixel) {
    if (pixel.a == kOpaque || pixel.a == 0) return pixel;
    const int alpha = pixel.a;
    return Pixel(glm::min((glm::ivec3(pixel) * kOpaque + alpha / 2) / alpha, kOpaque), pixel.a);
}

/// A stream that can only be written to, and grows `bytes`.
Stream Appending(Bytes& bytes) {
    Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        auto& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

Image::Image(glm::ivec2 size, Pixel fill)
    : m_size(glm::max(size, 0)), m_pixels(static_cast<size_t>(m_size.x) * m_size.y, fill) {}

std::optional<glm::ivec2> Image::SvgSize(ByteView bytes, float scale) {
    const std::optional<glm::ivec2> natural = DeclaredSize(bytes);
    if (!natural || scale <= 0) return std::nullopt;
    if (scale == 1) return natural;
    const auto scaled = [scale](int side) { return std::clamp<int>(std::lround(side * scale), 1, kMaxSide); };
    return glm::ivec2(scaled(natural->x), scaled(natural->y));
}

std::optional<Image> Image::Decode(ByteView bytes, float scale) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream) return std::nullopt;
    Surface rgba = Load(stream.get(), bytes, scale);
    if (!rgba || rgba->w > kMaxSide || rgba->h > kMaxSide) return std::nullopt;
    // A drawing comes in the right order already, and a large one is not worth a second copy.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = Surface(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;

    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::transform(row, row + rgba->w, &image.At(0, y), Premultiplied);
    }
    return image;
}

Bytes Image::EncodePng() const {
    std::vector<Pixel> straight(m_pixels.size());
    std::transform(m_pixels.begin(), m_pixels.end(), straight.begin(), Straight);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), m_size.x, m_size.y, 8 * sizeof(Pixel),
                                                             m_size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    Bytes png;
    if (!surface || IMG_SavePNG_RW(surface.get(), Appending(png).get(), 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    }
    return png;
}

void Image::Paste(const Image& source, glm::ivec2 corner) {
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + source.m_size, m_size);
    if (from.x >= to.x) return;
    for (int y = from.y; y < to.y; ++y) {
        std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
    }
}

Image Image::Halved() const {
    Image half(glm::max(m_size / 2, 1));
    // A side of one pixel is read twice; an odd last row or column is left out, as the graphics device does.
    const glm::ivec2 last = glm::max(m_size - 1, 0);
    for (int y = 0; y < half.Height(); ++y) {
        const int top = std::min(2 * y, last.y);
        const int bottom = std::min(2 * y + 1, last.y);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = std::min(2 * x, last.x);
            const int right = std::min(2 * x + 1, last.x);
            const glm::ivec4 sum = glm::ivec4(At(left, top)) + glm::ivec4(At(right, top)) +
                                   glm::ivec4(At(left, bottom)) + glm::ivec4(At(right, bottom));
            half.At(x, y) = Pixel((sum + 2) / 4);
        }
    }
    return half;
}

Image Image::Shrunk(glm::ivec2 size) const {
    size = glm::clamp(size, glm::ivec2(1), glm::max(m_size, 1));
    if (size == m_size) return *this;
    const std::vector<Footprint> columns = Footprints(m_size.x, size.x);
    const std::vector<Footprint> rows = Footprints(m_size.y, size.y);
    // Across first, into a picture as high as this one; then down.
    std::vector<glm::vec4> across(static_cast<size_t>(size.x) * m_size.y);
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Footprint& column = columns[static_cast<size_t>(x)];
            glm::vec4 sum(0);
            for (size_t at = 0; at < column.shares.size(); ++at)
                sum += column.shares[at] * glm::vec4(At(column.first + static_cast<int>(at), y));
            across[static_cast<size_t>(y) * size.x + x] = sum;
        }
    }
    Image shrunk(size);
    for (int y = 0; y < size.y; ++y) {
        const Footprint& row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < size.x; ++x) {
            glm::vec4 sum(0);
            for (size_t at = 0; at < row.shares.size(); ++at)
                sum += row.shares[at] * across[static_cast<size_t>(row.first + static_cast<int>(at)) * size.x + x];
            shrunk.At(x, y) = Pixel(glm::clamp(glm::round(sum), 0.0f, 255.0f));
        }
    }
    return shrunk;
}
