/*
 * Turns a script's text for a thing in the scene into the object itself, or into a reason why
 * there is none. The text is cut into screen, field, index and child path, and these are resolved
 * left to right, each from the object the one before it gave. The first that fails ends the search
 * and leaves its message in `why`, which stays untouched on success.
 */
#include "tools/playtest/Target.h"

#include <deque>
#include <optional>

#include <fmt/core.h>

#include "base/text/Parse.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"

namespace {

/// No index was given.
constexpr int kNoIndex = -1;

// Views into the text given to `Split`, so that text must outlive them. Empty `field` or
// `children` means that the part was not given.
struct Parts {
    std::string_view screen;
    std::string_view field;
    int index = kNoIndex;
    std::string_view children;
};

// Cuts from the outside in: `Shop.items[2]/Icon/Label` loses the children `Icon/Label` first, then
// index 2, then the field `items`, which leaves the screen `Shop`. Taking the children off first
// keeps dots and brackets in their names from being read as a field or index.
std::optional<Parts> Split(std::string_view target) {
    Parts parts;
    if (const size_t slash = target.find('/'); slash != std::string_view::npos) {
        parts.children = target.substr(slash + 1);
        target = target.substr(0, slash);
    }
    if (target.ends_with(']')) {
        const size_t open = target.rfind('[');
        if (open == std::string_view::npos) return std::nullopt;
        // For `Shop.items[2]`, `open` is 10 and the size 13, so one character is parsed. Refusing
        // negatives keeps a written -1 from passing for `kNoIndex`.
        const auto index = ParseNumber<int>(target.substr(open + 1, target.size() - open - 2));
        if (!index || *index < 0) return std::nullopt;
        parts.index = *index;
        target = target.substr(0, open);
    }
    if (const size_t dot = target.find('.'); dot != std::string_view::npos) {
        parts.field = target.substr(dot + 1);
        target = target.substr(0, dot);
    }
    parts.screen = target;
    const bool indexWithoutField = parts.index != kNoIndex && parts.field.empty();
    // An index needs a field to count in, so `Shop[2]` is refused. A lone slash at the end, as in
    // `Shop/`, leaves no children and still means `Shop`.
    if (parts.screen.empty() || indexWithoutField || parts.children.ends_with('/')) return std::nullopt;
    return parts;
}

/// Breadth first, so that a screen's own object wins over a deeper one of the same name.
Ref<SceneObject> SearchBelow(SceneObject& top, std::string_view name) {
    Ref<SceneObject> inactive;
    std::deque<SceneObject*> queue{&top};
    for (; !queue.empty(); queue.pop_front()) {
        SceneObject& object = *queue.front();
        if (object.Name() == name) {
            if (object.ActiveInHierarchy()) return object;
            // Only the first switched-off match is kept, and the search goes on, since a
            // switched-on one further down still wins.
            if (!inactive) inactive = object;
        }
        for (const auto& child : object.Children()) queue.push_back(child.get());
    }
    return inactive;
}

}  // namespace

Ref<SceneObject> Target::FindScreen(std::string_view name) {
    const Ref<SceneObject> onInterface = SearchBelow(UIRoot::Instance().Object(), name);
    if (onInterface && onInterface->ActiveInHierarchy()) return onInterface;
    const Ref<SceneObject> anywhere = SearchBelow(Scene::Instance().Root(), name);
    // A switched-on object elsewhere beats a switched-off one on the interface; if both are off,
    // the interface wins.
    return anywhere && anywhere->ActiveInHierarchy() ? anywhere : onInterface ? onInterface : anywhere;
}

Ref<SceneObject> Target::FindField(SceneObject& object, std::string_view field, int index, std::string& why) {
    for (const auto& component : object.Components()) {
        const Binder members(*component);
        const BoundField* bound = members.FindField(field);
        // Components are tried in order. One without the field, or whose field of that name is
        // neither a reference nor a list of them, is passed over; the first that fits decides,
        // even if it is unset.
        if (!bound) continue;
        const FieldType& type = *bound->type;
        if (type.IsSequence() && type.element->IsReference()) {
            const size_t size = type.size(bound->address);
            if (index == kNoIndex) {
                why = fmt::format("{}.{} is a list of {}: give an index", object.Name(), field, size);
            } else if (static_cast<size_t>(index) >= size) {
                why = fmt::format("{}.{} has {} elements", object.Name(), field, size);
            } else if (SceneObject* found = type.element->targetObject(type.at(bound->address, index))) {
                return found;
            } else {
                why = fmt::format("{}.{}[{}] is unset", object.Name(), field, index);
            }
            return nullptr;
        }
        if (!type.IsReference()) continue;
        if (index != kNoIndex) {
            why = fmt::format("{}.{} is no list", object.Name(), field);
            return nullptr;
        }
        if (SceneObject* found = type.targetObject(bound->address)) return found;
        why = fmt::format("{}.{} is unset", object.Name(), field);
        return nullptr;
    }
    why = fmt::format("{} has no field \"{}\"", object.Name(), field);
    return nullptr;
}

std::string Target::PathOf(const SceneObject& object) {
    const SceneObject& top = UIRoot::Instance().Object();
    if (&object == &top || !object.IsInside(top)) return object.Path();
    // Climbs parent by parent and stops below the top, whose own name is left out.
    return object.Parent() == &top ? object.Name() : PathOf(*object.Parent()) + "/" + object.Name();
}

Ref<SceneObject> Target::Find(std::string_view target, std::string& why) {
    const std::optional<Parts> parts = Split(target);
    if (!parts) {
        why =
            fmt::format("\"{}\" is not a target: write Screen, Screen.field, Screen.field[2] or Screen/child", target);
        return nullptr;
    }
    Ref<SceneObject> found = FindScreen(parts->screen);
    if (!found) {
        why = fmt::format("there is no {}", parts->screen);
        return nullptr;
    }
    if (!parts->field.empty()) found = FindField(*found, parts->field, parts->index, why);
    if (!found || parts->children.empty()) return found;

    const Ref<SceneObject> child = found->Find(parts->children);
    // Names the part before the first slash as it was written, index included.
    if (!child) why = fmt::format("{} has nothing called {}", target.substr(0, target.find('/')), parts->children);
    return child;
}
