#pragma once

#include <memory>

#include "base/Bytes.h"
#include "engine/ui/widgets/Picture.h"

class Texture;

/// Shows a texture that may arrive late: an icon from a bundle, a download, or what a camera draws.
class TextureWidget : public Picture {
public:
    void Bind(Binder& bind) override;

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    /// Null clears the picture.
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    /// False, and no picture, when the bytes are not PNG, JPEG or SVG.
    bool SetTextureBytes(ByteView bytes);

protected:
    float MeasureContent(int axis) override;
    void Paint(UIPainter& painter) override;

private:
    std::shared_ptr<Texture> m_texture;
};
