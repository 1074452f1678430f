/*
 * Reads layout values that are written as text. Each ParseValue returns false for a text it does
 * not know. Insets and alignments then keep their old value, while an extent becomes Auto and an
 * anchor holds what the words before the unknown one said.
 */
#include "engine/ui/layout/Placement.h"

#include <vector>

#include "base/text/Parse.h"
#include "base/text/Text.h"

bool ParseValue(std::string_view text, Insets& value) {
    std::vector<float> sides;
    for (const std::string_view word : SplitWords(text)) {
        const auto side = ParseNumber<float>(word);
        if (!side) return false;
        sides.push_back(*side);
    }
    if (sides.empty() || sides.size() > 4) return false;
    // Missing sides are taken from those already read: "4 8" gives 4 to top and bottom, and 8 to
    // right and left.
    value.top = sides[0];
    value.right = sides.size() > 1 ? sides[1] : value.top;
    value.bottom = sides.size() > 2 ? sides[2] : value.top;
    value.left = sides.size() > 3 ? sides[3] : value.right;
    return true;
}

bool ParseValue(std::string_view text, Align& value) {
    constexpr std::pair<std::string_view, Align> kNames[] = {
        {"start", Align::Start},   {"left", Align::Start},      {"top", Align::Start},
        {"end", Align::End},       {"right", Align::End},       {"bottom", Align::End},
        {"center", Align::Center}, {"stretch", Align::Stretch}, {"between", Align::Between}};
    for (const auto& [name, align] : kNames) {
        if (name != text) continue;
        value = align;
        return true;
    }
    return false;
}

bool ParseValue(std::string_view text, Extent& value) {
    if (const auto number = ParseNumber<float>(text); number && *number >= 0) {
        value = {Extent::Kind::Fixed, *number};
        return true;
    }
    value = {text == "fill" ? Extent::Kind::Fill : Extent::Kind::Auto};
    return text == "fill" || text == "auto";
}

bool ParseValue(std::string_view text, Anchor& value) {
    // A text without words succeeds and leaves isSet false, which means no anchor at all.
    value = {};
    for (const std::string_view word : SplitWords(text)) {
        value.isSet = true;
        if (word == "fill") {
            value.sides[0] = value.sides[1] = Align::Stretch;
        } else if (word != "center") {
            const bool isAcross = word == "left" || word == "right";
            if (!isAcross && word != "top" && word != "bottom") return false;
            Align& side = value.sides[isAcross ? 0 : 1];
            // After "left" the side is Start; "right" then finds it taken and makes it Stretch.
            side = side != Align::Center ? Align::Stretch : word == "left" || word == "top" ? Align::Start : Align::End;
        }
    }
    return true;
}
