/*
 * Sizes, places and cuts a picture for the widgets derived from it. A linear fill shortens the
 * rectangle along one axis, while a radial fill leaves the rectangle whole and paints a sector of
 * it. Both are driven by one fill amount, which can be animated under the name "fill".
 */
#include "engine/ui/widgets/Picture.h"

#include "engine/scene/Binder.h"
#include "engine/ui/paint/UIPainter.h"

void Picture::Bind(Binder& bind) {
    Widget::Bind(bind);
    bind.Field("fill", m_fill);
    bind.Field("fillDirection", Direction);
    bind.Field("fillStart", FillStart);
    bind.Field("fillSweep", FillSweep);
    bind.Field("stretch", Stretches);
    bind.Field("greyscale", IsGreyscale);
}

bool Picture::Animate(std::string_view property, const Vec4& value) {
    if (property != "fill") return Widget::Animate(property, value);
    SetFillAmount(value.x);
    return true;
}

// With a fixed height of 100, a picture of 200 by 50 measures 400 wide. The check for zero guards
// the division.
float Picture::MeasurePicture(int axis, Vec2 pictureSize) const {
    const Extent& other = Layout.size[1 - axis];
    const bool keepsShape = other.kind == Extent::Kind::Fixed && !Stretches && pictureSize[1 - axis] > 0;
    return keepsShape ? other.value * pictureSize[axis] / pictureSize[1 - axis] : pictureSize[axis];
}

// The smaller scale wins, so the whole picture shows: 200 by 100 in a square of 100 becomes 100 by
// 50, centred.
UIRect Picture::Fitted(Vec2 pictureSize) const {
    if (Stretches) return LocalRect();
    const Vec2 scale = Size() / pictureSize;
    return UIRect::Around(LocalRect().Center(), pictureSize * std::min(scale.x, scale.y));
}

// The side where the fill starts stays put. A quarter of a width of 200 is 50, or 60 if `shortest`
// asks for that.
UIRect Picture::Filled(UIRect rect, Vec2 shortest) const {
    if (IsRadial() || m_fill >= 1) return rect;
    const int axis = Direction == FillDirection::Right || Direction == FillDirection::Left ? 0 : 1;
    const float length = std::max(rect.Size()[axis] * m_fill, shortest[axis]);
    if (Direction == FillDirection::Right || Direction == FillDirection::Up) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
    return rect;
}

void Picture::PaintFilled(UIPainter& painter, const UIRect& rect, const UIRect& uv) const {
    if (IsRadial()) {
        const float sweep = FillSweep * m_fill;
        // Anticlockwise, the sector ends at `FillStart`: a quarter of 360 degrees from 0 runs from
        // -90 to 0.
        const float from = Direction == FillDirection::Clockwise ? FillStart : FillStart - sweep;
        return painter.Sector(rect, uv, GetColor(), from, from + sweep);
    }
    // Cutting the unit square gives shares that apply to place and texture alike, so the picture
    // is uncovered rather than squeezed.
    const UIRect part = Filled({Vec2(0), Vec2(1)});
    painter.Quad({rect.At(part.min), rect.At(part.max)}, {uv.At(part.min), uv.At(part.max)}, GetColor());
}
