#include "engine/ui/paint/UIPainter.h"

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

}  // namespace

void UIPainter::Clear() {
    m_vertices.clear();
    m_batches.clear();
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
    if (!rect.IsEmpty()) Add(rect, uv, color, {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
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

void UIPainter::Submit(Canvas& canvas) const {
    for (const auto& [state, first, count, alpha, isCover] : m_batches) {
        if (!state.renderer) {
            canvas.Draw(
                {std::span(m_vertices).subspan(first, count), state.texture, state.clip, state.isGreyscale, isCover});
        } else if (const Camera* camera = UIRoot::Instance().GetCamera().Get()) {
            canvas.Draw(*state.renderer, *camera, state.clip, alpha);
        }
    }
}
