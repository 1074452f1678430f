#pragma once

#include "engine/ui/widgets/ProgressBar.h"

/// A bar that the player sets by touch. A child called "Thumb" rides on the end of the fill.
class Slider : public ProgressBar {
protected:
    void ArrangeContent(int axis) override;
    bool TakesTouches() const override { return true; }
    void OnTouch(const UITouch& touch, bool down, bool isTarget) override;
    bool TakesDrag(const UITouch&) override { return true; }
    void OnDrag(const UITouch& touch) override;
};
