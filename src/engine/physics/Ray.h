/*
 * A half-line in space; `At` measures in lengths of `direction`.
 */
#pragma once

#include "engine/scene/Math.h"

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};
