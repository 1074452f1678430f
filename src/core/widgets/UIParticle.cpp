#include "core/widgets/UIParticle.h"

#include "engine/ui/paint/UIPainter.h"

void UIParticle::Paint(UIPainter& painter) {
    if (Renderer* renderer = Object().TryComponent<Renderer>()) painter.Draw(*renderer);
}
