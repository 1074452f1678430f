/*
 * Finds a pixel where a touch would really arrive at an object, by asking the interface's own hit
 * test at several spots of its visible rectangle. Objects that are switched off, invisible or no
 * widget are turned down before that, each with its reason in `why`.
 */
#include "tools/playtest/TouchPoint.h"

#include <array>

#include <fmt/core.h>

#include "engine/ui/UISystem.h"
#include "tools/playtest/Target.h"

namespace {

/// Tried in turn, as fractions of the visible rectangle: a partly covered button is touched where it shows.
constexpr std::array<Vec2, 9> kSpots{Vec2(0.5f, 0.5f),  Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f),
                                     Vec2(0.5f, 0.25f), Vec2(0.5f, 0.75f), Vec2(0.2f, 0.2f),
                                     Vec2(0.8f, 0.2f),  Vec2(0.2f, 0.8f),  Vec2(0.8f, 0.8f)};

// Accepts either nesting: a label inside the button may take the hit, or the button around a label
// that was asked for.
bool Reaches(const Ref<Widget>& hit, const SceneObject& object) {
    return hit && (hit->Object().IsInside(object) || object.IsInside(hit->Object()));
}

}  // namespace

bool TouchPoint::IsShown(const SceneObject& object, std::string& why) {
    if (!object.ActiveInHierarchy()) {
        why = fmt::format("{} is switched off", Target::PathOf(object));
        return false;
    }
    // An object without a widget passes here if it is switched on; `Find` is what turns it down.
    const Widget* widget = object.TryComponent<Widget>();
    if (widget && !widget->IsVisible()) {
        why = fmt::format("{} is faded out or off the screen", Target::PathOf(object));
        return false;
    }
    return true;
}

std::optional<Vec2> TouchPoint::Find(SceneObject& object, std::string& why) {
    if (!IsShown(object, why)) return std::nullopt;
    const Widget* widget = object.TryComponent<Widget>();
    if (!widget) {
        why = fmt::format("{} is no widget, so it cannot be touched", Target::PathOf(object));
        return std::nullopt;
    }
    const UIRect area = widget->VisibleRect();
    // The first hit wins: with the left 60% covered, the spots at 0.5 and 0.25 miss and the one at
    // 0.75 is returned.
    for (const Vec2 spot : kSpots) {
        const Vec2 pixels = area.At(spot);
        if (Reaches(UISystem::Instance().HitTest(pixels), object)) return pixels;
    }
    // Every spot has missed by now, so this hit only serves to name what lies over the centre.
    const Ref<Widget> cover = UISystem::Instance().HitTest(area.Center());
    why = cover ? fmt::format("{} is covered by {}", Target::PathOf(object), Target::PathOf(cover->Object()))
                : fmt::format("nothing at {} takes a touch", Target::PathOf(object));
    return std::nullopt;
}
