#include "engine/render/FrameRecorder.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/Material.h"
#include "engine/scene/RunningList.h"

namespace {

View ViewOf(const Camera& camera) {
    View view{camera.ViewProjection(), camera.Object().Position()};
    for (const Environment* environment : RunningList<Environment>::All()) {
        if (camera.Layers.Has(environment->Object().GetLayer())) view.lighting = environment->Light;
    }
    return view;
}

/// Solid things go from near to far and the sky after them, so that hidden pixels are never shaded. Then comes what
/// shines through, from far to near; water lies under the rest of that.
std::pair<int, float> OrderOf(const MeshDraw& draw, Vec3 eye) {
    enum Queue { kSolid, kSky, kClearWater, kClear };
    const Shader shader = draw.material->GetShader();
    if (shader == Shader::Sky) return {kSky, 0};
    const float distance = glm::distance(eye, Vec3(draw.toWorld * Vec4(draw.mesh->GetBounds().center, 1)));
    if (!std::isfinite(distance)) return {kClear, 0};
    if (draw.material->Blending == Blend::Opaque && draw.tint.a >= 1) return {kSolid, distance};
    return {shader == Shader::Water ? kClearWater : kClear, -distance};
}

MeshPass RecordCamera(const Camera& camera) {
    MeshPass pass{ViewOf(camera)};
    for (Renderer* renderer : RunningList<Renderer>::All()) {
        if (renderer->IsDrawnByWidget || !camera.Layers.Has(renderer->Object().GetLayer())) continue;
        renderer->Submit(camera, pass.draws);
    }
    std::ranges::stable_sort(pass.draws, {}, [&](const MeshDraw& draw) { return OrderOf(draw, pass.view.eye); });
    return pass;
}

}  // namespace

void FrameRecorder::RecordCameras() {
    m_list.textures.clear();
    m_list.cameras.clear();
    m_list.canvas.clear();
    m_list.canvasVertices.clear();
    m_list.cover.reset();
    m_list.background = {0, 0, 0};
    m_list.time = Time().Now();

    std::vector<Camera*> cameras = RunningList<Camera>::All();
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    bool isFirstOnScreen = true;
    for (Camera* camera : cameras) {
        MeshPass pass = RecordCamera(*camera);
        if (const auto& target = camera->TargetTexture()) {
            m_list.textures.push_back({target.get(), camera->Background, std::move(pass)});
            continue;
        }
        if (std::exchange(isFirstOnScreen, false)) m_list.background = camera->Background.WithAlpha(1);
        if (!pass.draws.empty()) m_list.cameras.push_back(std::move(pass));
    }
}

void FrameRecorder::Draw(const CanvasBatch& batch) {
    if (batch.quads.empty() || (batch.clip && batch.clip->IsEmpty())) return;
    std::vector<CanvasVertex>& vertices = m_list.canvasVertices;
    if (batch.isCover) m_list.cover = m_list.canvas.size();
    m_list.canvas.emplace_back(QuadPass{static_cast<uint32_t>(vertices.size()),
                                        static_cast<uint32_t>(batch.quads.size()), batch.texture, batch.clip,
                                        batch.isGreyscale});
    vertices.insert(vertices.end(), batch.quads.begin(), batch.quads.end());
}

void FrameRecorder::Draw(Renderer& renderer, const Camera& camera, const std::optional<PixelRect>& clip, float alpha) {
    if (!renderer.IsRunning() || alpha <= 0) return;
    MeshPass pass{ViewOf(camera), {}, clip};
    renderer.Submit(camera, pass.draws);
    for (MeshDraw& draw : pass.draws) draw.tint.a *= alpha;
    if (!pass.draws.empty()) m_list.canvas.emplace_back(std::move(pass));
}
