#include "engine/ui/widgets/Sprite.h"

#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/paint/UIAtlas.h"
#include "engine/ui/paint/UIPainter.h"

void Sprite::Bind(Binder& bind) {
    Picture::Bind(bind);
    bind.Field("sprite", m_spriteName);
    bind.Field("corner", Corner);
}

std::string Sprite::FindLayoutFault() const {
    if (m_spriteName.empty() || SpriteLibrary::Instance().Find(m_spriteName)) return "";
    return "there is no sprite \"" + m_spriteName + "\"";
}

const SpriteArt* Sprite::Art() {
    if (m_artName != m_spriteName) {
        m_artName = m_spriteName;
        m_art = SpriteLibrary::Instance().Find(m_artName);
    }
    return m_art;
}

float Sprite::MeasureContent(int axis) {
    const SpriteArt* art = Art();
    return art && !art->slice && Flow().empty() ? MeasurePicture(axis, art->size) : Widget::MeasureContent(axis);
}

void Sprite::Paint(UIPainter& painter) {
    const SpriteArt* art = Art();
    if (!art || FillAmount() <= 0 || LocalRect().IsEmpty()) return;
    painter.SetGreyscale(IsGreyscale);
    if (art->slice && !IsRadial()) return PaintSliced(painter, *art);

    const UIRect rect = Fitted(art->size);
    const Vec2 scale = rect.Size() / art->size * Screen::Instance().Scale();
    UIAtlas& atlas = UIAtlas::Instance();
    const UIRect snapped{painter.Snapped(rect.min), painter.Snapped(rect.max)};
    // A large picture costs about a frame to draw. Where it would show no more than a trace, as in the first frame of
    // a fade, it is left out of that frame, once, so that the screen that fades it in does not draw it in its first.
    // Its place is drawn clear instead, so that what it covers is the same in both frames.
    constexpr float kTrace = 1.0f / 64;
    if (!m_hasWaited && painter.Alpha() * GetColor().a < kTrace &&
        atlas.IsUndrawnOwnPicture(*art, std::max(scale.x, scale.y))) {
        m_hasWaited = true;
        return PaintFilled(painter, snapped, atlas.Clear());
    }
    const UIAtlas::Region& region = atlas.Picture(*art, std::max(scale.x, scale.y));
    painter.SetTexture(region.texture.get());
    painter.SetOpaque(region.isOpaque);
    PaintFilled(painter, snapped, region.uv);
}

void Sprite::PaintSliced(UIPainter& painter, const SpriteArt& art) {
    const Vec2 low(art.slice->left, art.slice->bottom);
    const Vec2 high(art.slice->right, art.slice->top);
    // Borders that do not fit shrink together, so that a thin bar has round ends.
    const Vec2 fit = Size() / glm::max(low + high, 1.0f);
    const float scale = std::min({Corner > 0 && low.x > 0 ? Corner / low.x : 1, fit.x, fit.y});
    const UIAtlas::Region& region = UIAtlas::Instance().Picture(art, scale * Screen::Instance().Scale());
    const UIRect& uv = region.uv;
    painter.SetTexture(region.texture.get());

    const UIRect rect = Filled(LocalRect(), (low + high) * scale);
    const Vec2 min = painter.Snapped(rect.min);
    const Vec2 max = painter.Snapped(rect.max);
    const Vec2 innerMin = glm::min(min + low * scale, max);
    const Vec2 edges[] = {min, innerMin, glm::max(max - high * scale, innerMin), max};
    const Vec2 uvs[] = {uv.min, uv.At(low / art.size), uv.At(1.0f - high / art.size), uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.SetOpaque(region.IsPieceOpaque(x, y));
            painter.Quad({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, GetColor());
        }
    }
}
