/*
 * Sorts the widgets below the root into flow and floating lists, settles widths before heights,
 * and last turns the results into object offsets. Measure works from the leaves up, since content
 * size comes from what the children want. Arrange works downwards, since a child's room comes from
 * its parent's size.
 */
#include "engine/ui/layout/UILayout.h"

#include "engine/ui/Widget.h"

void UILayout::Run(Widget& root) {
    Gather(root, root.Object(), true);
    for (const int axis : {0, 1}) {
        Measure(root, axis);
        Arrange(root, axis);
    }
    Move(root);
}

void UILayout::Gather(Widget& parent, const SceneObject& object, bool isDirect) {
    if (isDirect) {
        parent.m_flow.clear();
        parent.m_floating.clear();
    }
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        Widget* widget = child->TryComponent<Widget>();
        // A widget below a plain object belongs to the nearest widget above and floats there, even
        // without an anchor.
        if (widget) (isDirect && !widget->Layout.anchor.isSet ? parent.m_flow : parent.m_floating).push_back(widget);
        Gather(widget ? *widget : parent, *child, widget != nullptr);
    }
}

void UILayout::Measure(Widget& widget, int axis) {
    for (Widget* child : widget.m_flow) Measure(*child, axis);
    for (Widget* child : widget.m_floating) Measure(*child, axis);
    const Placement& layout = widget.Layout;
    const float size = layout.size[axis].kind == Extent::Kind::Fixed
                           ? layout.size[axis].value
                           : widget.MeasureContent(axis) + layout.padding.Sum(axis);
    // The minimum wins: with a minimum of 100 and a maximum of 80 the result is 100.
    widget.m_wanted[axis] = std::max(layout.minSize[axis], std::min(size, layout.maxSize[axis]));
}

void UILayout::Arrange(Widget& widget, int axis) {
    widget.ArrangeContent(axis);
    for (Widget* child : widget.m_floating) {
        const Align side = child->Layout.anchor.sides[axis];
        const bool fills = side == Align::Stretch || child->Layout.size[axis].kind == Extent::Kind::Fill;
        // What floats may be larger than its parent, as a tooltip on a small button is.
        const float size = widget.m_size[axis];
        const float room = fills ? size : std::max(size, Widget::Wanted(*child, axis));
        // A tooltip of 100 centred on a button of 40 starts at -30; anchored to the end, it starts
        // at -60.
        const float start = side == Align::Start ? 0 : side == Align::End ? size - room : (size - room) / 2;
        Widget::Place(*child, axis, start, room, side);
    }
    for (Widget* child : widget.m_flow) Arrange(*child, axis);
    for (Widget* child : widget.m_floating) Arrange(*child, axis);
}

void UILayout::Move(Widget& widget) {
    const UIRect rect = widget.LocalRect();
    for (const auto* children : {&widget.m_flow, &widget.m_floating}) {
        for (Widget* child : *children) {
            const UIRect own = child->LocalRect();
            // Corners count downwards from the parent's top left, while rects have y up. Across, a
            // parent's edge at -100, a corner of 10 and an own edge at -20 give -70.
            const Vec2 offset =
                Vec2(rect.min.x + child->m_corner.x - own.min.x, rect.max.y - child->m_corner.y - own.max.y) +
                child->Nudge();
            if (offset != child->Object().LayoutOffset()) child->Object().SetLayoutOffset(offset);
            Move(*child);
        }
    }
}
