#pragma once

#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/ScrollView.h"

/// A scroll view that turns one page at a time, by a swipe or by arrow buttons; the content never follows the finger.
///
/// The pages are the children of the centring component. Only the first drag step after a press counts, so a slow
/// drag does not turn a page however far it goes.
class UIScrollViewSmooth final : public ScrollView {
public:
    void Bind(Binder& bind) override;

    /// Its children are the pages.
    Ref<::CenterOnChild> Centering() const { return m_centerOnChild; }
    /// The arrow buttons' move.
    void OnMoveScroll(bool isNext);
    /// Moves `index` pages from the centred one, or from the first when none is; `isForce` jumps.
    void OnMoveScroll(int index, bool isForce);
    void CenterOn(Ref<SceneObject> target, bool isForce);

    /// Raised when a press ends.
    Event<> onDragStop;
    /// How far, in layout units, the first drag step must go to turn a page.
    float m_OffetPower = 24;

protected:
    void Press(const UITouch& touch, bool down) override;
    void Drag(const UITouch& touch) override;

private:
    /// The pages from left to right.
    Refs<SceneObject> Pages() const;
    /// The centred page's place in `pages`, or -1.
    int CenteredIndex(const Refs<SceneObject>& pages) const;
    void CenterOn(bool isNext);

    Ref<::CenterOnChild> m_centerOnChild;
    int m_dragCount = 0;
    Vec2 m_lastPosition{0};
    bool m_dragStarted = false;
};
