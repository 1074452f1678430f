#pragma once

#include <string_view>

#include <glm/glm.hpp>

/// A rectangle with y up.
struct UIRect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    static UIRect Around(glm::vec2 center, glm::vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// The point at `fraction` of the way from `min` to `max`.
    glm::vec2 At(glm::vec2 fraction) const { return min + fraction * Size(); }

    UIRect Intersection(const UIRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    UIRect Grown(float by) const { return {min - by, max + by}; }

    bool operator==(const UIRect&) const = default;
};

/// A distance from each side of a rectangle.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    /// Axis 0 runs from left to right and axis 1 from top to bottom, as text is read.
    float Start(int axis) const { return axis == 0 ? left : top; }
    float End(int axis) const { return axis == 0 ? right : bottom; }
    float Sum(int axis) const { return Start(axis) + End(axis); }
};

/// One to four numbers in the order of CSS: "8", "8 16", "8 16 4", "8 16 4 0".
bool ParseValue(std::string_view text, Insets& value);
