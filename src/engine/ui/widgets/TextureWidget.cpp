/*
 * Draws a shared texture from the atlas when the atlas offers a region for it, and from the
 * texture itself otherwise. Without a texture nothing is painted, and the size is measured as for
 * a plain widget.
 */
#include "engine/ui/widgets/TextureWidget.h"

#include "engine/device/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "engine/ui/paint/UIAtlas.h"
#include "engine/ui/paint/UIPainter.h"

void TextureWidget::Bind(Binder& bind) {
    Picture::Bind(bind);
    bind.Field("texture", m_texture);
}

bool TextureWidget::SetTextureBytes(ByteView bytes) {
    // Replaces the old texture even when decoding fails.
    m_texture = Texture::Decode(bytes);
    return m_texture != nullptr;
}

float TextureWidget::MeasureContent(int axis) {
    return m_texture && Flow().empty() ? MeasurePicture(axis, m_texture->NaturalSize()) : Widget::MeasureContent(axis);
}

void TextureWidget::Paint(UIPainter& painter) {
    // A texture without pixels yet is skipped until a later paint.
    if (!m_texture || m_texture->Width() == 0 || m_texture->Height() == 0) return;
    painter.SetGreyscale(IsGreyscale);
    const UIRect rect = Fitted(m_texture->NaturalSize());
    // A small picture drawn from the atlas joins the batches of the text and sprites around it.
    if (const UIAtlas::Region* region =
            UIAtlas::Instance().Picture(m_texture, rect.Size() * Screen::Instance().Scale())) {
        painter.SetTexture(nullptr);
        return PaintFilled(painter, {painter.Snapped(rect.min), painter.Snapped(rect.max)}, region->uv);
    }
    painter.SetTexture(m_texture.get());
    // The rectangle's min corner takes v 1 and its max corner v 0.
    PaintFilled(painter, rect, {{0, 1}, {1, 0}});
}
