/*
 * Edits the label's text while the field has focus. A tap takes the focus, a touch outside gives
 * it up, and OnFrame applies the typed text, backspace, length limit and enter key in that order.
 */
#include "engine/ui/widgets/TextInput.h"

#include <algorithm>

#include "engine/device/Input.h"
#include "engine/scene/Binder.h"

namespace {

// In UTF-8 the bytes after a character's first have the top bits 10.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

TextInput::TextInput() {
    ReadsMarkup = false;
    Alignment = Align::Start;
}

void TextInput::Bind(Binder& bind) {
    Label::Bind(bind);
    bind.Field("maxLength", MaxLength);
}

void TextInput::SetFocus(bool focus) {
    // Releasing a focus that is not held stops here, so WantsText stays set for another field.
    if (focus == m_hasFocus || (focus && !IsRunning())) return;
    m_hasFocus = focus;
    Input::Instance().WantsText = focus;
}

void TextInput::OnFrame() {
    if (!m_hasFocus) return;
    Input& input = Input::Instance();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began && !ScreenRect().Contains(touch.position)) return SetFocus(false);
    }
    std::string text = Text() + input.TypedText();
    if (input.WasPressed(Key::Backspace)) DropLastCharacter(text);
    while (!text.empty() && std::count_if(text.begin(), text.end(), StartsCharacter) > MaxLength)
        DropLastCharacter(text);
    if (text != Text()) {
        // Stored before onChange, so listeners read the new value.
        SetText(text);
        onChange();
    }
    if (input.WasPressed(Key::Enter)) onSubmit();
}

const std::string& TextInput::ShownText() { return m_hasFocus ? m_withCaret = Text() + '|' : Text(); }
