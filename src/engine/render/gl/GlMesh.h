#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/mesh/Mesh.h"

/// A mesh on the graphics device.
class GlMesh {
public:
    GlMesh();

    /// Brings it up to date with `source` first.
    void Draw(const Mesh& source, Mesh::Part part);

private:
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    uint64_t m_revision = 0;
};
