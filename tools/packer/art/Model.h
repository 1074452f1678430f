#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace packer {

inline constexpr float kTurn = 6.2831853f;

/// A flat triangle in the engine's axes (x right, y up, z ahead), with colours as displayed.
struct Facet {
    std::array<Vec3, 3> corners;
    std::array<Vec3, 3> colours;

    Vec3 Centre() const { return (corners[0] + corners[1] + corners[2]) / 3.f; }
    /// Points out of the visible side.
    Vec3 Normal() const { return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0])); }
};

struct Mesh {
    std::string name;
    std::string shader;
    std::vector<Facet> facets;

    /// Adds a facet that is visible from the side `outward` points to. One without an area is dropped.
    void Add(Facet facet, Vec3 outward);
    void Add(Vec3 a, Vec3 b, Vec3 c, Vec3 colour, Vec3 outward) { Add({{a, b, c}, {colour, colour, colour}}, outward); }
    /// The wall of a cut cone. A radius of 0 makes a point.
    void AddTube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Vec3 colour, int sides);
};

/// A named point that moves with a joint.
struct Marker {
    std::string name;
    int joint;
    Vec3 position;
};

struct Motion {
    std::string name;
    float seconds;
    bool loops;
    /// A joint's turn against its parent, as Euler angles in degrees, at a progress from 0 to 1.
    std::function<Vec3(int joint, float progress)> turn;
};

/// Meshes and, for a model that bends, a straight chain of evenly spaced joints that they are skinned to.
struct Model {
    std::vector<Mesh> meshes;
    int jointCount = 0;
    Vec3 firstJoint{0};
    Vec3 jointStep{0};
    std::vector<Marker> markers;
    std::vector<Motion> motions;
};

}  // namespace packer
