#pragma once

#include <optional>

#include "engine/ui/Widget.h"

struct Touch;

/// Turns touches into presses, drags, taps and hovering. One finger at a time works the interface.
class UIInput {
public:
    void Run();

private:
    void Begin(const Touch& touch);
    void Move();
    void End(const Touch& touch);
    void TurnWheel();
    void Hover();

    std::optional<UITouch> m_touch;
    /// The pressed widget, then those around it.
    Refs<Widget> m_pressed;
    Ref<Widget> m_dragged;
    bool m_pressWasSent = false;
    Ref<Widget> m_hovered;
    Vec2 m_pointer{0};
};
