#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

/// Lets the particles or the animated mesh on its object draw at this widget's place among the other widgets, so that
/// its depth decides what covers them. It takes no room of its own.
class UIParticle final : public Widget {
protected:
    void Paint(UIPainter& painter) override;
    float MeasureContent(int /*axis*/) override { return 0; }
};
