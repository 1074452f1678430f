#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

/// Reads a whole number of no more digits than the type always holds into `value`; false for anything else. The tables
/// are full of such numbers, and this reads them without the general parser.
template <std::integral Number>
inline bool ParseShortInteger(std::string_view text, Number& value) {
    const bool negative = std::is_signed_v<Number> && text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > std::numeric_limits<Number>::digits10) return false;
    std::conditional_t<std::is_signed_v<Number>, int64_t, uint64_t> sum = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return false;
        sum = sum * 10 + (digit - '0');
    }
    value = static_cast<Number>(negative ? -sum : sum);
    return true;
}

/// The number that is the whole of `text`, in no culture: no blanks, no grouping, "." for the point, nothing infinite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    if constexpr (std::is_integral_v<Number> && !std::is_same_v<Number, bool>) {
        if (ParseShortInteger(text, value)) return value;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}
