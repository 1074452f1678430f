/*
 * Text becomes one flat list of glyphs, which is measured once and can then be cut into lines for
 * any width. The constructor picks a face, shapes the characters, marks where lines may start if
 * the text wraps, and sums the widths, in that order, since each step reads the one before.
 * `Break` copies pieces of the list into lines, and `Shorten` edits such a line without touching
 * the block. A block without a face has no glyphs, yet still breaks into one empty line.
 */
#include "engine/ui/text/TextBlock.h"

#include <algorithm>
#include <limits>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/ui/text/FontLibrary.h"

namespace {

/// Sums of advances are inexact; a text must still fit the width that was measured for it.
constexpr float kSlack = 0.01f;

struct LineBreaker : Singleton<LineBreaker> {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator{
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)};
};

bool IsHangul(char32_t character) {
    return u_getIntPropertyValue(character, UCHAR_HANGUL_SYLLABLE_TYPE) != U_HST_NOT_APPLICABLE;
}

/// For each character, whether a line may start with it.
std::vector<bool> LineStarts(std::u32string_view characters) {
    // Index 0 stays false, as iteration begins after it. If there is no iterator, no entry is set,
    // and lines then break wherever they overflow.
    std::vector<bool> starts(characters.size() + 1);
    icu::BreakIterator* breaker = LineBreaker::Instance().iterator.get();
    if (!breaker) return starts;
    const auto text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                                    static_cast<int32_t>(characters.size()));
    // The iterator keeps referring to this local string, so it must be given a new text before
    // each use.
    breaker->setText(text);
    for (int32_t unit = breaker->next(); unit != icu::BreakIterator::DONE && unit < text.length();
         unit = breaker->next()) {
        // ICU counts UTF-16 units, but glyphs refer to whole characters. In an emoji, a space and
        // "a", the break before "a" is at unit 3 but at character 2.
        const size_t at = text.countChar32(0, unit);
        // Korean reads best when it is broken at its spaces only.
        const bool insideKoreanWord =
            !u_isspace(characters[at - 1]) && (IsHangul(characters[at - 1]) || IsHangul(characters[at]));
        starts[at] = !insideKoreanWord;
    }
    return starts;
}

TextBlock::Line MakeLine(std::span<const TextBlock::Glyph> glyphs) {
    TextBlock::Line line{.glyphs = {glyphs.begin(), glyphs.end()}};
    for (const TextBlock::Glyph& glyph : glyphs) line.width += glyph.advance;
    return line;
}

// The line must not be empty. Width and glyphs change together, so that `width` remains the sum of
// the advances.
void DropLast(TextBlock::Line& line) {
    line.width -= line.glyphs.back().advance;
    line.glyphs.pop_back();
}

void DropTrailingBlanks(TextBlock::Line& line) {
    while (!line.glyphs.empty() && line.glyphs.back().isBlank) DropLast(line);
}

}  // namespace

TextBlock::TextBlock(const MarkedText& text, std::string_view font, bool wraps)
    : m_mainFace(FontLibrary::Instance().FaceFor(font, U'H')) {
    if (!m_mainFace) return;
    m_capHeight = m_mainFace->CapHeight();
    Shape(text, font);
    if (wraps) FindWords(text.characters);

    // Trailing blanks count towards the natural width but not towards the longest word. In a block
    // that does not wrap no glyph may start a line, so a whole line counts as one word.
    float line = 0;
    float word = 0;
    for (const Glyph& glyph : m_glyphs) {
        line = glyph.endsLine ? 0 : line + glyph.advance;
        word = glyph.endsLine ? 0 : (glyph.mayStartLine ? 0 : word) + glyph.advance;
        m_naturalWidth = std::max(m_naturalWidth, line);
        if (!glyph.isBlank) m_longestWord = std::max(m_longestWord, word);
    }
}

