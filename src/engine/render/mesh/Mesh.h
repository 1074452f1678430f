#pragma once

#include <string_view>
#include <vector>

#include "base/Tracked.h"
#include "engine/render/Image.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"

struct MeshVertex {
    Vec3 position{0};
    Pixel color{255};
    Vec2 uv{0};
    Vec3 normal{0, 1, 0};
    glm::u8vec4 joints{0};
    Vec4 weights{1, 0, 0, 0};
};

inline Pixel ToPixel(Color color) { return glm::round(glm::clamp(color.ToVector(), 0.0f, 1.0f) * 255.0f); }

/// Triangles, whose fronts go round anticlockwise on screen.
class Mesh final : public Asset, public Tracked {
public:
    static constexpr std::string_view kKind = "mesh";
    static constexpr size_t kMaxJoints = 48;

    /// A run of indices that has one material.
    struct Part {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    /// Empties the mesh and keeps its memory.
    void Clear();
    /// Two triangles over four vertices that go round.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { Indices.insert(Indices.end(), {a, b, c, a, c, d}); }
    /// Call after changing the geometry. A mesh without parts becomes one part.
    void Commit();

    const Bounds& GetBounds() const { return m_bounds; }
    uint64_t Revision() const { return m_revision; }

    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<Part> Parts;
    /// For a skinned mesh: from the space of the mesh to that of each joint at rest.
    std::vector<Mat4> InverseBindPoses;

private:
    Bounds m_bounds;
    uint64_t m_revision = 0;
};
