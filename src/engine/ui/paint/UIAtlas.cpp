#include "engine/ui/paint/UIAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/text/FontFace.h"

namespace {

constexpr int kFirstSide = 1024;
constexpr int kShelfStep = 4;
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

UIAtlas::UIAtlas() { Reset(kFirstSide); }

const UIAtlas::Region& UIAtlas::Picture(const SpriteArt& art, float scale) {
    const float largest = LargestSide() / 3.0f / std::max(art.size.x, art.size.y);
    const float width = std::max(1.0f, std::round(art.size.x * std::min(scale, largest)));
    const auto [entry, isNew] = m_regions.try_emplace({&art, static_cast<uint64_t>(width)});
    if (!isNew) return entry->second;
    if (const auto image = Image::Decode(art.source, width / art.size.x)) {
        entry->second = {.uv = Add(*image), .bounds = {.max = image->Size()}};
    }
    return entry->second;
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
    const int side = std::min(2 * m_texture.Width(), LargestSide());
    side > m_texture.Width() ? Grow(side) : Reset(side);
}

// What is drawn stays where it is, in the top left corner, so that growing draws no picture or glyph again.
void UIAtlas::Grow(int side) {
    Image larger({side, side});
    larger.Paste(m_texture.Pixels(), {0, 0});
    const float shrink = static_cast<float>(m_texture.Width()) / static_cast<float>(side);
    m_texture.Replace(std::move(larger));
    // Those that found no room are asked for again.
    std::erase_if(m_regions, [](const auto& entry) { return entry.second.uv.min == entry.second.uv.max; });
    for (auto& [key, region] : m_regions) region.uv = {region.uv.min * shrink, region.uv.max * shrink};
    m_white = {m_white.min * shrink, m_white.max * shrink};
    m_isFull = false;
    ++m_generation;
}

void UIAtlas::Reset(int side) {
    m_texture.Replace(Image({side, side}));
    m_regions.clear();
    m_shelves.clear();
    m_isFull = false;
    ++m_generation;
    m_white = Add(Image({2, 2}, Pixel(255)));
}

UIRect UIAtlas::Add(const Image& image) {
    const Image rimmed = WithRim(image);
    const auto corner = Reserve(rimmed.Size());
    if (!corner) {
        m_isFull = true;
        return {};
    }
    m_texture.Update(*corner, rimmed);
    const glm::vec2 side = m_texture.Size();
    const glm::vec2 topLeft = *corner + 1;
    return {(topLeft + glm::vec2(0, image.Height())) / side, (topLeft + glm::vec2(image.Width(), 0)) / side};
}

std::optional<glm::ivec2> UIAtlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::find_if(m_shelves.begin(), m_shelves.end(), [&](const Shelf& each) {
        const bool isSnug = each.height >= height && each.height <= height + height / 3;
        return isSnug && each.next.x + size.x <= m_texture.Width();
    });
    if (shelf == m_shelves.end()) {
        const int top = m_shelves.empty() ? 0 : m_shelves.back().next.y + m_shelves.back().height;
        if (top + height > m_texture.Height() || size.x > m_texture.Width()) return std::nullopt;
        shelf = m_shelves.insert(shelf, {{0, top}, height});
    }
    const glm::ivec2 corner = shelf->next;
    shelf->next.x += size.x;
    return corner;
}
