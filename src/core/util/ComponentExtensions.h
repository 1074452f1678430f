#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Switches and compares the objects of the game's own components, any of which may be missing.
struct ComponentExtensions {
    template <class T>
    static void SafeSetActive(const Ref<T>& component, bool active) {
        if (component) component->Object().SetActive(active);
    }
    template <class T>
    static void SafeSetActive(const std::vector<Ref<T>>& components, bool active) {
        for (const Ref<T>& component : components) SafeSetActive(component, active);
    }
    /// Whether the component is there and sits on `object`.
    template <class T>
    static bool SafeCompare(const Ref<T>& component, const SceneObject* object) {
        return component && object && &component->Object() == object;
    }
};
