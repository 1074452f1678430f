#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "base/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRect.h"

class FontFace;
struct SpriteArt;

/// The one texture that holds every sprite and glyph, and the small pictures of texture widgets, each drawn on first
/// use at the size it has on the screen, so that they are drawn together in few draw calls.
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
        /// For a sprite too large to share the atlas: the texture of its own that `uv` is in.
        std::shared_ptr<const Texture> texture;
    };

    /// Glyphs are drawn at this many places within a pixel, which keeps small text both sharp and evenly spaced.
    static constexpr int kGlyphShifts = 3;
    /// The longest side, in layout units, of a texture that is drawn from the atlas: icons, portraits and flags are
    /// smaller, while larger art would take much of its room.
    static constexpr float kLargestTexture = 160;

    UIAtlas();

    /// `art` at `scale` pixels to one of its units. A picture larger than a quarter of the atlas's largest side gets a
    /// texture of its own, as a few large glows would otherwise fill the atlas and have everything drawn into it again.
    const Region& Picture(const SpriteArt& art, float scale);
    /// Whether `Picture` would draw `art` at `scale` now, into a texture of its own: the dearest pictures to draw.
    bool IsUndrawnOwnPicture(const SpriteArt& art, float scale) const;
    /// `size` and `outline` are in pixels, `shift` counts up to `kGlyphShifts`.
    const Region& Glyph(const FontFace& face, uint32_t index, float size, float outline, int shift);
    /// `texture` drawn `pixels` large, or null when it stays a texture of its own: when it was not decoded from a file
    /// (what a camera draws, pixels made or changed in memory) or is shown larger than `kLargestTexture`. The texture
    /// lets go of the pixels that wait for the graphics device, and decodes them again should it be drawn on its own.
    const Region* Picture(const std::shared_ptr<const Texture>& texture, glm::vec2 pixels);
    /// A place that is plain white.
    const UIRect& White() const { return m_white; }
    /// A place that is wholly clear, which draws nothing in any colour.
    const UIRect& Clear() const { return m_clear; }

    const Texture& GetTexture() const { return m_texture; }
    bool IsFull() const { return m_isFull; }
    /// Forgets every region. The texture keeps its size when the first frame drawn after it last started afresh took
    /// no more than two thirds of it, so that the pictures of screens closed since are let go of rather than grow it
    /// for ever; otherwise, or when it runs full again in the frame that started it afresh, it grows by one side at a
    /// time while it is small.
    void MakeRoom();
    /// Tells it that a frame has been drawn, the first after a fresh start telling how much room one frame takes.
    void EndFrame();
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
    /// A texture's place, which is another texture's once that one lives where the first one did.
    struct TexturePlace {
        std::weak_ptr<const Texture> texture;
        /// None while the texture stays one of its own.
        std::optional<Region> region;
    };
    /// A stretch of the top edge of what is placed, from the left: `width` pixels at `x` are taken up to `top`.
    struct Span {
        int x;
        int top;
        int width;
    };

    /// The width, in pixels, that `art` is drawn at for `scale`.
    static float DrawnWidth(const SpriteArt& art, float scale);
    void Reset(glm::ivec2 size);
    UIRect Add(const Image& image);
    Region AddPicture(const Image& image);
    /// A texture of its own for a large picture that `source` decodes to at `scale`.
    static Region OwnPicture(Image image, ByteView source, float scale);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    /// Lifts the skyline to `top` over `width` pixels from where the span `first` begins.
    void Raise(size_t first, int width, int top);

    Texture m_texture{Image()};
    std::unordered_map<Key, Region, KeyHash> m_regions;
    std::unordered_map<Key, TexturePlace, KeyHash> m_textures;
    /// Covers the width, left to right.
    std::vector<Span> m_skyline;
    UIRect m_white;
    UIRect m_clear;
    bool m_isFull = false;
    int m_generation = 0;
    /// The pixels that the regions take, rims and all.
    int64_t m_takenPixels = 0;
    /// Started afresh in the frame that is being drawn.
    bool m_isFresh = false;
    /// What part of it the first frame after the last fresh start took.
    float m_firstFrameShare = 0;
};
