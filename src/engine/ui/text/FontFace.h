#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "base/Bytes.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

/// One font file: turns characters into glyphs and glyphs into pixels. Lengths are in ems unless they say pixels.
class FontFace {
public:
    struct Glyph {
        uint32_t index = 0;
        /// Where in the text the glyph's first character is.
        uint32_t character = 0;
        float advance = 0;
        glm::vec2 offset{0};
    };
    struct Bitmap {
        glm::ivec2 size{0};
        /// The top left corner, from the pen position, y up.
        glm::ivec2 origin{0};
        /// One byte a pixel, top row first.
        Bytes coverage;
    };

    /// Null when the file is not a font.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& path, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t character) const;
    float CapHeight() const { return m_capHeight; }

    /// The glyphs of `count` characters of `text`, starting at `first`.
    std::vector<Glyph> Shape(std::u32string_view text, size_t first, size_t count) const;
    /// The glyph at `size` pixels to the em, grown by `outline` pixels and moved right by `shift` of a pixel.
    Bitmap Rasterise(uint32_t glyph, float size, float outline, float shift) const;

private:
    FontFace(FT_FaceRec_* face, hb_font_t* shaper);

    FT_FaceRec_* m_face;
    hb_font_t* m_shaper;
    float m_capHeight = 0.7f;
};
