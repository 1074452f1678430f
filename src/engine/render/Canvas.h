#pragma once

#include <optional>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"

class Camera;
class Renderer;
class Texture;

struct CanvasVertex {
    /// In pixels of the `Screen`: from its bottom left, y up.
    glm::vec2 position;
    /// From the top left of the texture, 0 to 1.
    glm::vec2 uv;
    /// Multiplies the texture. Not premultiplied.
    Pixel color;
};

/// What one draw call shows.
struct CanvasBatch {
    /// Four vertices a quad, going round it either way. For a triangle, repeat the last vertex.
    std::span<const CanvasVertex> quads;
    /// Plain white without one.
    const Texture* texture = nullptr;
    std::optional<PixelRect> clip;
    bool isGreyscale = false;
    /// Begins with what covers the whole screen, such as the dim behind a popup: what was drawn before it may be kept
    /// as one picture while it does not change.
    bool isCover = false;
};

/// All that the widget kit knows of graphics. Each call draws over the ones before it; vertices are copied.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void Draw(const CanvasBatch& batch) = 0;
    /// Draws particles or a mesh at this place in the order, as `camera` sees them. See `Renderer::IsDrawnByWidget`.
    virtual void Draw(Renderer& renderer, const Camera& camera, const std::optional<PixelRect>& clip, float alpha) = 0;
    /// Tells that the interface paints what lies between these corners, in pixels, opaque, wherever in the order: the
    /// scene need not be drawn there.
    virtual void Hide(glm::vec2 /*min*/, glm::vec2 /*max*/) {}
};
