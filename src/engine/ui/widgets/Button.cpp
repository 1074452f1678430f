/*
 * Touches set a pressed state, which `Nudge` and `Paint` turn into a lower, darker button, while a
 * tap is handed to the UI system. The sprite's ink is given to the children at each paint,
 * replacing any colour they were set to before.
 */
#include "engine/ui/widgets/Button.h"

#include <utility>

#include "engine/scene/Binder.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/widgets/Label.h"

Button::Button() { Justification = Align::Center; }

void Button::Bind(Binder& bind) {
    Row::Bind(bind);
    bind.Field("interactable", m_interactable);
}

Vec2 Button::Nudge() const {
    constexpr float kSink = 5;
    return {0, m_isPressed ? -kSink : 0};
}

void Button::Paint(UIPainter& painter) {
    if (const SpriteArt* art = Art(); art && art->ink) {
        for (const auto& child : Object().Children()) {
            Widget* widget = child->Name() == "Icon" ? child->TryComponent<Widget>() : child->TryComponent<Label>();
            if (widget) widget->SetColor(*art->ink);
        }
    }
    constexpr float kPressedShade = 0.88f;
    const Color color = GetColor();
    // The greyscale setting and the colour are changed for this one paint and then put back.
    // Without that, a held button would darken further with each frame, to 0.88, then 0.77.
    const bool wasGreyscale = std::exchange(IsGreyscale, IsGreyscale || !m_interactable);
    if (m_isPressed) SetColor(Color::FromVector(color.ToVector() * Vec4(Vec3(kPressedShade), 1)));
    Row::Paint(painter);
    SetColor(color);
    IsGreyscale = wasGreyscale;
}

void Button::OnTouch(const UITouch&, bool down, bool isTarget) { m_isPressed = down && isTarget && m_interactable; }

void Button::OnTap() { UISystem::Instance().Tapped(Object()); }
