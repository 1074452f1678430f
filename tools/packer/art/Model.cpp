/*
 * Builds the facets of a mesh so that they face the way the caller asks. AddTube sends its
 * triangles through Add, which puts their corners in order and drops those that collapse.
 */
#include "tools/packer/art/Model.h"

#include <cmath>

namespace packer {

void Mesh::Add(Facet facet, Vec3 outward) {
    constexpr float kLeastArea = 1e-9f;
    const Vec3 area = glm::cross(facet.corners[1] - facet.corners[0], facet.corners[2] - facet.corners[0]);
    if (glm::length(area) < kLeastArea) return;
    // Colours belong to corners, so both are swapped together.
    if (glm::dot(area, outward) < 0) {
        std::swap(facet.corners[1], facet.corners[2]);
        std::swap(facet.colours[1], facet.colours[2]);
    }
    facets.push_back(facet);
}

void Mesh::AddTube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Vec3 colour, int sides) {
    const Vec3 axis = glm::normalize(to - from);
    // The helper axis must not run along the tube, or the cross product would vanish. `from` and
    // `to` must differ for the same reason.
    const Vec3 across = glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
    const auto spoke = [&](int side) {
        const float angle = kTurn * static_cast<float>(side) / static_cast<float>(sides);
        return across * std::cos(angle) + glm::cross(axis, across) * std::sin(angle);
    };
    for (int side = 0; side < sides; ++side) {
        const Vec3 a = spoke(side);
        const Vec3 b = spoke(side + 1);
        // With a radius of 0 one triangle of each pair collapses and is dropped. The ends stay
        // open.
        Add(from + a * fromRadius, from + b * fromRadius, to + a * toRadius, colour, a + b);
        Add(from + b * fromRadius, to + b * toRadius, to + a * toRadius, colour, a + b);
    }
}

}  // namespace packer
