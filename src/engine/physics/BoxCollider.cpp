/*
 * Finds where a ray enters a box by narrowing one span of distances axis by axis.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/scene/Binder.h"

void BoxCollider::Bind(Binder& bind) {
    bind.Field("center", Center);
    bind.Field("size", Size);
}

std::optional<float> BoxCollider::Intersect(const Ray& local) const {
    const Vec3 low = Center - Size / 2.0f - local.origin;
    const Vec3 high = Center + Size / 2.0f - local.origin;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        const float step = local.direction[axis];
        // A ray parallel to these two faces misses unless it starts between them, and dividing by
        // zero is avoided.
        if (step == 0) {
            if (low[axis] > 0 || high[axis] < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(low[axis] / step, high[axis] / step));
        leave = std::min(leave, std::max(low[axis] / step, high[axis] / step));
    }
    // From 5 before a unit box the span is 4.5 to 5.5; from inside, enter is negative.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}
