#pragma once

#include <limits>

#include "engine/ui/UIRect.h"

/// "left" and "top" are read as `Start`, "right" and "bottom" as `End`.
enum class Align { Start, Center, End, Stretch, Between };
bool ParseValue(std::string_view text, Align& value);

/// A number, "auto" for the size of the content, or "fill" for all the room there is.
struct Extent {
    enum class Kind { Auto, Fixed, Fill };
    Kind kind = Kind::Auto;
    float value = 0;
};
bool ParseValue(std::string_view text, Extent& value);

/// Words out of "left right top bottom center fill". Two opposite sides stretch the widget between them.
struct Anchor {
    bool isSet = false;
    Align sides[2] = {Align::Center, Align::Center};
};
bool ParseValue(std::string_view text, Anchor& value);

/// What a widget asks of the layout. Each pair is across, then down.
struct Placement {
    Extent size[2];
    glm::vec2 minSize{0};
    glm::vec2 maxSize{std::numeric_limits<float>::max()};
    /// An anchored widget floats: it takes no room in its parent and ignores the parent's padding.
    Anchor anchor;
    Insets margin;
    Insets padding;
    /// Its share of the room that is left in a row or a column.
    float grow = 0;
    /// The point that the object stands, turns and scales on; (0, 0) is the bottom left.
    glm::vec2 pivot{0.5f};
};
