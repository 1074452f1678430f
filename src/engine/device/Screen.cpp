/*
 * Scales the layout by its tighter side: a 1000 by 640 window gives 360 by 640.
 */
#include "engine/device/Screen.h"

void Screen::FitInto(glm::ivec2 window) {
    const glm::vec2 room = glm::vec2(window) / glm::vec2(kLayoutSize);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(kLayoutSize) * glm::min(room.x, room.y))), 1);
    if (size == m_size) return;
    m_size = size;
    Resized();
}
