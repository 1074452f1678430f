/*
 * Mark-up is read from the front of the text: each helper either takes what it recognises off the
 * view or leaves the view untouched, so the next one can try. Colours nest on a stack, while
 * underlining is a plain switch. The characters and their styles grow together, which keeps the
 * two lists equally long.
 */
#include "engine/ui/text/MarkedText.h"

#include <charconv>

#include <unicode/utf8.h>

namespace {

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Six hexadecimal digits must reach exactly to the closing bracket: "[FF8000]" gives 0xFF8000,
// while "[12]abc]" stops at the first bracket and stays plain text.
std::optional<uint32_t> TakeColor(std::string_view& text) {
    constexpr size_t kLength = std::string_view("[RRGGBB]").size();
    if (text.size() < kLength || text[0] != '[' || text[kLength - 1] != ']') return std::nullopt;
    uint32_t color = 0;
    const char* end = text.data() + kLength - 1;
    if (std::from_chars(text.data() + 1, end, color, 16).ptr != end) return std::nullopt;
    text.remove_prefix(kLength);
    return color;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, length, static_cast<int32_t>(text.size()), character);
    text.remove_prefix(length);
    return character == '\t' ? U' ' : character;
}

}  // namespace

MarkedText MarkedText::Parse(std::string_view text) {
    MarkedText marked;
    std::vector<uint32_t> colors;
    bool underline = false;
    while (!text.empty()) {
        if (const auto color = TakeColor(text)) {
            colors.push_back(*color);
        } else if (Take(text, "[-]")) {
            // A `[-]` without an open colour is still swallowed.
            if (!colors.empty()) colors.pop_back();
        } else if (Take(text, "[u]")) {
            underline = true;
        } else if (Take(text, "[/u]")) {
            underline = false;
        } else if (!Take(text, "\r")) {
            // An empty stack leaves the colour unset, so the painter's own colour applies.
            marked.characters += Take(text, "\\n") ? U'\n' : TakeCharacter(text);
            marked.styles.push_back({colors.empty() ? std::nullopt : std::optional(colors.back()), underline});
        }
    }
    return marked;
}

MarkedText MarkedText::Plain(std::string_view text) {
    MarkedText marked;
    while (!text.empty()) marked.characters += TakeCharacter(text);
    marked.styles.resize(marked.characters.size());
    return marked;
}
