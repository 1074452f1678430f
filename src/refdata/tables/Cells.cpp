/*
 * Reads flags, decimals, dates and texts from cells; flags go through the whole-number reader and
 * share its trimming.
 */
#include "refdata/tables/Cells.h"

#include <utility>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "base/time/DateTime.h"
#include "refdata/tables/CellText.h"

template <>
std::optional<bool> ReadCell(std::string_view cell) {
    const auto number = ReadCell<int32_t>(cell);
    if (!number) return std::nullopt;
    // Any other number counts as true, so "2" and "-1" do too.
    return *number != 0;
}

template <>
std::optional<float> ReadCell(std::string_view cell) {
    // Commas may group the digits of the whole part.
    const std::string_view whole = cell.substr(0, cell.find_first_of(".eE"));
    // "1,234.5" becomes "1234.5", but "1.2,5" keeps its comma.
    return ParseNumber<float>(Trim(ReplaceAll(whole, ",", "").append(cell.substr(whole.size()))));
}

template <>
std::optional<DateTime> ReadCell(std::string_view cell) {
    return DateTime::Parse(Trim(cell));
}

template <>
std::optional<CellText> ReadCell(std::string_view cell) {
    // Blanks are kept, and an empty cell is not absent.
    return CellText(cell);
}
