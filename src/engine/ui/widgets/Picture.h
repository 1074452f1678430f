#pragma once

#include <boost/describe/enum.hpp>

#include "engine/ui/Widget.h"

enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };
BOOST_DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise)

/// What sprites and texture widgets share: a picture that keeps its shape and can be partly filled.
class Picture : public Widget {
public:
    void Bind(Binder& bind) override;
    bool Animate(std::string_view property, const Vec4& value) override;

    float FillAmount() const { return m_fill; }
    void SetFillAmount(float amount) { m_fill = Clamp01(amount); }

    FillDirection Direction = FillDirection::Right;
    /// A radial fill starts this many degrees from the top and is full after `FillSweep` degrees.
    float FillStart = 0;
    float FillSweep = 360;
    /// Covers the whole rectangle, whatever the picture's shape.
    bool Stretches = false;
    bool IsGreyscale = false;

protected:
    /// The picture's own size, or its shape when the other side is given.
    float MeasurePicture(int axis, Vec2 pictureSize) const;
    UIRect Fitted(Vec2 pictureSize) const;
    bool IsRadial() const { return Direction >= FillDirection::Clockwise; }
    /// The part of `rect` that a linear fill covers, which is never shorter than `shortest`.
    UIRect Filled(UIRect rect, Vec2 shortest = Vec2(0)) const;
    void PaintFilled(UIPainter& painter, const UIRect& rect, const UIRect& uv) const;

private:
    float m_fill = 1;
};
