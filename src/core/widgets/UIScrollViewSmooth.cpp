#include "core/widgets/UIScrollViewSmooth.h"

#include <algorithm>

#include "engine/scene/Binder.h"

void UIScrollViewSmooth::Bind(Binder& bind) {
    ScrollView::Bind(bind);
    bind(FIELD(m_OffetPower), FIELD(m_centerOnChild));
}

Refs<SceneObject> UIScrollViewSmooth::Pages() const {
    Refs<SceneObject> pages;
    if (!m_centerOnChild) return pages;
    for (const auto& child : m_centerOnChild->Object().Children()) pages.emplace_back(child.get());
    std::stable_sort(pages.begin(), pages.end(),
                     [](const auto& a, const auto& b) { return a->Position().x < b->Position().x; });
    return pages;
}

int UIScrollViewSmooth::CenteredIndex(const Refs<SceneObject>& pages) const {
    const Ref<SceneObject> centered = m_centerOnChild->CenteredObject();
    if (!centered) return -1;
    const auto found =
        std::find_if(pages.begin(), pages.end(), [&](const auto& page) { return page->Name() == centered->Name(); });
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

void UIScrollViewSmooth::CenterOn(bool isNext) {
    const Refs<SceneObject> pages = Pages();
    if (pages.empty()) return;
    const int target = std::clamp(CenteredIndex(pages) + (isNext ? 1 : -1), 0, static_cast<int>(pages.size()) - 1);
    m_centerOnChild->CenterOn(pages[target]);
}

void UIScrollViewSmooth::OnMoveScroll(bool isNext) {
    isScroll = false;
    CenterOn(isNext);
}

void UIScrollViewSmooth::OnMoveScroll(int index, bool isForce) {
    if (!m_centerOnChild) return;
    isScroll = false;
    const Refs<SceneObject> pages = Pages();
    if (pages.empty()) return;
    const int from = std::max(CenteredIndex(pages), 0);
    CenterOn(pages[std::clamp(from + index, 0, static_cast<int>(pages.size()) - 1)], isForce);
}

void UIScrollViewSmooth::CenterOn(Ref<SceneObject> target, bool isForce) { m_centerOnChild->CenterOn(target, isForce); }

void UIScrollViewSmooth::Press(const UITouch& touch, bool down) {
    if (!isScroll) return;
    if (down) {
        // A release that came while a centring ran was not counted; a new press starts afresh all the same.
        m_dragCount = 0;
        ScrollView::Press(touch, down);
        m_lastPosition = touch.position;
        m_dragStarted = true;
        onDragStarted();
        return;
    }
    m_dragCount = 0;
    // The page stays where the swipe sent it: no snapping to the nearest one on release.
    onDragStop();
    if (std::exchange(m_dragStarted, false)) onDragFinished();
}

void UIScrollViewSmooth::Drag(const UITouch& touch) {
    if (!isScroll || ++m_dragCount != 1) return;
    const float dx = touch.position.x - std::exchange(m_lastPosition, touch.position).x;
    if (dx < -m_OffetPower) {
        CenterOn(true);
    } else if (dx > m_OffetPower) {
        CenterOn(false);
    } else {
        return;
    }
    onMomentumMove();
}
