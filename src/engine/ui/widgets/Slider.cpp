/*
 * Places the thumb at the end of the fill and turns touch positions back into values.
 */
#include "engine/ui/widgets/Slider.h"

void Slider::ArrangeContent(int axis) {
    ProgressBar::ArrangeContent(axis);
    for (Widget* child : Flow()) {
        if (axis != 0 || child->Object().Name() != "Thumb") continue;
        const float width = Wanted(*child, axis);
        Place(*child, axis, Layout.padding.left + InnerSize(axis) * Value() - width / 2, width, Align::Center);
    }
}

void Slider::OnTouch(const UITouch& touch, bool down, bool isTarget) {
    if (down && isTarget) OnDrag(touch);
}

void Slider::OnDrag(const UITouch& touch) {
    // With a left padding of 10 and an inner width of 200, a touch 110 from the left edge gives
    // 0.5.
    SetValue((Object().ToLocal(touch.world).x - LocalRect().min.x - Layout.padding.left) / InnerSize(0));
}
