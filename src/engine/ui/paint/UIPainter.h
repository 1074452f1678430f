#pragma once

#include <array>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Math.h"
#include "engine/ui/UIRect.h"

/// Collects the quads of a frame and joins them into as few draw calls as their order allows.
class UIPainter {
public:
    void Clear();
    /// Starts a widget: what follows is in its local units, from the atlas. `clip` is in pixels.
    void Begin(const Mat4& localToWorld, float alpha, const UIRect& clip);
    void Submit(Canvas& canvas) const;

    /// The widget's own, from `Begin`.
    float Alpha() const { return m_alpha; }
    /// Null is the atlas.
    void SetTexture(const Texture* texture);
    void SetGreyscale(bool greyscale) { m_state.isGreyscale = greyscale; }
    /// Whether the texture is opaque wherever the quads that follow take it from, until the next widget.
    void SetOpaque(bool opaque) { m_isOpaque = opaque; }
    /// The next quad begins a batch of its own that covers the whole screen; false takes that back when none came.
    void SetCovers(bool covers) { m_covers = covers; }
    /// The nearest point that is on a corner of a pixel; `local` itself while the widget is turned or scaled.
    Vec2 Snapped(Vec2 local) const;

    void Quad(const UIRect& rect, const UIRect& uv, Color color);
    /// The part of a quad between two angles, in degrees clockwise from the top.
    void Sector(const UIRect& rect, const UIRect& uv, Color color, float from, float to);
    /// Particles or a mesh, at this place in the order.
    void Draw(Renderer& renderer);

private:
    struct State {
        const Texture* texture = nullptr;
        std::optional<PixelRect> clip;
        bool isGreyscale = false;
        Renderer* renderer = nullptr;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        size_t first;
        size_t count;
        float alpha;
        bool isCover = false;
    };

    Vec2 ToPixels(Vec2 local) const { return m_origin + m_right * local.x + m_up * local.y; }
    void Add(const UIRect& rect, const UIRect& uv, Color color, const std::array<Vec2, 4>& fractions);

    std::vector<CanvasVertex> m_vertices;
    std::vector<Batch> m_batches;
    /// Where opaque quads lie, in pixels.
    std::vector<UIRect> m_hidden;
    State m_state;
    const Texture* m_atlas = nullptr;
    Vec2 m_origin{0};
    Vec2 m_right{1, 0};
    Vec2 m_up{0, 1};
    float m_alpha = 1;
    bool m_snaps = false;
    bool m_covers = false;
    bool m_isOpaque = false;
};
