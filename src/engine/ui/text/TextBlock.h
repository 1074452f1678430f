#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/MarkedText.h"

/// A text turned into glyphs and broken into lines. Lengths are in ems, so one block serves every font size.
class TextBlock {
public:
    struct Glyph : FontFace::Glyph {
        const FontFace* face = nullptr;
        MarkedText::Style style;
        bool isBlank = false;
        bool endsLine = false;
        bool mayStartLine = false;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    TextBlock() = default;
    /// Only a block that `wraps` knows where its words end.
    TextBlock(const MarkedText& text, std::string_view font, bool wraps);

    /// The longest line when nothing is wrapped.
    float NaturalWidth() const { return m_naturalWidth; }
    /// The longest piece that only a break inside a word would shorten.
    float LongestWord() const { return m_longestWord; }
    float CapHeight() const { return m_capHeight; }

    /// Breaks between words, and inside a word that is longer than a line. There is always at least one line.
    std::vector<Line> Break(float width) const;
    /// Cuts `line` down so that it fits `width` with an ellipsis at its end.
    void Shorten(Line& line, float width) const;

private:
    void Shape(const MarkedText& text, std::string_view font);
    void FindWords(std::u32string_view characters);

    std::vector<Glyph> m_glyphs;
    const FontFace* m_mainFace = nullptr;
    float m_naturalWidth = 0;
    float m_longestWord = 0;
    float m_capHeight = 0;
};
