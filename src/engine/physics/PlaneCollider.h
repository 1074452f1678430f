#pragma once

#include "engine/physics/Collider.h"

/// The endless plane through the object's x and z axes, hit from either side.
class PlaneCollider final : public Collider {
public:
    std::optional<float> Intersect(const Ray& local) const override {
        if (local.direction.y == 0) return std::nullopt;
        const float distance = -local.origin.y / local.direction.y;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};
