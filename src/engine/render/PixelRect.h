#pragma once

#include <glm/glm.hpp>

/// The pixels from `min` up to but not including `max`.
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    glm::ivec2 Size() const { return glm::max(max - min, 0); }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }

    PixelRect Intersection(const PixelRect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    PixelRect Union(const PixelRect& other) const {
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }

    bool operator==(const PixelRect&) const = default;
};
