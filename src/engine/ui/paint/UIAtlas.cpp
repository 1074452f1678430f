#include "engine/ui/paint/UIAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/render/PictureCache.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/text/FontFace.h"

namespace {

/// What any one frame of a game shows fits at a phone's smaller screens; `MakeRoom` grows it when a frame needs more.
constexpr glm::ivec2 kFirstSize{1024, 1024};
/// A sprite larger than this part of the largest side has a texture of its own.
constexpr int kOwnTextureFraction = 4;
/// Font sizes and outlines are told apart to a quarter of a pixel.
constexpr float kSizeSteps = 4;

int LargestSide() { return Screen::Instance().Scale() > 1 ? 4096 : 2048; }

/// Repeats the outermost pixels all round, so that filtering never reads a neighbour.
Image WithRim(const Image& image) {
    Image rimmed(image.Size() + 2);
    for (int y = 0; y < rimmed.Height(); ++y) {
        const int row = std::clamp(y - 1, 0, image.Height() - 1);
        for (int x = 0; x < rimmed.Width(); ++x)
            rimmed.At(x, y) = image.At(std::clamp(x - 1, 0, image.Width() - 1), row);
    }
    return rimmed;
}

/// Which of a sliced picture's nine pieces are opaque in every pixel: a bit for each, row by row from the bottom left.
/// A piece counts the pixels along its inner edges beyond them too, which filtering reads where it is stretched.
uint16_t OpaquePieces(const Image& image, const Insets& slice, float scale) {
    const auto at = [scale](float border) { return static_cast<int>(std::lround(border * scale)); };
    const int xs[] = {0, at(slice.left), image.Width() - at(slice.right), image.Width()};
    // The image's rows run from the top down, the pieces from the bottom up.
    const int ys[] = {image.Height(), image.Height() - at(slice.bottom), at(slice.top), 0};
    uint16_t pieces = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const glm::ivec2 min(std::max(xs[column] - 1, 0), std::max(ys[row + 1] - 1, 0));
            const glm::ivec2 max(std::min(xs[column + 1] + 1, image.Width()), std::min(ys[row] + 1, image.Height()));
            if (min.x >= max.x || min.y >= max.y) continue;
            bool isOpaque = true;
            for (int y = min.y; y < max.y && isOpaque; ++y) {
                for (int x = min.x; x < max.x && isOpaque; ++x) isOpaque = image.At(x, y).a == 255;
            }
            if (isOpaque) pieces |= 1 << (row * 3 + column);
        }
    }
    return pieces;
}

/// An SVG drawn `width` pixels wide; other pictures shrunk to it by the mean of the pixels that each covers, as the
/// smaller levels of a texture are made, but never enlarged, as filtering does that on the screen as well.
std::optional<Image> DrawnAt(const Texture& texture, int width) {
    const ByteView source = texture.Source();
    if (const std::optional<glm::ivec2> declared = Image::SvgSize(source))
        return DecodePicture(source, static_cast<float>(width) / static_cast<float>(declared->x));
    // The pixels that wait for the graphics device are the whole picture, unless it has them already.
    std::vector<Texture::Upload> uploads = texture.TakeUploads();
    std::optional<Image> image;
    if (uploads.size() == 1 && uploads.front().pixels.Size() == texture.Size()) {
        image = std::move(uploads.front().pixels);
    } else {
        image = DecodePicture(source);
    }
    if (!image || image->Width() == 0) return std::nullopt;
    const int shrunk = std::min(width, image->Width());
    return image->Shrunk({shrunk, std::lround(static_cast<float>(image->Height()) * shrunk / image->Width())});
}

/// White, with one clear pixel all round.
Image ToImage(const FontFace::Bitmap& bitmap) {
    Image image(bitmap.size + 2);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) image.At(x + 1, y + 1) = Pixel(bitmap.coverage[y * bitmap.size.x + x]);
    }
    return image;
}

}  // namespace

size_t UIAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.source) * 31 + std::hash<uint64_t>()(key.variant);
}

UIAtlas::UIAtlas() { Reset(kFirstSize); }

