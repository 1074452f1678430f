#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"

/// Base of the game's own components: short ways to the parts of their object.
class SceneComponent : public Component {
public:
    Vec3 Position() const { return Object().Position(); }
    Vec3 LocalPosition() const { return Object().LocalPosition(); }
    Quat Rotation() const { return Object().Rotation(); }
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetLocalPosition(Vec3 position) { Object().SetLocalPosition(position); }
    void SetRotation(Quat rotation) { Object().SetRotation(rotation); }

    Ref<AnimationPlayer> Animation() const { return GetComponent<AnimationPlayer>(); }
};
