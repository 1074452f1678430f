/*
 * Reads one font through two libraries: HarfBuzz shapes text into positioned glyphs, and FreeType
 * draws a glyph's outline as coverage. Both open the same face of the same file, so an index that
 * shaping returns is valid for rasterising. Shaping measures in ems and serves every size, while
 * each rasterising call sets its own.
 */
#include "engine/ui/text/FontFace.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

// Replaces `glyph` by its outer border, `pixels` further out all round: 1.5 becomes a radius of
// 96. When no stroker can be made the glyph stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

FontFace::Bitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    FontFace::Bitmap bitmap{.size = {source.width, source.rows}, .origin = {glyph.left, glyph.top}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
    }
    return bitmap;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::string& path, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, index);
    hb_font_t* shaper = hb_font_create(tables);
    // The font keeps its own reference to the face, and the face to the blob, so only the local
    // ones end here.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
    return std::unique_ptr<FontFace>(new FontFace(face, shaper));
}

FontFace::FontFace(FT_Face face, hb_font_t* shaper) : m_face(face), m_shaper(shaper) {
    // Unscaled metrics are in font units: an H 1400 high in an em of 2000 gives 0.7. Without an H
    // the default stays.
    if (Has(U'H') && FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) {
        m_capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
    }
}

FontFace::~FontFace() {
    hb_font_destroy(m_shaper);
    FT_Done_Face(m_face);
}

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(m_face, character) != 0; }

std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view text, size_t first, size_t count) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text goes in, so that characters around the range can influence its edges and
    // clusters count from the start of `text`, not from `first`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        first, static_cast<int>(count));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_shaper, buffer.get(), nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = m_face->units_per_EM;
    std::vector<Glyph> glyphs;
    glyphs.reserve(length);
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({.index = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .advance = positions[i].x_advance / em,
                          .offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return glyphs;
}

FontFace::Bitmap FontFace::Rasterise(uint32_t index, float size, float outline, float shift) const {
    // At 72 points per inch a point is a pixel, so 12.5 pixels pass as 800.
    constexpr FT_UInt kPointsPerInch = 72;
    if (FT_Set_Char_Size(m_face, 0, ToFixed(size), kPointsPerInch, kPointsPerInch) != 0) return {};
    if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // Moves the outline before it is copied out of the face's slot; a third of a pixel is 21 of 64
    // steps.
    FT_Outline_Translate(&m_face->glyph->outline, ToFixed(shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &glyph) != 0) return {};
    if (outline > 0) Grow(m_face->glyph->library, glyph, outline);
    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Growing and rendering free the glyph they replace, so one release suffices even if either
    // failed.
    FT_Done_Glyph(glyph);
    return bitmap;
}
