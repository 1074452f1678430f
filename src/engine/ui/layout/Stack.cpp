/*
 * Places children one after another along the main axis and offers each the full inner size across
 * it. ArrangeAlong takes two passes: the first adds up what the children claim, and the second
 * places them with their part of the room that is left over or missing.
 */
#include "engine/ui/layout/Stack.h"

#include "engine/scene/Binder.h"

namespace {

float GrowthOf(const Widget& child, int axis) {
    const Placement& layout = child.Layout;
    // An explicit grow outranks Fill, which counts as a share of 1.
    return layout.grow > 0 ? layout.grow : layout.size[axis].kind == Extent::Kind::Fill ? 1 : 0;
}

/// Only widths give way: a text can wrap or shrink when it is narrowed.
bool GivesWay(const Widget& child, int axis) { return axis == 0 && child.Layout.size[0].kind == Extent::Kind::Auto; }

}  // namespace

void Stack::Bind(Binder& bind) {
    Sprite::Bind(bind);
    bind.Field("gap", Gap);
    bind.Field("align", Alignment);
    bind.Field("justify", Justification);
}

float Stack::Gaps() { return Flow().empty() ? 0 : Gap * (Flow().size() - 1); }

float Stack::MeasureContent(int axis) {
    if (axis != m_axis || Flow().empty()) return Sprite::MeasureContent(axis);
    float total = Gaps();
    for (const Widget* child : Flow()) total += Wanted(*child, axis);
    return total;
}

void Stack::ArrangeContent(int axis) {
    if (axis == m_axis) return ArrangeAlong();
    for (Widget* child : Flow()) Place(*child, axis, Layout.padding.Start(axis), InnerSize(axis), Alignment);
}

void Stack::ArrangeAlong() {
    float left = InnerSize(m_axis) - Gaps();
    float growth = 0;
    float yielding = 0;
    for (const Widget* child : Flow()) {
        growth += GrowthOf(*child, m_axis);
        if (GrowthOf(*child, m_axis) > 0) continue;
        left -= Wanted(*child, m_axis);
        if (GivesWay(*child, m_axis)) yielding += Wanted(*child, m_axis);
    }
    // Auto widths of 150 and 100 in a room of 200 lack 50 of 250, so both shrink to 0.8 of their
    // size, 120 and 80. Fixed widths stay as they are.
    const float squeeze = left < 0 && yielding > 0 ? Clamp01(1 + left / yielding) : 1;
    left = std::max(left, 0.0f);

    // Growing children use up the room that is left, so justification has an effect only without
    // them.
    const float spare = growth > 0 ? 0 : left;
    const float gap = Gap + (Justification == Align::Between && Flow().size() > 1 ? spare / (Flow().size() - 1) : 0);
    float at = Layout.padding.Start(m_axis);
    at += Justification == Align::End ? spare : Justification == Align::Center ? spare / 2 : 0;
    for (Widget* child : Flow()) {
        const float share = GrowthOf(*child, m_axis);
        // With 90 left, shares of 1 and 2 get 30 and 60, whatever those children want.
        const float room =
            share > 0 ? left * share / growth : Wanted(*child, m_axis) * (GivesWay(*child, m_axis) ? squeeze : 1);
        Place(*child, m_axis, at, room, Align::Stretch);
        at += room + gap;
    }
}
