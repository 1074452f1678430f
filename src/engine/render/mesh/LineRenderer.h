#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"

/// A smooth line through points of the world, equally wide on screen at any distance.
class LineRenderer final : public Renderer {
public:
    LineRenderer();

    void Bind(Binder& bind) override;
    void Submit(const Camera& camera, std::vector<MeshDraw>& draws) override;

    int PositionCount() const { return static_cast<int>(m_points.size()); }
    void SetPositionCount(int count) { m_points.resize(std::max(count, 0), Vec3(0)); }
    /// An index beyond the count reads as zero and is not written.
    Vec3 GetPosition(int index) const { return HasPoint(index) ? m_points[index] : Vec3(0); }
    void SetPosition(int index, Vec3 point);
    /// Also sets the count.
    void SetPositions(std::span<const Vec3> points) { m_points.assign(points.begin(), points.end()); }

    /// In layout units.
    float Width = 2;

private:
    bool HasPoint(int index) const { return index >= 0 && index < PositionCount(); }
    void AddSegment(const Camera& camera, Vec3 from, Vec3 to);

    std::vector<Vec3> m_points;
    Mesh m_mesh;
};
