/*
 * Text passes through three cached stages: `Shape` makes the block of glyphs, `Fit` chooses a size
 * and the lines, and `Paint` turns them into quads. Each stage invalidates the next, `Shape` by
 * resetting the frame and `Fit` by zeroing the scale of the quads. After a change of text nothing
 * is painted until `Fit` has run again. Ems times `m_size` are layout units, and those times the
 * screen's scale are pixels.
 */
#include "engine/ui/text/Typeset.h"

#include <unicode/uchar.h>

#include "engine/device/Screen.h"
#include "engine/ui/paint/UIAtlas.h"
#include "engine/ui/paint/UIPainter.h"

namespace {

// Each try is 5% smaller than the last: 28, 26.6, 25.27 and so on.
constexpr float kShrinkStep = 0.95f;
/// In layout units.
constexpr float kFitSlack = 0.5f;
/// In ems.
constexpr float kUnderlineDrop = 0.12f;
constexpr float kUnderlineThickness = 0.07f;
/// A line through the text crosses it at this share of the capitals' height.
constexpr float kStrikeHeight = 0.5f;

// The share of the spare room that goes before the text. Any alignment other than start or end
// centres it.
float Lead(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

}  // namespace

// Characters are replaced one for one, which keeps them in step with their styles. A letter whose
// capital form is several characters, such as "ß", therefore stays as it is.
void Typeset::Shape(const std::string& text, const std::string& font, Manner manner) {
    if (text == m_text && font == m_font && manner == m_manner) return;
    m_text = text;
    m_font = font;
    m_manner = manner;
    MarkedText marked = manner.readsMarkup ? MarkedText::Parse(text) : MarkedText::Plain(text);
    for (char32_t& character : marked.characters) {
        if (manner.isUpperCase) character = u_toupper(character);
        if (manner.joinsLines && character == U'\n') character = U' ';
    }
    m_block = TextBlock(marked, font, manner.wraps);
    // Both results belong to the former text. An equal width or frame would otherwise bring back
    // its line count or its lines.
    m_countedWidth = -1;
    m_frame.reset();
}

// An infinite width leaves line breaks as the sole places to cut. A finite one would cut unwrapped
// text inside its words.
std::vector<TextBlock::Line> Typeset::Break(float widthInEms) const {
    return m_block.Break(m_manner.wraps ? widthInEms : std::numeric_limits<float>::infinity());
}

int Typeset::LineCount(float widthInEms) {
    if (widthInEms != m_countedWidth) m_lineCount = static_cast<int>(Break(widthInEms).size());
    m_countedWidth = widthInEms;
    return m_lineCount;
}

// `smallestSize` must be above zero, because the room is divided by the size. The size stops at
// that limit, which ends the search even if the text still does not fit.
void Typeset::Fit(const Frame& frame) {
    if (m_frame == frame) return;
    m_frame = frame;
    m_quadScale = 0;
    const float widest = m_manner.wraps ? m_block.LongestWord() : m_block.NaturalWidth();
    // The leading above the first line and below the last may stick out.
    const auto linesThatFit = [&] {
        // The first line needs one font size and each further one a line height. At size 20 and
        // line height 1.25, a room 60 high takes 1 + floor(40.5 / 25) = 2 lines. A room lower than
        // the font can give 0, hence the minimum of one line below.
        return 1 + std::floor((frame.room.y + kFitSlack - m_size) / (m_size * frame.lineHeight));
    };
    for (m_size = frame.fontSize;; m_size = std::max(m_size * kShrinkStep, frame.smallestSize)) {
        m_lines = Break(frame.room.x / m_size);
        // Wrapped text is tested by its longest word, so it shrinks before `Break` has to cut
        // inside a word.
        const bool fits = widest * m_size <= frame.room.x + kFitSlack && m_lines.size() <= linesThatFit();
        if (fits || m_size <= frame.smallestSize) break;
    }
    const size_t kept = static_cast<size_t>(std::max<float>(1, linesThatFit()));
    m_isClipped = m_lines.size() > kept;
    if (m_isClipped) {
        m_lines.resize(kept);
        // The last line kept gets its ellipsis even if it fits, to show that more text follows.
        m_block.Shorten(m_lines.back(), frame.room.x / m_size);
    }
    for (TextBlock::Line& line : m_lines) {
        // Unwrapped lines can still be too wide at the smallest size, and each is shortened on its
        // own.
        if (line.width * m_size <= frame.room.x + kFitSlack) continue;
        m_block.Shorten(line, frame.room.x / m_size);
        m_isClipped = true;
    }
}

// Works in pixels and stores layout units relative to the text's top left corner.
void Typeset::AddQuads(float scale, bool isOutline) {
    UIAtlas& atlas = UIAtlas::Instance();
    const Vec2 room = m_frame->room * scale;
    const float em = m_size * scale;
    const float lineHeight = m_frame->lineHeight * em;
    const float outline = isOutline ? m_frame->outline * scale : 0;
    // Upwards is positive, so lines run into negative values. Two centred lines of 25 in a room of
    // 100 have their middles at -37.5 and -62.5.
    float middle = -Lead(m_frame->down) * (room.y - lineHeight * m_lines.size()) - lineHeight / 2;
    for (const TextBlock::Line& line : m_lines) {
        Vec2 pen(Lead(m_frame->across) * (room.x - line.width * em), std::round(middle - m_block.CapHeight() * em / 2));
        for (const TextBlock::Glyph& glyph : line.glyphs) {
            const auto add = [&](const UIRect& pixels, const UIRect& uv, Vec2 at) {
                m_quads.push_back(
                    {{(at + pixels.min) / scale, (at + pixels.max) / scale}, uv, glyph.style.color, isOutline});
            };
            if (!glyph.isBlank) {
                const Vec2 at = pen + glyph.offset * em;
                // The quad sits on a whole pixel, and the remaining fraction selects a variant of
                // the glyph. An x of -0.25 becomes pixel -1 and fraction 0.75.
                const int shift = static_cast<int>(glm::fract(at.x) * UIAtlas::kGlyphShifts);
                const UIAtlas::Region& region = atlas.Glyph(*glyph.face, glyph.index, em, outline, shift);
                add(region.bounds, region.uv, glm::floor(at));
            }
            // Blanks are underlined too, so the pieces join into one line. At 20 pixels per em it
            // spans from 4 to 2 pixels below the baseline.
            if (glyph.style.underline && !isOutline) {
                const float top = -std::round(kUnderlineDrop * em);
                add({{0, top - std::ceil(kUnderlineThickness * em)}, {glyph.advance * em, top}}, atlas.White(), pen);
            }
            pen.x += glyph.advance * em;
        }
        // By now the pen stands at the line's end, which gives the stroke its right edge.
        if (m_manner.strikes && !isOutline && !line.glyphs.empty()) {
            const float start = Lead(m_frame->across) * (room.x - line.width * em);
            const float thickness = std::ceil(kUnderlineThickness * em);
            const float height = std::round(kStrikeHeight * m_block.CapHeight() * em);
            const Vec2 from(start, pen.y + height - thickness / 2);
            m_quads.push_back(
                {{from / scale, Vec2(pen.x, from.y + thickness) / scale}, atlas.White(), std::nullopt, false});
        }
        middle -= lineHeight;
    }
}

void Typeset::Paint(UIPainter& painter, Vec2 topLeft, Color color, Color outlineColor) {
    if (!m_frame) return;
    const float scale = Screen::Instance().Scale();
    // Read before any glyph is requested: should adding quads change the generation, the next
    // `Paint` sees a difference and builds them again.
    const int generation = UIAtlas::Instance().Generation();
    if (scale != m_quadScale || generation != m_atlasGeneration) {
        m_quadScale = scale;
        m_atlasGeneration = generation;
        m_quads.clear();
        // Outlines come first so that the text is drawn over them.
        if (m_frame->outline > 0) AddQuads(scale, true);
        AddQuads(scale, false);
    }
    const Vec2 origin = painter.Snapped(topLeft);
    outlineColor.a *= color.a;
    for (const Quad& quad : m_quads) {
        // A colour from the mark-up replaces the label's, but fades with the label's alpha.
        const Color own = quad.color ? Color::FromHex(static_cast<int>(*quad.color)).WithAlpha(color.a) : color;
        painter.Quad({origin + quad.rect.min, origin + quad.rect.max}, quad.uv, quad.isOutline ? outlineColor : own);
    }
}
