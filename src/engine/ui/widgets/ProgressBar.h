#pragma once

#include "base/Event.h"
#include "engine/ui/widgets/Sprite.h"

/// A track whose first child, a sprite, is filled as far as the value says. Further children are drawn over it.
class ProgressBar : public Sprite {
public:
    void Bind(Binder& bind) override;
    bool Animate(std::string_view property, const Vec4& value) override;

    float Value() const { return Clamp01(m_value); }
    /// Kept within 0 to 1; NaN is 0.
    void SetValue(float value, bool notify = true);
    Ref<Picture> Foreground() const;

    Event<> onChange;

protected:
    void ArrangeContent(int axis) override;

private:
    float m_value = 0;
};
