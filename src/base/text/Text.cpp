/*
 * Cuts, trims, joins and changes the case of text byte by byte, without regard to locale. Split,
 * SplitWords and Trim return views into the caller's text, which must outlive them; the other
 * functions return new strings.
 */
#include "base/text/Text.h"

namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Only the 26 ASCII letters move, so the bytes of longer UTF-8 characters stay whole.
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would match at the start forever, so it gives the text as one piece.
    // "a,,b" gives "a", "" and "b"; there is always at least one piece, which ReplaceAll relies
    // on.
    while (!separator.empty()) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kGaps = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kGaps); start != std::string_view::npos;) {
        // After the last word `end` is npos: substr stops at the end of the text and the next
        // search ends the loop.
        const size_t end = text.find_first_of(kGaps, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kGaps, end);
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    const auto pieces = Split(text, from);
    std::string result(pieces.front());
    for (size_t i = 1; i < pieces.size(); ++i) result.append(to).append(pieces[i]);
    return result;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
