#pragma once

#include "base/Event.h"
#include "engine/ui/widgets/Label.h"

/// A line that the player types into after tapping it. Its value is `Text()`.
class TextInput : public Label {
public:
    TextInput();
    void Bind(Binder& bind) override;

    bool HasFocus() const { return m_hasFocus; }
    void SetFocus(bool focus);

    Event<> onChange;
    /// The enter key.
    Event<> onSubmit;
    int MaxLength = 200;

protected:
    void OnFrame() override;
    void OnDisable() override { SetFocus(false); }
    bool TakesTouches() const override { return true; }
    void OnTap() override { SetFocus(true); }
    const std::string& ShownText() override;

private:
    bool m_hasFocus = false;
    std::string m_withCaret;
};
