#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

class Typeset;

/// A text with mark-up (see `MarkedText`). Too long a text shrinks, and in the last resort ends in an ellipsis.
class Label : public Widget {
public:
    Label();
    ~Label() override;
    void Bind(Binder& bind) override;

    /// What is shown, mark-up included.
    const std::string& Text() const;
    /// Replaces the term too.
    void SetText(std::string_view text);
    const std::string& Term() const { return m_term; }
    /// Shows the term's text, and follows the language from then on.
    void SetTerm(std::string_view term);

    /// Whether, as last laid out, a part of the text is cut off even at the smallest size.
    bool IsClipped();

    /// As `FontLibrary` names fonts.
    std::string Font = "sans";
    float FontSize = 28;
    /// The share of `FontSize` that the text may shrink to.
    float Shrink = 0.6f;
    /// In ems.
    float LineHeight = 1.25f;
    bool Wraps = false;
    bool ReadsMarkup = true;
    bool IsUpperCase = false;
    /// Shows a text written over several lines on one, for a narrow place that has room for a single line.
    bool JoinsLines = false;
    /// Draws a line through the text, as through a price that no longer holds.
    bool IsStruck = false;
    Align Alignment = Align::Center;
    Align VerticalAlignment = Align::Center;
    float Outline = 0;
    Color OutlineColor{0, 0, 0, 1};

protected:
    float MeasureContent(int axis) override;
    void Paint(UIPainter& painter) override;
    /// What is drawn; a text field adds its caret.
    virtual const std::string& ShownText() { return Text(); }

private:
    Typeset& Shaped();
    Typeset& Fitted();

    std::string m_term;
    mutable std::string m_text;
    /// The revision of the language in which `m_text` is the term's text.
    mutable int m_translatedAt = -1;
    std::unique_ptr<Typeset> m_typeset;
};
