/*
 * The value is kept here and passed to the first child as its fill, both when it changes and when
 * the content is arranged.
 */
#include "engine/ui/widgets/ProgressBar.h"

#include "engine/scene/Binder.h"

void ProgressBar::Bind(Binder& bind) {
    Sprite::Bind(bind);
    bind.Field("value", m_value);
}

// Animating "fill" moves the value, not the track's own fill, and notifies listeners.
bool ProgressBar::Animate(std::string_view property, const Vec4& value) {
    if (property != "fill") return Sprite::Animate(property, value);
    SetValue(value.x);
    return true;
}

Ref<Picture> ProgressBar::Foreground() const {
    return Object().ChildCount() > 0 ? Object().Child(0)->GetComponent<Picture>() : nullptr;
}

void ProgressBar::SetValue(float value, bool notify) {
    // An unchanged value raises no event.
    if (Clamp01(value) == m_value) return;
    m_value = Clamp01(value);
    if (const auto foreground = Foreground()) foreground->SetFillAmount(m_value);
    if (notify) onChange();
}

void ProgressBar::ArrangeContent(int axis) {
    const Ref<Picture> foreground = Foreground();
    // A value loaded through `Bind` bypasses `SetValue`, so it reaches the foreground here.
    if (foreground) foreground->SetFillAmount(m_value);
    for (Widget* child : Flow()) {
        const Align align = child == foreground.Get() ? Align::Stretch : Align::Center;
        Place(*child, axis, Layout.padding.Start(axis), InnerSize(axis), align);
    }
}
