/*
 * Holds what widgets share: bound and animated properties, rectangles on the screen and a default
 * layout that centres each child in the padded area. Layout works on one axis at a time:
 * MeasureContent reads the children's m_wanted, which must be settled by then, and Place writes
 * their m_size and m_corner. The screen rectangles come from m_size and the object's transform, so
 * they lag behind a change until the next layout.
 */
#include "engine/ui/Widget.h"

#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

void Widget::Bind(Binder& bind) {
    bind.Field("width", Layout.size[0]);
    bind.Field("height", Layout.size[1]);
    bind.Field("minWidth", Layout.minSize.x);
    bind.Field("minHeight", Layout.minSize.y);
    bind.Field("maxWidth", Layout.maxSize.x);
    bind.Field("maxHeight", Layout.maxSize.y);
    bind.Field("anchor", Layout.anchor);
    bind.Field("margin", Layout.margin);
    bind.Field("padding", Layout.padding);
    bind.Field("grow", Layout.grow);
    bind.Field("pivot", Layout.pivot);
    bind.Field("color", m_color);
    bind.Field("alpha", m_alpha);
    bind.Field("depth", m_depth);
    bind.Field("clip", Clips);
    bind.Field("blocks", BlocksTouches);
    bind.Field("touchMargin", TouchMargin);
}

bool Widget::Animate(std::string_view property, const Vec4& value) {
    if (property == "color") SetColor(Color::FromVector(value));
    if (property == "alpha") SetAlpha(value.x);
    return property == "color" || property == "alpha";
}

void Widget::SetExtent(int axis, float value) {
    // Written at once for code that reads the size before the next layout, and as a fixed extent
    // so that the layout keeps it. Negative values become 0.
    m_size[axis] = value > 0 ? value : 0;
    Layout.size[axis] = {Extent::Kind::Fixed, m_size[axis]};
}

void Widget::LayOutNow() {
    if (ActiveInHierarchy()) UISystem::Instance().LayOut();
}

UIRect Widget::ScreenRect() const {
    const UIRect local = LocalRect();
    const auto corner = [&](Vec2 at) { return UIRoot::WorldToScreen(Object().ToWorld(Vec3(local.At(at), 0))); };
    // The fourth corner follows from the other three, as the sides stay parallel. All four are
    // compared because rotation can put any of them outermost: a (0, 0), b (4, 1) and c (-1, 3)
    // give d (3, 4) and a box from (-1, 0) to (4, 4).
    const Vec2 a = corner({0, 0}), b = corner({1, 0}), c = corner({0, 1}), d = b + c - a;
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

UIRect Widget::VisibleRect() const {
    UIRect rect = ScreenRect().Intersection({.max = Screen::Instance().Size()});
    // Starts at the parent, because a widget's own Clips cuts only what is below it.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        const Widget* widget = above->TryComponent<Widget>();
        if (widget && widget->Clips) rect = rect.Intersection(widget->ScreenRect());
    }
    return rect;
}

bool Widget::IsVisible() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const Widget* widget = object->TryComponent<Widget>();
        // Alphas multiply down the tree, so a single zero on the way up hides the widget.
        if (widget && widget->m_alpha <= 0) return false;
    }
    return ActiveInHierarchy() && !VisibleRect().IsEmpty();
}

float Widget::Wanted(const Widget& child, int axis) { return child.m_wanted[axis] + child.Layout.margin.Sum(axis); }

float Widget::MeasureContent(int axis) {
    float largest = 0;
    // The children share one area instead of lying in a row, so the largest counts, not the sum;
    // without children the result is 0.
    for (const Widget* child : m_flow) largest = std::max(largest, Wanted(*child, axis));
    return largest;
}

void Widget::ArrangeContent(int axis) {
    for (Widget* child : m_flow) Place(*child, axis, Layout.padding.Start(axis), InnerSize(axis), Align::Center);
}

void Widget::Place(Widget& child, int axis, float start, float room, Align align) {
    const Placement& layout = child.Layout;
    const float inner = std::max(0.0f, room - layout.margin.Sum(axis));
    const Extent::Kind kind = layout.size[axis].kind;
    float size = child.m_wanted[axis];
    // A fixed size is kept even when it exceeds the room.
    if (kind != Extent::Kind::Fixed) {
        size = kind == Extent::Kind::Fill || align == Align::Stretch ? inner : std::min(size, inner);
        // The minimum is applied last and wins over the maximum and the room: a minimum of 80 in a
        // room of 50 gives 80, and the child sticks out.
        size = std::max(layout.minSize[axis], std::min(size, layout.maxSize[axis]));
    }
    const float lead = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
    child.m_size[axis] = size;
    // Shares out what is left: with room 100, margins of 10 and size 40, a centred child begins at
    // 10 + 0.5 * 40 = 30 from `start`. The rest may be negative, and a centred child then sticks
    // out equally on both sides.
    child.m_corner[axis] = start + layout.margin.Start(axis) + lead * (room - layout.margin.Sum(axis) - size);
}
