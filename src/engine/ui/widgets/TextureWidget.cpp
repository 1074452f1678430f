#include "engine/ui/widgets/TextureWidget.h"

#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "engine/ui/paint/UIPainter.h"

void TextureWidget::Bind(Binder& bind) {
    Picture::Bind(bind);
    bind.Field("texture", m_texture);
}

bool TextureWidget::SetTextureBytes(ByteView bytes) {
    m_texture = Texture::Decode(bytes);
    return m_texture != nullptr;
}

float TextureWidget::MeasureContent(int axis) {
    return m_texture && Flow().empty() ? MeasurePicture(axis, m_texture->NaturalSize()) : Widget::MeasureContent(axis);
}

void TextureWidget::Paint(UIPainter& painter) {
    if (!m_texture || m_texture->Width() == 0 || m_texture->Height() == 0) return;
    painter.SetTexture(m_texture.get());
    painter.SetGreyscale(IsGreyscale);
    PaintFilled(painter, Fitted(m_texture->NaturalSize()), {{0, 1}, {1, 0}});
}
