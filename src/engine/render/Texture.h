#pragma once

#include <memory>
#include <string_view>

#include "base/Tracked.h"
#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"
#include "engine/scene/Asset.h"

/// A picture to draw with; (0, 0) is its top left. It needs no graphics until it is first drawn.
class Texture final : public Asset, public Tracked {
public:
    static constexpr std::string_view kKind = "texture";

    explicit Texture(Image image);

    /// From PNG, JPEG or SVG bytes; null when they are none of these. `scale` is as in `Image::Decode`.
    static std::shared_ptr<Texture> Decode(ByteView bytes, float scale = 1);
    /// A texture for a camera to draw into. Its pixels exist only on the graphics device.
    static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    bool IsRenderTarget() const { return m_isRenderTarget; }
    void ResizeTarget(glm::ivec2 size) { m_size = size; }
    const Image& Pixels() const { return m_image; }

    /// Replaces a part, as an atlas does; only that part is uploaded again.
    void Update(glm::ivec2 corner, const Image& part);
    /// Replaces the whole picture, which may have another size.
    void Replace(Image image);
    /// For the renderer: what has changed since it last asked.
    PixelRect TakeChanges() const;

    /// Keeps it smooth when it is shown much smaller than it is. Decoded pictures have them.
    bool HasMipmaps = false;

private:
    Image m_image;
    glm::ivec2 m_size;
    bool m_isRenderTarget = false;
    mutable PixelRect m_changes;
};
