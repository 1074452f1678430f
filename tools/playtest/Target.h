#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// What a script names: `Screen`, `Screen.field`, `Screen.field[2]` or `Screen/child/child`.
///
/// A screen is the object of that name, on the interface first; a field is a reference that one of its components
/// binds, and a child path is looked up below it as `SceneObject::Find` does.
class Target {
public:
    /// The named object. When there is none, it is unset and `why` says what is missing.
    static Ref<SceneObject> Find(std::string_view target, std::string& why);
    /// The first object so called, preferring one that is switched on; the interface is searched first.
    static Ref<SceneObject> FindScreen(std::string_view name);
    /// What a reference field of a component on `object` points at.
    static Ref<SceneObject> FindField(SceneObject& object, std::string_view field, int index, std::string& why);
    /// The path from the top of the interface, or of the scene for an object elsewhere: for messages.
    static std::string PathOf(const SceneObject& object);
};
