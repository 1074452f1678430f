#pragma once

#include "engine/ui/layout/Stack.h"

/// A row that sinks while it is pressed. Its handlers are the object's: `button->OnClick(this, &Panel::OnClickOk)`.
///
/// Its labels, and a child called "Icon", take the colour that the sprite names as its ink.
class Button : public Row {
public:
    Button();
    void Bind(Binder& bind) override;

    template <class... Handler>
    void OnClick(Handler... handler) {
        Object().OnClick(std::move(handler)...);
    }
    template <class... Handler>
    void OnPress(Handler... handler) {
        Object().OnPress(std::move(handler)...);
    }

    /// A button that is not interactable is grey and swallows its touches.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

protected:
    void OnDisable() override { m_isPressed = false; }
    Vec2 Nudge() const override;
    void Paint(UIPainter& painter) override;
    bool TakesTouches() const override { return true; }
    bool Responds() const override { return m_interactable; }
    void OnTouch(const UITouch& touch, bool down, bool isTarget) override;
    void OnTap() override;

private:
    bool m_interactable = true;
    bool m_isPressed = false;
};
