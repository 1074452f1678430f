#include "engine/render/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

/// Where opaque quads lie, in pixels.
struct Area {
    glm::vec2 min;
    glm::vec2 max;
};

/// An opaque area spares the scene beneath it only when it is at least this share of the screen: below that, drawing
/// the scene in pieces around it costs about what it spares.
constexpr int kLeastSpared = 8;

/// How far the bars that span the screen reach in from its bottom edge (`y` 0) or its top (`y` the screen's height),
/// each touching the one before.
float BandFrom(float edge, glm::ivec2 screen, const std::vector<Area>& bars) {
    float reach = edge;
    for (bool isGrown = true; isGrown;) {
        isGrown = false;
        for (const Area& bar : bars) {
            if (bar.min.x > 0 || bar.max.x < static_cast<float>(screen.x)) continue;
            const bool grows =
                edge == 0 ? bar.min.y <= reach && bar.max.y > reach : bar.max.y >= reach && bar.min.y < reach;
            if (!grows) continue;
            reach = edge == 0 ? bar.max.y : bar.min.y;
            isGrown = true;
        }
    }
    return reach;
}

/// The opaque areas, a sliced picture's pieces side by side in a row joined into one.
template <class Hidden>
std::vector<Area> JoinedRows(std::vector<Hidden> hidden) {
    std::ranges::sort(hidden, {}, [](const Hidden& area) { return std::tuple(area.min.y, area.max.y, area.min.x); });
    std::vector<Area> rows;
    for (const Hidden& area : hidden) {
        Area* last = rows.empty() ? nullptr : &rows.back();
        const bool joins = last && last->min.y == area.min.y && last->max.y == area.max.y && area.min.x <= last->max.x;
        if (joins) {
            last->max.x = std::max(last->max.x, area.max.x);
        } else {
            rows.push_back({area.min, area.max});
        }
    }
    return rows;
}

/// The largest of the areas, in the pixels that it covers whole within `seen`.
PixelRect LargestWithin(const std::vector<Area>& areas, const PixelRect& seen) {
    PixelRect largest;
    const auto size = [](const PixelRect& rect) { return rect.Size().x * rect.Size().y; };
    for (const Area& area : areas) {
        const PixelRect whole =
            PixelRect{glm::ivec2(glm::ceil(area.min)), glm::ivec2(glm::floor(area.max))}.Intersection(seen);
        if (!whole.IsEmpty() && size(whole) > size(largest)) largest = whole;
    }
    return largest;
}

}  // namespace

void FrameRecorder::RecordCameras() {
    m_list.textures.clear();
    m_list.cameras.clear();
    m_list.canvas.clear();
    m_list.canvasVertices.clear();
    m_list.cover.reset();
    m_list.seen.reset();
    m_list.spared.reset();
    m_hidden.clear();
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

// Only whole pixels are spared: whole rows that bars across the screen cover from its edges, and then the largest
// opaque area left within the rest, when it is large enough to pay for drawing the scene in the pieces around it.
void FrameRecorder::SpareHidden(glm::ivec2 screen) {
    const std::vector<Area> areas = JoinedRows(m_hidden);
    const int bottom = static_cast<int>(std::floor(BandFrom(0, screen, areas)));
    const int top = static_cast<int>(std::ceil(BandFrom(static_cast<float>(screen.y), screen, areas)));
    PixelRect seen{.max = screen};
    if (bottom > 0 || top < screen.y) {
        seen = {{0, bottom}, {screen.x, std::max(top, bottom)}};
        m_list.seen = seen;
        for (MeshPass& pass : m_list.cameras) pass.clip = pass.clip ? pass.clip->Intersection(seen) : seen;
    }
    const PixelRect largest = LargestWithin(areas, seen);
    if (largest.Size().x * largest.Size().y * kLeastSpared >= screen.x * screen.y) m_list.spared = largest;
}
