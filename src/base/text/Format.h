#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "base/text/Culture.h"

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value for a placeholder. It only views a text, so it lives no longer than the call.
struct FormatArgument {
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    template <std::signed_integral Integer>
    FormatArgument(Integer number) : value(int64_t{number}) {}
    template <std::unsigned_integral Integer>
    FormatArgument(Integer number) : value(uint64_t{number}) {}

    std::variant<std::string_view, int64_t, uint64_t, float, double> value;
};

/// Fills the placeholders `{index[,width][:style]}` of a text that may come from a table or a translation.
///
/// Styles: `D2` (digits), `F1` (decimals), `N0` (grouped), `X2` (hexadecimal), and pictures such as `000`, `#,##0` and
/// `0.##`; halves round away from zero. Braces are escaped by doubling. Throws `FormatError` on a malformed text.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    return FormatList(culture, format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

/// Formats in the invariant culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(Culture{}, format, args...);
}
