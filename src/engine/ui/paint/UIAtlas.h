#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRect.h"

class FontFace;
struct SpriteArt;

/// The one texture that holds every sprite and glyph, each drawn on first use at the size it has on the screen.
///
/// When it runs full it hands out empty regions until `MakeRoom` starts it afresh.
class UIAtlas : public Singleton<UIAtlas> {
public:
    struct Region {
        /// In texture coordinates; `min` is the picture's bottom left corner.
        UIRect uv;
        /// In pixels, from a glyph's pen position.
        UIRect bounds;
        /// Every pixel of the picture is opaque, so whatever it covers in a solid colour is hidden.
        bool isOpaque = false;
        /// For a sliced picture, which of its nine pieces are opaque: bit `row * 3 + column`, from the bottom left.
        uint16_t opaquePieces = 0;

        bool IsPieceOpaque(int column, int row) const { return isOpaque || (opaquePieces >> (row * 3 + column) & 1); }
    };

    /// Glyphs are drawn at this many places within a pixel, which keeps small text both sharp and evenly spaced.
    static constexpr int kGlyphShifts = 3;

    UIAtlas();

    /// `art` at `scale` pixels to one of its units.
    const Region& Picture(const SpriteArt& art, float scale);
    /// `size` and `outline` are in pixels, `shift` counts up to `kGlyphShifts`.
    const Region& Glyph(const FontFace& face, uint32_t index, float size, float outline, int shift);
    /// A place that is plain white.
    const UIRect& White() const { return m_white; }

    const Texture& GetTexture() const { return m_texture; }
    bool IsFull() const { return m_isFull; }
    /// Forgets every region, and grows the texture by one side at a time while it is small.
    void MakeRoom();
    /// Changes whenever the regions are forgotten.
    int Generation() const { return m_generation; }

private:
    struct Key {
        const void* source;
        uint64_t variant;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    /// A stretch of the top edge of what is placed, from the left: `width` pixels at `x` are taken up to `top`.
    struct Span {
        int x;
        int top;
        int width;
    };

    void Reset(glm::ivec2 size);
    UIRect Add(const Image& image);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    /// Lifts the skyline to `top` over `width` pixels from where the span `first` begins.
    void Raise(size_t first, int width, int top);

    Texture m_texture{Image()};
    std::unordered_map<Key, Region, KeyHash> m_regions;
    /// Covers the width, left to right.
    std::vector<Span> m_skyline;
    UIRect m_white;
    bool m_isFull = false;
    int m_generation = 0;
};
