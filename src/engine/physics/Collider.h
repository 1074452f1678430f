#pragma once

#include <limits>
#include <optional>

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

/// A shape that rays hit, on the layer of its object.
class Collider : public Component {
public:
    /// How many times its direction a ray in the object's own space travels to the shape.
    virtual std::optional<float> Intersect(const Ray& local) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Vec3 point;
    float distance;
    Ref<SceneObject> object;
};

/// The nearest running collider along the ray, among the layers of a `LayerMask`.
std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layers,
                                  float maxDistance = std::numeric_limits<float>::infinity());
