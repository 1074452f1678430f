#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "base/text/Parse.h"
#include "base/text/Text.h"

/// The value that a cell or a configuration text holds, in no culture; nothing when it is not of the type.
///
/// `Value` is `int32_t`, `uint8_t`, `float`, `bool`, `DateTime` or `CellText`. All but a text may have blanks around
/// it.
template <class Value>
std::optional<Value> ReadCell(std::string_view cell);

// Whole numbers are nearly every cell of the tables, so their reading is inline.
template <>
inline std::optional<int32_t> ReadCell(std::string_view cell) {
    if (const auto plain = ParseNumber<int32_t>(cell)) return plain;
    return ParseNumber<int32_t>(Trim(cell));
}

template <>
inline std::optional<uint8_t> ReadCell(std::string_view cell) {
    const auto number = ReadCell<int32_t>(cell);
    if (!number || !std::in_range<uint8_t>(*number)) return std::nullopt;
    return static_cast<uint8_t>(*number);
}
