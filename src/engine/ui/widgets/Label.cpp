/*
 * Text comes either from a fixed string or from a term that is translated when first needed.
 * Measuring and painting both go through `Shaped`, which hands the current public fields to the
 * typeset, so a changed field needs no notification. Repeated calls cost little, as the typeset
 * compares its input first.
 */
#include "engine/ui/widgets/Label.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Translator.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/text/Typeset.h"

Label::Label() : m_typeset(std::make_unique<Typeset>()) {}

// Defined here because the header merely declares `Typeset`, and `unique_ptr` needs the complete
// type to delete it.
Label::~Label() = default;

void Label::Bind(Binder& bind) {
    Widget::Bind(bind);
    bind.Field("text", m_text);
    bind.Field("term", m_term);
    bind.Field("font", Font);
    bind.Field("fontSize", FontSize);
    bind.Field("shrink", Shrink);
    bind.Field("lineHeight", LineHeight);
    bind.Field("wrap", Wraps);
    bind.Field("markup", ReadsMarkup);
    bind.Field("upperCase", IsUpperCase);
    bind.Field("oneLine", JoinsLines);
    bind.Field("strike", IsStruck);
    bind.Field("align", Alignment);
    bind.Field("valign", VerticalAlignment);
    bind.Field("outline", Outline);
    bind.Field("outlineColor", OutlineColor);
}

const std::string& Label::Text() const {
    if (m_term.empty()) return m_text;
    // Translates once for each revision of the language. Without a translator or a translation,
    // the term itself is shown.
    if (const int revision = UISystem::Instance().LanguageRevision(); revision != m_translatedAt) {
        const Translator* translator = World::Current().Find<Translator>();
        m_text = (translator ? translator->Translate(m_term) : std::nullopt).value_or(m_term);
        m_translatedAt = revision;
    }
    return m_text;
}

// Copies before clearing, so `text` may even be a view of the old term.
void Label::SetText(std::string_view text) {
    m_text = text;
    m_term.clear();
}

void Label::SetTerm(std::string_view term) {
    m_term = term;
    m_text.clear();
    // Marks the text as not yet translated, whatever the current revision.
    m_translatedAt = -1;
}

Typeset& Label::Shaped() {
    m_typeset->Shape(ShownText(), Font, {Wraps, ReadsMarkup, IsUpperCase, JoinsLines, IsStruck});
    return *m_typeset;
}

// Sizes are at least 1, since the room is divided by them. A `FontSize` of 28 and a `Shrink` of
// 0.6 allow sizes down to 16.8.
Typeset& Label::Fitted() {
    const float size = std::max(FontSize, 1.0f);
    Shaped().Fit({.room = {InnerSize(0), InnerSize(1)},
                  .fontSize = size,
                  .smallestSize = std::max(size * Clamp01(Shrink), 1.0f),
                  .lineHeight = LineHeight,
                  .outline = Outline,
                  .across = Alignment,
                  .down = VerticalAlignment});
    return *m_typeset;
}

bool Label::IsClipped() { return Fitted().IsClipped(); }

// Height depends on the inner width, which must be settled first. At size 28, a width of 280 is 10
// ems; two lines then measure 2 * 1.25 * 28 = 70.
float Label::MeasureContent(int axis) {
    const float size = std::max(FontSize, 1.0f);
    return axis == 0 ? Shaped().NaturalWidth() * size : Shaped().LineCount(InnerSize(0) / size) * LineHeight * size;
}

void Label::Paint(UIPainter& painter) {
    const UIRect rect = LocalRect();
    const Vec2 topLeft(rect.min.x + Layout.padding.left, rect.max.y - Layout.padding.top);
    Fitted().Paint(painter, topLeft, GetColor(), OutlineColor);
}
