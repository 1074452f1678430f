#pragma once

#include "core/SceneComponent.h"

/// Keeps its object at the world position of another.
class FollowTarget final : public SceneComponent {
public:
    void Bind(Binder& bind) override { bind.Field("tfTarget", tfTarget); }

    Ref<SceneObject> tfTarget;

private:
    void OnFrame() override {
        if (tfTarget) SetPosition(tfTarget->Position());
    }
};
