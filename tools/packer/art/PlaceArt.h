#pragma once

#include "tools/packer/art/Model.h"
#include "tools/packer/art/Parameters.h"

namespace packer {

/// Sky, water and land as seen from above the origin, looking along +z. The water is at height 0.
Model MakePlace(const Parameters& place);
/// From the scene towards the light that falls on rod and fish.
Vec3 DirectionToLight(const Parameters& place);
/// The angler's view, with the horizon `horizon` of the way down.
std::string DrawPlace(const Model& place, Vec2 size, float horizon);

}  // namespace packer
