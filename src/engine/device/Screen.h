#pragma once

#include <glm/glm.hpp>

#include "base/World.h"

/// The part of the window that shows the game. It always has the shape of the layout; the rest is black bars.
/// Positions on it are pixels from its bottom left, y up.
class Screen : public Singleton<Screen> {
public:
    static constexpr glm::ivec2 kLayoutSize{720, 1280};
    static constexpr glm::ivec2 kOpeningSize{540, 960};

    glm::ivec2 Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    /// Pixels to a layout unit.
    float Scale() const { return static_cast<float>(m_size.y) / kLayoutSize.y; }

    /// Becomes the largest size of the layout's shape that fits in `window`.
    void FitInto(glm::ivec2 window);

    Event<> Resized;

    /// Frames a second that the window holds.
    int TargetFrameRate = 60;
    /// Keeps the screen saver away.
    bool NeverSleeps = false;
    /// Whether frames go on while the window is minimised. A phone stops them in any case.
    bool RunsInBackground = false;
    /// Whether the frame drawn last was covered whole by the interface, as it is by a popup's dim.
    bool IsCovered = false;

private:
    glm::ivec2 m_size = kOpeningSize;
};
