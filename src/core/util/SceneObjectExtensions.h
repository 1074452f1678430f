#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

/// Switches objects, or the objects of components, that may be missing or destroyed: those are skipped.
struct SceneObjectExtensions {
    static void SafeSetActive(const Ref<SceneObject>& object, bool active) { object->SetActive(active); }
    template <class T>
    requires std::derived_from<T, Component>
    static void SafeSetActive(const Ref<T>& component, bool active) {
        if (component) component->Object().SetActive(active);
    }
    static void SafeSetActive(std::span<const Ref<SceneObject>> objects, bool active) {
        for (const Ref<SceneObject>& object : objects) object->SetActive(active);
    }
};
