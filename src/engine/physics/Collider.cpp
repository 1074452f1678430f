/*
 * Keeps enabled colliders in a running list, which Raycast searches for the nearest hit.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/RunningList.h"

void Collider::OnEnable() { RunningList<Collider>::Add(*this); }

void Collider::OnDisable() { RunningList<Collider>::Remove(*this); }

std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layers, float maxDistance) {
    // Written as a negation so that NaN is refused along with zero.
    if (!(glm::length(ray.direction) > 0)) return std::nullopt;
    const Ray unit{ray.origin, glm::normalize(ray.direction)};

    std::optional<RaycastHit> nearest;
    for (const Collider* collider : RunningList<Collider>::All()) {
        SceneObject& object = collider->Object();
        if (!(layers & LayerMask(object.GetLayer())) || glm::determinant(object.LocalToWorld()) == 0) continue;
        const Mat4 toLocal = glm::inverse(object.LocalToWorld());
        // The direction is not normalised again, so the result stays a world distance even for
        // scaled objects.
        const auto distance = collider->Intersect({toLocal * Vec4(unit.origin, 1), toLocal * Vec4(unit.direction, 0)});
        if (!distance || *distance > maxDistance) continue;
        // Lowering the limit makes later colliders compete with this hit.
        maxDistance = *distance;
        nearest = RaycastHit{unit.At(*distance), *distance, object};
    }
    return nearest;
}
