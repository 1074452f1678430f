/*
 * Fills the placeholders of a format text and writes numbers in the style that each one asks for.
 * FormatList copies plain text and hands the inside of each pair of braces to FillPlaceholder,
 * which picks the argument, has FormatValue turn it into text and pads the result. Apart from
 * hexadecimal, finite numbers pass through ToDigits and then Write, which rounds them and lays
 * them out by a NumberStyle. That style comes from a letter such as F2 or from a picture that
 * ReadPicture takes apart.
 */
#include "base/text/Format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace {

constexpr auto kNone = std::string_view::npos;
// Limits the padding that a placeholder can ask for, to either side; its int16_t alone would allow
// 32767.
constexpr int kWidest = 1000;

/// A number as decimal digits, so that rounding sees what a reader sees and not the binary value behind it.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// The minimums pad with zeros and `maxDecimals` rounds. Prefix and suffix are views into the
// format text, so a style must not outlive it.
struct NumberStyle {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

template <class Number>
Digits ToDigits(Number number) {
    // Room for the smallest double written without an exponent.
    std::array<char, 400> buffer;
    char* end = nullptr;
    if constexpr (std::is_integral_v<Number>) {
        end = std::to_chars(buffer.begin(), buffer.end(), number).ptr;
    } else {
        // Gives the fewest digits that read back as the same number in its own type: a float 0.1
        // becomes "0.1", where the same value widened to double would show many more digits.
        end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr;
    }
    const bool negative = buffer[0] == '-';
    const auto pieces = Split(std::string_view(buffer.begin() + negative, end), ".");
    return {negative, std::string(pieces[0]), std::string(pieces.size() > 1 ? pieces[1] : "")};
}

void Round(Digits& digits, size_t decimals) {
    if (digits.fraction.size() <= decimals) return;
    // The first dropped digit alone decides, so halves go away from zero. 9.96 to one decimal
    // drops the 6, turns the 9 of the fraction and then the 9 of the whole part into 0, and the
    // carry left over puts a 1 in front: 10.0.
    bool carry = digits.fraction[decimals] >= '5';
    digits.fraction.resize(decimals);
    for (std::string* side : {&digits.fraction, &digits.whole}) {
        for (auto digit = side->rbegin(); carry && digit != side->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry) digits.whole.insert(0, "1");
}

std::string Write(Digits digits, const NumberStyle& style, const Culture& culture) {
    Round(digits, style.maxDecimals);
    auto& [negative, whole, fraction] = digits;
    // Zero loses all its digits here; `minWhole` below brings a "0" back, while the picture "#"
    // leaves it empty.
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Decided after rounding, so that -0.04 with F1 gives "0.0" and not "-0.0".
    std::string text = negative && !(whole.empty() && fraction.empty()) ? "-" : "";
    if (whole.size() < style.minWhole) whole.insert(0, style.minWhole - whole.size(), '0');
    if (fraction.size() < style.minDecimals) fraction.resize(style.minDecimals, '0');

    text += style.prefix;
    for (size_t i = 0; i < whole.size(); ++i) {
        // Counts from the right: 1234567 has seven digits, so separators go in before i = 1 and i
        // = 4, giving 1,234,567.
        if (style.grouped && i > 0 && (whole.size() - i) % 3 == 0) text += culture.groupSeparator;
        text += whole[i];
    }
    if (!fraction.empty()) text += culture.decimalSeparator + fraction;
    return text += style.suffix;
}

// Everything before the first and after the last picture character is kept as prefix and suffix.
// "#,##0.0#" splits into "#,##0" and "0#", which gives at least one whole digit, one to two
// decimals, and grouping because removing the comma shortened the whole part.
NumberStyle ReadPicture(std::string_view picture) {
    const size_t first = picture.find_first_of("#0.");
    const size_t last = picture.find_last_of("#0");
    if (last == kNone) throw FormatError(fmt::format("Unknown number style \"{}\"", picture));
    const auto sides = Split(picture.substr(first, last - first + 1), ".");
    const std::string whole = ReplaceAll(sides[0], ",", "");
    const std::string_view decimals = sides.size() > 1 ? sides[1] : "";
    // Without a '0' find returns npos, which min cuts to the length, so no whole digit is forced.
    return {.minWhole = whole.size() - std::min(whole.find('0'), whole.size()),
            .minDecimals = decimals.find_last_of('0') + 1,
            .maxDecimals = decimals.size(),
            .grouped = whole.size() != sides[0].size(),
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(last + 1)};
}

template <class Number>
std::string FormatValue(Number number, std::string_view style, const Culture& culture) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    }
    if (style.empty()) return Write(ToDigits(number), {.maxDecimals = kNone}, culture);

    // The first character counts as a style letter only when it stands alone or a number from 0 to
    // 255 follows; otherwise the style is read as a picture.
    const auto precision = ParseNumber<uint8_t>(style.substr(1));
    const char letter = precision || style.size() == 1 ? ToUpper(style)[0] : '\0';
    if (letter == 'F' || letter == 'N') {
        const size_t decimals = precision.value_or(2);
        return Write(ToDigits(number), {1, decimals, decimals, letter == 'N'}, culture);
    }
    if constexpr (std::is_integral_v<Number>) {
        const size_t width = std::max<size_t>(precision.value_or(1), 1);
        if (letter == 'D') return Write(ToDigits(number), {.minWhole = width}, culture);
        if (letter == 'X') {
            // Negative numbers show the 64 bits of their two's complement: -1 gives sixteen F's,
            // whatever integer type was passed.
            const std::string hexadecimal = fmt::format("{:0{}x}", static_cast<uint64_t>(number), width);
            return style[0] == 'X' ? ToUpper(hexadecimal) : hexadecimal;
        }
    }
    // D and X with a floating-point number end here too, instead of being taken for a picture.
    if (letter >= 'A' && letter <= 'Z') throw FormatError(fmt::format("Style \"{}\" does not fit this number", style));
    return Write(ToDigits(number), ReadPicture(style), culture);
}

// Preferred over the template for texts, and for flags, which arrive as texts. The style is
// ignored.
std::string FormatValue(std::string_view text, std::string_view, const Culture&) { return std::string(text); }

std::string FillPlaceholder(const Culture& culture, std::string_view inside,
                            std::span<const FormatArgument> arguments) {
    // Split at the colon first, because a style such as "#,##0" has commas of its own; only the
    // head is split at commas into index and width.
    const size_t colon = inside.find(':');
    const std::string_view style = colon == kNone ? "" : inside.substr(colon + 1);
    const auto head = Split(inside.substr(0, colon), ",");
    const auto index = ParseNumber<size_t>(Trim(head[0]));
    const auto width = head.size() > 1 ? ParseNumber<int16_t>(Trim(head[1])) : int16_t{0};
    if (!index || *index >= arguments.size() || !width || std::abs(*width) > kWidest || head.size() > 2) {
        throw FormatError(fmt::format("Bad placeholder {{{}}}", inside));
    }
    const std::string text =
        std::visit([&](auto value) { return FormatValue(value, style, culture); }, arguments[*index].value);
    if (*width == 0) return text;
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            // Adds one brace and steps over its twin: "{{" gives "{".
            text += format[at++];
        } else {
            const size_t end = format.find('}', at);
            // A lone '}' finds itself as the end, so it needs its own check.
            if (c == '}' || end == kNone) throw FormatError("Unmatched brace");
            text += FillPlaceholder(culture, format.substr(at + 1, end - at - 1), arguments);
            at = end;
        }
    }
    return text;
}
