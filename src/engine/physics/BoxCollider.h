#pragma once

#include "engine/physics/Collider.h"

/// A box in the object's own space. A ray that starts inside does not hit it.
class BoxCollider final : public Collider {
public:
    void Bind(Binder& bind) override;
    std::optional<float> Intersect(const Ray& local) const override;

    Vec3 Center{0};
    Vec3 Size{1};
};
