/*
 * Turns a row of points into flat strips that face the camera, with a width in screen pixels. The
 * mesh suits only the camera it was built for, so `Submit` builds it anew on each call; fewer than
 * two points leave it empty.
 */
#include "engine/render/mesh/LineRenderer.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

LineRenderer::LineRenderer() {
    SetMaterial(std::make_shared<Material>(Shader::Unlit, Blend::Alpha));
    Materials.front()->IsDoubleSided = true;
}

void LineRenderer::Bind(Binder& bind) {
    Renderer::Bind(bind);
    bind.Field("width", Width);
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (HasPoint(index)) m_points[index] = point;
}

void LineRenderer::Submit(const Camera& camera, std::vector<MeshDraw>& draws) {
    m_mesh.Clear();
    for (size_t i = 1; i < m_points.size(); ++i) AddSegment(camera, m_points[i - 1], m_points[i]);
    m_mesh.Commit();
    SubmitParts(m_mesh, Mat4(1), {}, draws);
}

// Three strips side by side: the outer two, a pixel wide each, fade out and so smooth the edges.
void LineRenderer::AddSegment(const Camera& camera, Vec3 from, Vec3 to) {
    const Vec3 forward = camera.Object().Rotation() * Vec3(0, 0, 1);
    const Vec3 eye = camera.Object().Position();
    const Vec3 across = glm::cross(to - from, camera.IsOrthographic ? forward : from - eye);
    // A segment of no length, or one seen exactly end on, has no sideways direction, and
    // normalising zero would give NaN vertices.
    if (!(glm::length(across) > 0)) return;

    const float pixels = Width * Screen::Instance().Scale();
    // 3 pixels give offsets of -2, -1, 1 and 2. Below 1 pixel the core closes to nothing and the
    // line fades instead: 0.5 gives half alpha.
    const float core = std::max(pixels - 1, 0.0f) / 2;
    const Pixel solid = ToPixel(Color{}.WithAlpha(pixels));
    const Pixel clear = ToPixel(Color{}.WithAlpha(0));
    const std::pair<float, Pixel> edges[] = {{-core - 1, clear}, {-core, solid}, {core, solid}, {core + 1, clear}};
    constexpr uint32_t kEdges = std::size(edges);

    const auto first = static_cast<uint32_t>(m_mesh.Vertices.size());
    for (const Vec3 end : {from, to}) {
        // Measured at each end's own depth, so that perspective does not thin the far end.
        const Vec3 pixel = glm::normalize(across) * camera.PixelLength(glm::dot(end - eye, forward));
        for (const auto& [offset, color] : edges) m_mesh.Vertices.push_back({end + pixel * offset, color});
    }
    for (uint32_t i = first; i + 1 < first + kEdges; ++i) m_mesh.AddQuad(i, i + 1, i + 1 + kEdges, i + kEdges);
}