float UIAtlas::DrawnWidth(const SpriteArt& art, float scale) {
    const float largest = LargestSide() / 3.0f / std::max(art.size.x, art.size.y);
    return std::max(1.0f, std::round(art.size.x * std::min(scale, largest)));
}

bool UIAtlas::IsUndrawnOwnPicture(const SpriteArt& art, float scale) const {
    const float width = DrawnWidth(art, scale);
    const float height = width * art.size.y / art.size.x;
    return std::max(width, height) > LargestSide() / kOwnTextureFraction &&
           !m_regions.contains({&art, static_cast<uint64_t>(width)});
}

const UIAtlas::Region& UIAtlas::Picture(const SpriteArt& art, float scale) {
    const float width = DrawnWidth(art, scale);
    const auto [entry, isNew] = m_regions.try_emplace({&art, static_cast<uint64_t>(width)});
    if (!isNew) return entry->second;
    const float scaled = width / art.size.x;
    std::optional<Image> image = DecodePicture(art.source, scaled);
    if (!image) return entry->second;
    const bool isLarge = std::max(image->Width(), image->Height()) > LargestSide() / kOwnTextureFraction;
    const uint16_t pieces = art.slice ? OpaquePieces(*image, *art.slice, scaled) : 0;
    entry->second = isLarge ? OwnPicture(std::move(*image), art.source, scaled) : AddPicture(*image);
    entry->second.opaquePieces = pieces;
    return entry->second;
}

const UIAtlas::Region* UIAtlas::Picture(const std::shared_ptr<const Texture>& texture, glm::vec2 pixels) {
    const glm::vec2 natural = texture->NaturalSize();
    const float largest = kLargestTexture * Screen::Instance().Scale();
    if (!texture->CanReload() || pixels.x > largest || pixels.y > largest || natural.x <= 0 || natural.y <= 0)
        return nullptr;
    // As a sprite is: by its width at the larger of its two scales, which a stretched picture is drawn at.
    const float scale = std::max(pixels.x / natural.x, pixels.y / natural.y);
    const float width = std::max(1.0f, std::round(natural.x * scale));
    TexturePlace& place = m_textures[{texture.get(), static_cast<uint64_t>(width)}];
    const bool isSame = !place.texture.owner_before(texture) && !texture.owner_before(place.texture);
    if (isSame && !place.texture.expired()) return place.region ? &*place.region : nullptr;

    place = {.texture = texture};
    const std::optional<Image> image = DrawnAt(*texture, static_cast<int>(width));
    // The atlas holds the picture now; should it be drawn on its own after all, it is decoded again.
    texture->ReloadOnNextDraw();
    if (!image) return nullptr;
    place.region = AddPicture(*image);
    return &*place.region;
}

const UIAtlas::Region& UIAtlas::Glyph(const FontFace& face, uint32_t index, float size, float outline, int shift) {
    const uint64_t sizeSteps = static_cast<uint16_t>(std::lround(size * kSizeSteps));
    const uint64_t outlineSteps = static_cast<uint8_t>(std::lround(outline * kSizeSteps));
    const uint64_t variant = uint64_t{index} << 32 | sizeSteps << 16 | outlineSteps << 8 | shift;
    const auto [entry, isNew] = m_regions.try_emplace({&face, variant});
    if (!isNew) return entry->second;

    const FontFace::Bitmap bitmap = face.Rasterise(index, sizeSteps / kSizeSteps, outlineSteps / kSizeSteps,
                                                   static_cast<float>(shift) / kGlyphShifts);
    if (!bitmap.coverage.empty()) {
        const glm::vec2 corner(bitmap.origin.x, bitmap.origin.y - bitmap.size.y);
        entry->second = {.uv = Add(ToImage(bitmap)),
                         .bounds = UIRect{corner, corner + glm::vec2(bitmap.size)}.Grown(1)};
    }
    return entry->second;
}

void UIAtlas::MakeRoom() {
    // A frame that takes more than two thirds of it would soon fill it again.
    constexpr float kMostFrameShare = 2.0f / 3;
    const glm::ivec2 size = m_texture.Size();
    if (!m_isFresh && m_firstFrameShare <= kMostFrameShare) {
        Reset(size);
    } else {
        // Doubling one side at a time keeps the texture within twice what the screens ask of it.
        const glm::ivec2 grown = size.y < size.x ? glm::ivec2(size.x, 2 * size.y) : glm::ivec2(2 * size.x, size.y);
        Reset(glm::min(grown, LargestSide()));
    }
    m_isFresh = true;
}

