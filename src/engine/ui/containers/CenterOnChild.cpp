/*
 * Snaps the enclosing scroll view onto a child when the player lets go. Recenter compares the
 * offset that would centre each active child with the one the momentum leads to, and CenterOn
 * hands the choice to the view. The view does the moving, and its arrival is passed on as
 * onFinished.
 */
#include "engine/ui/containers/CenterOnChild.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/containers/ScrollView.h"

namespace {

/// In layout units: offsets this close come to rest at the same place.
constexpr float kSameRest = 0.5f;

}  // namespace

void CenterOnChild::Bind(Binder& bind) { bind.Field("pages", TurnsPages); }

Ref<ScrollView> CenterOnChild::View() const { return Object().GetComponentInParent<ScrollView>(); }

void CenterOnChild::OnWake() {
    View()->onReleased.Add(this, [this] {
        if (Enabled()) Recenter();
    });
    View()->onCentered.Add(this, [this] { onFinished(); });
}

void CenterOnChild::CenterOn(Ref<SceneObject> target, bool instant) {
    if (!target) return;
    m_centered = target;
    View()->CenterOn(*target, instant);
    // An instant centring may raise onCentered inside the call above, so handlers may have run by
    // now and the reference is tested again.
    if (target) onCenter(*target);
}

void CenterOnChild::Recenter() {
    const Ref<ScrollView> view = View();
    std::vector<SceneObject*> children;
    for (const auto& child : Object().Children()) {
        if (child->ActiveSelf()) children.push_back(child.get());
    }
    if (!view || children.empty()) return;

    const auto distance = [&](const SceneObject* child) {
        return glm::distance(view->OffsetToCenter(*child), view->RestingOffset());
    };
    auto chosen =
        std::min_element(children.begin(), children.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
    const auto current = std::find(children.begin(), children.end(), m_centered.Get());
    // Near a list's ends several children rest at the same place; the one centred already stays so.
    if (current != children.end() && distance(*current) <= distance(*chosen) + kSameRest) chosen = current;
    // From child 2 with child 5 chosen, the difference of 3 is cut to 1 and the view goes to child
    // 3. Inactive children are not counted.
    if (TurnsPages && current != children.end()) chosen = current + std::clamp<ptrdiff_t>(chosen - current, -1, 1);
    CenterOn(*chosen);
}
