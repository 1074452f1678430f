#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A text with its mark-up read: `[RRGGBB]` colours until `[-]`, `[u]` underlines until `[/u]`, and a backslash
/// followed by n is a line break. Brackets that are none of these are plain text.
struct MarkedText {
    struct Style {
        /// 0xRRGGBB.
        std::optional<uint32_t> color;
        bool underline = false;

        bool operator==(const Style&) const = default;
    };

    /// Bytes that are not UTF-8 become the replacement character.
    static MarkedText Parse(std::string_view text);
    /// Takes every character as it stands.
    static MarkedText Plain(std::string_view text);

    std::u32string characters;
    /// One for each character.
    std::vector<Style> styles;
};