// Neighbours with the same face and style are shaped as one run, so a change of colour also ends a
// run. Control characters take the main face, which spares a search for a font that has them, and
// lose their advance. `shaped.character` counts from the start of the whole text, not of the run.
void TextBlock::Shape(const MarkedText& text, std::string_view font) {
    const std::u32string& characters = text.characters;
    std::vector<const FontFace*> faces;
    for (const char32_t character : characters) {
        faces.push_back(u_iscntrl(character) ? m_mainFace : FontLibrary::Instance().FaceFor(font, character));
    }
    for (size_t first = 0, last = 0; first < characters.size(); first = last) {
        while (last < characters.size() && faces[last] == faces[first] && text.styles[last] == text.styles[first]) {
            ++last;
        }
        for (const FontFace::Glyph& shaped : faces[first]->Shape(characters, first, last - first)) {
            const char32_t character = characters[shaped.character];
            Glyph glyph{shaped, faces[first], text.styles[first]};
            glyph.endsLine = character == U'\n';
            glyph.isBlank = u_isspace(character) || u_iscntrl(character);
            if (u_iscntrl(character)) glyph.advance = 0;
            m_glyphs.push_back(glyph);
        }
    }
}

// Needs the glyphs that `Shape` has made, and finds each one's mark through the character it came
// from.
void TextBlock::FindWords(std::u32string_view characters) {
    const std::vector<bool> starts = LineStarts(characters);
    for (Glyph& glyph : m_glyphs) glyph.mayStartLine = starts[glyph.character];
}

std::vector<TextBlock::Line> TextBlock::Break(float width) const {
    std::vector<Line> lines;
    const std::span<const Glyph> glyphs = m_glyphs;
    size_t first = 0;
    size_t wordStart = 0;
    float used = 0;
    for (size_t at = 0; at < glyphs.size();) {
        const Glyph& glyph = glyphs[at];
        if (glyph.mayStartLine) wordStart = at;
        // Blanks may hang over the edge, as they are dropped from the line's end afterwards.
        // Requiring `at > first` gives each overflowing line at least one glyph, without which a
        // very narrow width would loop forever.
        const bool overflows = !glyph.isBlank && at > first && used + glyph.advance > width + kSlack;
        if (!overflows && !glyph.endsLine) {
            used += glyph.advance;
            ++at;
            continue;
        }
        // An overflow goes back to the start of the current word, whose glyphs are then measured
        // again on the next line. With advances of 1 and a width of 5, "ab cdef" overflows at "e",
        // returns to "c" and leaves "ab". If the word began the line, it is cut right here.
        at = glyph.endsLine ? at + 1 : wordStart > first ? wordStart : at;
        DropTrailingBlanks(lines.emplace_back(MakeLine(glyphs.subspan(first, at - first))));
        first = at;
        used = 0;
    }
    // Whatever follows the last break is a line too, even if empty: a text that ends in a line
    // break gets an empty last line. Trailing blanks are kept here.
    lines.push_back(MakeLine(glyphs.subspan(first)));
    return lines;
}

// The ellipsis is added even to a line that already fits, and even when the dots alone are wider
// than `width`. With glyphs 1 wide, dots 1.5 wide in total and a width of 8, a line of ten glyphs
// keeps six.
void TextBlock::Shorten(Line& line, float width) const {
    if (!m_mainFace) return;
    constexpr std::u32string_view kEllipsis = U"...";
    std::vector<Glyph> dots;
    for (const FontFace::Glyph& dot : m_mainFace->Shape(kEllipsis, 0, kEllipsis.size())) {
        dots.push_back({dot, m_mainFace});
    }
    const float dotsWidth = MakeLine(dots).width;
    while (!line.glyphs.empty() && line.width + dotsWidth > width + kSlack) DropLast(line);
    DropTrailingBlanks(line);
    line.glyphs.insert(line.glyphs.end(), dots.begin(), dots.end());
    line.width += dotsWidth;
}
