/*
 * Empties a mesh for refilling, and on Commit counts a revision and boxes in its vertices.
 */
#include "engine/render/mesh/Mesh.h"

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
    Parts.clear();
}

void Mesh::Commit() {
    ++m_revision;
    if (Parts.empty() && !Indices.empty()) Parts.push_back({0, static_cast<uint32_t>(Indices.size())});

    // Starting from a real vertex keeps the origin out of the box.
    Vec3 low = Vertices.empty() ? Vec3(0) : Vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : Vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    m_bounds = {(low + high) / 2.0f, (high - low) / 2.0f};
}
