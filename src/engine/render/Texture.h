#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Tracked.h"
#include "engine/render/Image.h"
#include "engine/scene/Asset.h"

/// A picture to draw with; (0, 0) is its top left. It needs no graphics until it is first drawn.
///
/// It keeps its pixels only until the graphics device has them: a picture lives once, on the device, and a later
/// change travels as a part of its own.
class Texture final : public Asset, public Tracked {
public:
    static constexpr std::string_view kKind = "texture";

    /// Pixels that the graphics device has yet to receive, with their top left at `corner`.
    struct Upload {
        glm::ivec2 corner{0};
        Image pixels;
    };

    explicit Texture(Image image);

    /// From PNG, JPEG or SVG bytes; null when they are none of these. `scale` is as in `Image::Decode`. An SVG that
    /// would be larger than `most` both ways is drawn smaller, as it is never shown larger, and keeps its
    /// `NaturalSize`.
    static std::shared_ptr<Texture> Decode(ByteView bytes, float scale = 1, glm::ivec2 most = glm::ivec2(0));
    /// `image`, which `bytes` decode to at `scale`: it can decode them again once the device has let go of it.
    static std::shared_ptr<Texture> Decoded(Image image, ByteView bytes, float scale);
    /// A texture for a camera to draw into. Its pixels exist only on the graphics device.
    static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size);

    /// In pixels.
    glm::ivec2 Size() const { return m_size; }
    /// The size that it was decoded at, which layouts measure it by: its `Size` unless it was drawn smaller.
    glm::ivec2 NaturalSize() const { return m_naturalSize.value_or(m_size); }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    bool IsRenderTarget() const { return m_isRenderTarget; }
    void ResizeTarget(glm::ivec2 size) { m_size = size; }

    /// Replaces a part, as an atlas does; only that part is uploaded again. What falls outside is dropped.
    void Update(glm::ivec2 corner, Image part);
    /// Replaces the whole picture, which may have another size.
    void Replace(Image image);
    /// Makes it all clear at `size`, which needs no pixels in memory: an atlas starts so.
    void Clear(glm::ivec2 size);
    /// For the renderer, which takes them over: the pixels that changed since it last asked, oldest first.
    std::vector<Upload> TakeUploads() const;
    /// For the renderer: whether the whole is to be cleared before the uploads, once.
    bool TakeClear() const { return std::exchange(m_isCleared, false); }
    /// Whether anything waits for the renderer.
    bool HasChanges() const { return m_isCleared || m_isReloading || !m_uploads.empty(); }
    /// Whether what waits for the renderer changes how the part from `min` to `max`, in texture coordinates, is drawn.
    /// New parts of an atlas leave those drawn before as they were.
    bool ChangesWithin(glm::vec2 min, glm::vec2 max) const;

    /// Whether its pixels can be had again from what it was decoded from, so that the device may let go of them.
    bool CanReload() const { return !m_source.empty(); }
    /// The bytes that it was decoded from, while its pixels are still theirs; empty otherwise.
    ByteView Source() const { return m_source; }
    /// For a renderer that let go of the pixels, or an atlas that holds a copy of its own: the next uploads decode
    /// them anew, and those that wait are dropped.
    void ReloadOnNextDraw() const;

    /// Keeps it smooth when it is shown much smaller than it is. Decoded pictures have them.
    bool HasMipmaps = false;

private:
    /// Decodes the pixels again, when the renderer let go of them.
    void Reload() const;

    glm::ivec2 m_size{0};
    std::optional<glm::ivec2> m_naturalSize;
    bool m_isRenderTarget = false;
    mutable std::vector<Upload> m_uploads;
    mutable bool m_isCleared = false;
    /// The bytes and scale that it was decoded from, while the pixels are still theirs.
    Bytes m_source;
    float m_sourceScale = 1;
    mutable bool m_isReloading = false;
};
