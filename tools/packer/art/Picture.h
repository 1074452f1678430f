#pragma once

#include <functional>
#include <string>

#include "tools/packer/art/Model.h"

namespace packer {

/// "#RRGGBB".
std::string ToHex(Vec3 colour);

/// An SVG drawn from meshes, so that an icon always matches its model.
class Picture {
public:
    /// Takes a point to pixels from the top left, with its distance as z.
    using Projection = std::function<Vec3(Vec3)>;

    Picture(Vec2 size, Projection projection) : m_size(size), m_projection(std::move(projection)) {}

    /// Draws the facets that face the viewer, in their order.
    void Draw(const Mesh& mesh);
    void DrawFarToNear(Mesh mesh);
    std::string ToSvg() const;

private:
    Vec2 m_size;
    Projection m_projection;
    std::string m_shapes;
};

}  // namespace packer