void UIAtlas::EndFrame() {
    if (!m_isFresh) return;
    m_isFresh = false;
    const glm::ivec2 size = m_texture.Size();
    m_firstFrameShare = static_cast<float>(m_takenPixels) / static_cast<float>(int64_t{size.x} * size.y);
}

void UIAtlas::Reset(glm::ivec2 size) {
    m_texture.Clear(size);
    m_regions.clear();
    m_textures.clear();
    m_skyline = {{.x = 0, .top = 0, .width = size.x}};
    m_isFull = false;
    m_takenPixels = 0;
    ++m_generation;
    m_white = Add(Image({2, 2}, Pixel(255)));
    m_clear = Add(Image({2, 2}, Pixel(0)));
}

UIAtlas::Region UIAtlas::AddPicture(const Image& image) {
    const bool isOpaque = std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    return {.uv = Add(image), .bounds = {.max = image.Size()}, .isOpaque = isOpaque};
}

UIAtlas::Region UIAtlas::OwnPicture(Image image, ByteView source, float scale) {
    const bool isOpaque = std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    const glm::ivec2 size = image.Size();
    // Drawn at the size it is shown, as the atlas's pictures are, so that it is sampled as they are.
    auto texture = Texture::Decoded(std::move(image), source, scale);
    texture->HasMipmaps = false;
    return {.uv = {{0, 1}, {1, 0}}, .bounds = {.max = size}, .isOpaque = isOpaque, .texture = std::move(texture)};
}

UIRect UIAtlas::Add(const Image& image) {
    Image rimmed = WithRim(image);
    const auto corner = Reserve(rimmed.Size());
    if (!corner) {
        m_isFull = true;
        return {};
    }
    m_takenPixels += int64_t{rimmed.Width()} * rimmed.Height();
    m_texture.Update(*corner, std::move(rimmed));
    const glm::vec2 side = m_texture.Size();
    const glm::vec2 topLeft = *corner + 1;
    return {(topLeft + glm::vec2(0, image.Height())) / side, (topLeft + glm::vec2(image.Width(), 0)) / side};
}

// Each picture goes where it stands lowest on what is placed, so that pictures of any height pack closely.
std::optional<glm::ivec2> UIAtlas::Reserve(glm::ivec2 size) {
    std::optional<size_t> best;
    int bestTop = 0;
    for (size_t first = 0; first < m_skyline.size(); ++first) {
        const int left = m_skyline[first].x;
        if (left + size.x > m_texture.Width()) break;
        int top = 0;
        for (size_t under = first; under < m_skyline.size() && m_skyline[under].x < left + size.x; ++under)
            top = std::max(top, m_skyline[under].top);
        if (top + size.y <= m_texture.Height() && (!best || top < bestTop)) {
            best = first;
            bestTop = top;
        }
    }
    if (!best) return std::nullopt;
    const glm::ivec2 corner(m_skyline[*best].x, bestTop);
    Raise(*best, size.x, bestTop + size.y);
    return corner;
}

void UIAtlas::Raise(size_t first, int width, int top) {
    const int left = m_skyline[first].x;
    const int right = left + width;
    size_t last = first;
    while (last < m_skyline.size() && m_skyline[last].x + m_skyline[last].width <= right) ++last;
    // What remains of the span that reaches past the new picture keeps its height.
    if (last < m_skyline.size() && m_skyline[last].x < right) {
        m_skyline[last].width -= right - m_skyline[last].x;
        m_skyline[last].x = right;
    }
    m_skyline.erase(m_skyline.begin() + first, m_skyline.begin() + last);
    m_skyline.insert(m_skyline.begin() + first, {.x = left, .top = top, .width = width});
    if (first > 0 && m_skyline[first - 1].top == top) {
        m_skyline[first - 1].width += width;
        m_skyline.erase(m_skyline.begin() + first);
    }
}
