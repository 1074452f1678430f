#include "engine/ui/paint/UIPainter.h"

#include <limits>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/paint/UIAtlas.h"

namespace {

/// Where a ray from the centre of the unit square leaves it.
Vec2 OnRim(float degrees) {
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// The pixels that a batch's quads can touch.
UIRect BoundsOf(std::span<const CanvasVertex> vertices) {
    UIRect bounds{.min = Vec2(std::numeric_limits<float>::max()), .max = Vec2(std::numeric_limits<float>::lowest())};
    for (const CanvasVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

}  // namespace

void UIPainter::Clear() {
    m_vertices.clear();
    m_batches.clear();
    m_hidden.clear();
    m_covers = false;
    m_atlas = &UIAtlas::Instance().GetTexture();
}

void UIPainter::Begin(const Mat4& localToWorld, float alpha, const UIRect& clip) {
    const Screen& screen = Screen::Instance();
    const float pixelsPerWorldUnit = screen.Height() / 2.0f;
    m_origin = UIRoot::WorldToScreen(localToWorld[3]);
    m_right = Vec2(localToWorld[0]) * pixelsPerWorldUnit;
    m_up = Vec2(localToWorld[1]) * pixelsPerWorldUnit;
    constexpr float kTolerance = 1e-4f;
    m_snaps =
        glm::distance(m_right, Vec2(screen.Scale(), 0)) + glm::distance(m_up, Vec2(0, screen.Scale())) < kTolerance;
    m_alpha = alpha;
    m_isOpaque = false;
    m_state = {.texture = m_atlas};
    const PixelRect pixels{glm::round(clip.min), glm::round(clip.max)};
    if (pixels != PixelRect{.max = screen.Size()}) m_state.clip = pixels;
}

void UIPainter::SetTexture(const Texture* texture) { m_state.texture = texture ? texture : m_atlas; }

Vec2 UIPainter::Snapped(Vec2 local) const {
    // Just past a half, so that the shared edge of two widgets rounds the same way for both.
    constexpr float kHalf = 0.51f;
    return m_snaps ? (glm::floor(ToPixels(local) + kHalf) - m_origin) / m_right.x : local;
}

void UIPainter::Quad(const UIRect& rect, const UIRect& uv, Color color) {
    if (rect.IsEmpty()) return;
    Add(rect, uv, color, {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
    // Only an upright quad in a solid colour hides whole pixels; those whose every point it covers.
    constexpr float kTolerance = 1e-4f;
    const bool isUpright = std::abs(m_right.y) < kTolerance && std::abs(m_up.x) < kTolerance;
    if (!m_isOpaque || !isUpright || color.a * m_alpha < 1) return;
    const Vec2 corner = ToPixels(rect.min);
    const Vec2 opposite = ToPixels(rect.max);
    UIRect hidden{glm::min(corner, opposite), glm::max(corner, opposite)};
    if (m_state.clip) hidden = hidden.Intersection({Vec2(m_state.clip->min), Vec2(m_state.clip->max)});
    if (!hidden.IsEmpty()) m_hidden.push_back(hidden);
}

void UIPainter::Sector(const UIRect& rect, const UIRect& uv, Color color, float from, float to) {
    constexpr float kEighth = 45;
    constexpr int kMostTriangles = 9;
    for (int i = 0; i < kMostTriangles && from < to; ++i) {
        const float next = std::min(to, (std::floor(from / kEighth) + 1) * kEighth);
        Add(rect, uv, color, {Vec2(0.5f), OnRim(from), OnRim(next), OnRim(next)});
        from = next;
    }
}

void UIPainter::Add(const UIRect& rect, const UIRect& uv, Color color, const std::array<Vec2, 4>& fractions) {
    const Pixel tint = glm::clamp(color.WithAlpha(color.a * m_alpha).ToVector(), 0.0f, 1.0f) * 255.0f + 0.5f;
    if (tint.a == 0 || uv == UIRect{}) return;
    if (m_covers || m_batches.empty() || m_batches.back().state != m_state) {
        m_batches.push_back({.state = m_state, .first = m_vertices.size(), .isCover = std::exchange(m_covers, false)});
    }
    for (const Vec2 at : fractions) m_vertices.push_back({ToPixels(rect.At(at)), uv.At(at), tint});
    m_batches.back().count += fractions.size();
}

void UIPainter::Draw(Renderer& renderer) {
    m_batches.push_back({.state = {.clip = m_state.clip, .renderer = &renderer}, .alpha = m_alpha});
}

// A batch joins an earlier one of the same state when nothing drawn between them overlaps it: quads that share no
// pixel look the same in either order, and each draw call costs the software renderer its setup.
void UIPainter::Submit(Canvas& canvas) const {
    struct Joined {
        const Batch* batch;
        State state;
        std::vector<CanvasVertex> vertices;
        std::optional<UIRect> bounds;
    };
    std::vector<Joined> joined;
    for (const Batch& batch : m_batches) {
        const auto vertices = std::span(m_vertices).subspan(batch.first, batch.count);
        State state = batch.state;
        std::optional<UIRect> bounds;
        if (!state.renderer) {
            bounds = BoundsOf(vertices);
            // A clip that cuts nothing of a batch, as a list's does of rows wholly inside it, leaves its pixels as they
            // are; without it the batch may join its unclipped neighbours.
            if (state.clip) {
                const UIRect clip{Vec2(state.clip->min), Vec2(state.clip->max)};
                if (bounds->Intersection(clip) == *bounds) {
                    state.clip.reset();
                } else {
                    bounds = bounds->Intersection(clip);
                }
            }
        }
        Joined* into = nullptr;
        if (bounds && !batch.isCover) {
            for (auto earlier = joined.rbegin(); earlier != joined.rend(); ++earlier) {
                if (earlier->state == state) {
                    into = &*earlier;
                    break;
                }
                // Meshes and covers keep their place; so does whatever a later quad would land under or over.
                if (!earlier->bounds || earlier->batch->isCover || !earlier->bounds->Intersection(*bounds).IsEmpty())
                    break;
            }
        }
        if (!into) into = &joined.emplace_back(Joined{&batch, state, {}, bounds});
        into->vertices.insert(into->vertices.end(), vertices.begin(), vertices.end());
        if (bounds && into->bounds)
            into->bounds = UIRect{glm::min(into->bounds->min, bounds->min), glm::max(into->bounds->max, bounds->max)};
    }
    for (const UIRect& hidden : m_hidden) canvas.Hide(hidden.min, hidden.max);
    for (const auto& [batch, state, vertices, bounds] : joined) {
        if (!state.renderer) {
            canvas.Draw({vertices, state.texture, state.clip, state.isGreyscale, batch->isCover});
        } else if (const Camera* camera = UIRoot::Instance().GetCamera().Get()) {
            canvas.Draw(*state.renderer, *camera, state.clip, batch->alpha);
        }
    }
}
