#pragma once

#include <optional>
#include <string_view>

/// The value that a cell or a configuration text holds, in no culture; nothing when it is not of the type.
///
/// `Value` is `int32_t`, `uint8_t`, `float`, `bool`, `DateTime` or `CellText`. All but a text may have blanks around
/// it.
template <class Value>
std::optional<Value> ReadCell(std::string_view cell);
