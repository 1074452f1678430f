#pragma once

#include <vector>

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

    /// The rows below and above `hole`, and the pixels left and right of it between them: what is left of this
    /// rectangle without it, in up to four pieces that share no pixel.
    std::vector<PixelRect> Without(const PixelRect& hole) const {
        const PixelRect cut = Intersection(hole);
        if (cut.IsEmpty()) return {*this};
        const PixelRect pieces[] = {{min, {max.x, cut.min.y}},
                                    {{min.x, cut.max.y}, max},
                                    {{min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                                    {{cut.max.x, cut.min.y}, {max.x, cut.max.y}}};
        std::vector<PixelRect> left;
        for (const PixelRect& piece : pieces) {
            if (!piece.IsEmpty()) left.push_back(piece);
        }
        return left;
    }

    bool operator==(const PixelRect&) const = default;
};
