#pragma once

#include <string_view>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

/// An object tree that sleeps on the scene's shelf and is there to be copied. Copies outlive it.
class Prefab final : public Asset {
public:
    static constexpr std::string_view kKind = "object";

    /// Takes over `root` and moves it to the shelf.
    explicit Prefab(SceneObject& root);
    ~Prefab() override;

    SceneObject& Root() const { return *m_root; }
    Ref<SceneObject> Instantiate(SceneObject& parent) const;

private:
    Ref<SceneObject> m_root;
};
