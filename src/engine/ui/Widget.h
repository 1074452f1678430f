#pragma once

#include <vector>

#include "engine/scene/Animatable.h"
#include "engine/ui/layout/Placement.h"

class UIPainter;

/// A finger on the screen. Positions are in layout units from the centre of the screen, y up.
struct UITouch {
    int id = 0;
    Vec2 start{0};
    Vec2 position{0};
    /// Movement since the last frame.
    Vec2 delta{0};
    /// `position` as the UI camera sees it.
    Vec3 world{0};
};

/// A rectangle of the interface; an object has at most one. By itself it draws nothing and centres its children.
///
/// Widgets are laid out in every frame. That writes only the object's layout offset, so its local position is free for
/// code and clips. A plain object between widgets hands its parent's rectangle on to its children.
class Widget : public Component, public Animatable {
public:
    void Bind(Binder& bind) override;
    bool Animate(std::string_view property, const Vec4& value) override;

    /// In layout units, as last laid out or set.
    Vec2 Size() const { return m_size; }
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    void SetWidth(float width) { SetExtent(0, width); }
    void SetHeight(float height) { SetExtent(1, height); }
    UIRect LocalRect() const { return {-Layout.pivot * m_size, (1.0f - Layout.pivot) * m_size}; }
    /// Brings sizes and world positions up to date at once, for code that reads them straight after a change.
    void LayOutNow();

    /// Tints this widget only, not its children.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    /// Fades the widget together with all below it.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    /// Orders this widget and all below it within their panel; equal depths keep the order of the tree.
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    /// In pixels of the screen.
    UIRect ScreenRect() const;
    /// The part of `ScreenRect` that is on the screen and not clipped away.
    UIRect VisibleRect() const;
    /// Switched on, not faded out, and at least partly on the screen. It may still be covered.
    bool IsVisible() const;

    Placement Layout;
    /// Cuts off what sticks out, for drawing and for touches.
    bool Clips = false;
    /// Catches touches even without a handler, as the backdrop of a popup does.
    bool BlocksTouches = false;
    /// How far outside the rectangle a touch still counts.
    float TouchMargin = 0;

protected:
    // Layout. Widths are settled before heights; axis 0 is across and 1 is down.

    /// The size that the content wants, without padding. The children have been measured.
    virtual float MeasureContent(int axis);
    /// Gives each of `Flow()` its place with `Place`.
    virtual void ArrangeContent(int axis);
    /// The children that are switched on and not anchored.
    std::vector<Widget*>& Flow() { return m_flow; }
    float InnerSize(int axis) const { return std::max(0.0f, m_size[axis] - Layout.padding.Sum(axis)); }
    /// What `child` wants, its margins included.
    static float Wanted(const Widget& child, int axis);
    /// Puts `child` into the stretch that begins `start` from this widget's left or top edge.
    static void Place(Widget& child, int axis, float start, float room, Align align);
    /// Moves this widget's picture and children without moving its place in the layout.
    virtual Vec2 Nudge() const { return Vec2(0); }

    virtual void Paint(UIPainter&) {}

    // Touch

    virtual bool TakesTouches() const { return BlocksTouches || Object().Handlers(); }
    /// False for a widget that swallows touches without calling the object's handlers.
    virtual bool Responds() const { return true; }
    /// Comes to the touched widget and to every widget around it; `isTarget` tells them apart.
    virtual void OnTouch(const UITouch&, bool /*down*/, bool /*isTarget*/) {}
    /// Asked from the touched widget outwards once the finger has moved. The first to agree gets `OnDrag`.
    virtual bool TakesDrag(const UITouch&) { return false; }
    virtual void OnDrag(const UITouch&) {}
    /// Comes before the object's click handler.
    virtual void OnTap() {}
    /// False passes the turn on to the widgets around this one.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

private:
    friend class UIInput;
    friend class UILayout;
    friend class UISystem;

    void SetExtent(int axis, float value);

    Color m_color;
    float m_alpha = 1;
    int m_depth = 0;

    Vec2 m_size{0};
    Vec2 m_wanted{0};
    /// From the parent's top left corner to this widget's, y down.
    Vec2 m_corner{0};
    std::vector<Widget*> m_flow;
    std::vector<Widget*> m_floating;
};
