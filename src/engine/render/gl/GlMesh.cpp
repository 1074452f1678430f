/*
 * Mirrors a mesh in two buffers and a vertex layout: the constructor records the layout once, and
 * `Draw` uploads again only when the source's revision differs from the one held.
 */
#include "engine/render/gl/GlMesh.h"

#include "engine/render/gl/GlProgram.h"

GlMesh::GlMesh() {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    // The layout remembers this binding, so `Draw` gets the index buffer back by binding the
    // layout alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    constexpr size_t kStride = sizeof(MeshVertex);
    FeedAttribute(Attribute::Position, 3, GL_FLOAT, kStride, offsetof(MeshVertex, position));
    FeedAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, color));
    FeedAttribute(Attribute::Uv, 2, GL_FLOAT, kStride, offsetof(MeshVertex, uv));
    FeedAttribute(Attribute::Normal, 3, GL_FLOAT, kStride, offsetof(MeshVertex, normal));
    FeedAttribute(Attribute::Joints, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, joints));
    FeedAttribute(Attribute::Weights, 4, GL_FLOAT, kStride, offsetof(MeshVertex, weights));
}

void GlMesh::Draw(const Mesh& source, Mesh::Part part) {
    glBindVertexArray(m_layout);
    if (m_revision != source.Revision()) {
        // Revision 0 means nothing was uploaded yet; a mesh that changes after its first upload is
        // expected to change again.
        const GLenum usage = m_revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
        m_revision = source.Revision();
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBufferData(GL_ARRAY_BUFFER, std::span(source.Vertices).size_bytes(), source.Vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(source.Indices).size_bytes(), source.Indices.data(), usage);
    }
    // The offset counts bytes: a part whose first index is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, BufferOffset(part.first * sizeof(uint32_t)));
}
