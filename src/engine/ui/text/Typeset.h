#pragma once

#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/ui/layout/Placement.h"
#include "engine/ui/text/TextBlock.h"

class UIPainter;

/// A label's text as glyphs, lines and quads. Each stage is made again only when what it depends on has changed.
class Typeset {
public:
    struct Manner {
        bool wraps = false;
        bool readsMarkup = true;
        bool isUpperCase = false;
        /// Lays each line break out as a blank.
        bool joinsLines = false;
        /// Draws a line through each line of text.
        bool strikes = false;

        bool operator==(const Manner&) const = default;
    };
    struct Frame {
        Vec2 room{0};
        float fontSize = 0;
        float smallestSize = 0;
        float lineHeight = 0;
        float outline = 0;
        Align across = Align::Center;
        Align down = Align::Center;

        bool operator==(const Frame&) const = default;
    };

    void Shape(const std::string& text, const std::string& font, Manner manner);
    /// In ems.
    float NaturalWidth() const { return m_block.NaturalWidth(); }
    int LineCount(float widthInEms);

    /// Finds the largest size at which the text fits.
    void Fit(const Frame& frame);
    bool IsClipped() const { return m_isClipped; }
    void Paint(UIPainter& painter, Vec2 topLeft, Color color, Color outlineColor);

private:
    struct Quad {
        UIRect rect;
        UIRect uv;
        std::optional<uint32_t> color;
        bool isOutline;
    };

    std::vector<TextBlock::Line> Break(float widthInEms) const;
    void AddQuads(float scale, bool isOutline);

    std::string m_text;
    std::string m_font;
    Manner m_manner;
    TextBlock m_block;

    float m_countedWidth = -1;
    int m_lineCount = 1;

    std::optional<Frame> m_frame;
    std::vector<TextBlock::Line> m_lines;
    float m_size = 0;
    bool m_isClipped = false;

    std::vector<Quad> m_quads;
    float m_quadScale = 0;
    int m_atlasGeneration = 0;
};
