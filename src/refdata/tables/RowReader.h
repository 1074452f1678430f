#pragma once

#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "base/text/ByteWords.h"
#include "refdata/tables/CReferenceManager.h"
#include "refdata/tables/Cells.h"
#include "refdata/tables/Columns.h"
#include "refdata/tables/TableSchema.h"

// The loader reads each column straight into its field, by the field's type, in one pass over the text.

/// Reads the rows of a table's text: rows part at "##" and cells at ";".
class RowReader {
public:
    RowReader(std::string_view table, std::string_view text)
        : m_table(table), m_next(text.data()), m_end(text.data() + text.size()) {}

    /// The rows of the text, in order. Cells beyond the columns are ignored, and columns beyond the cells keep their
    /// defaults. Throws `TableError`, which names the table, the row and the column.
    template <class Row>
    std::vector<Row> ReadAll() {
        std::vector<Row> rows;
        rows.reserve(CountRows());
        for (size_t number = 1; !m_isDone; ++number) ReadRow(number, rows.emplace_back(DefaultRow<Row>{}));
        return rows;
    }

private:
    static constexpr std::string_view kRowSeparator = TableSchema::kRowSeparator;
    static constexpr char kCellSeparator = TableSchema::kCellSeparator.front();
    static_assert(kRowSeparator.size() == 2 && kRowSeparator[0] == kRowSeparator[1]);
    static_assert(TableSchema::kCellSeparator.size() == 1);

    /// Makes a row in its place with its fields' defaults. A row made by `emplace_back()` would be cleared to zeros
    /// first, for nothing.
    template <class Row>
    struct DefaultRow {
        operator Row() const { return Row{}; }
    };

    /// At least the number of rows: a cell may hold a separator's character, but never the separator. Each pair of
    /// separator characters side by side counts, so that a run of three counts twice.
    size_t CountRows() const {
        using namespace ByteWords;
        size_t count = 1;
        const char* at = m_next;
        // The high bit of the byte before the word, where that byte is a separator's character.
        uint64_t before = 0;
        for (; m_end - at >= static_cast<std::ptrdiff_t>(kSize); at += kSize) {
            const uint64_t firsts = Matches(Load(at), kRowSeparator[0]);
            count += Count(firsts & ((firsts << 8) | before));
            before = firsts >> (8 * (kSize - 1));
        }
        for (bool isAfterOne = before != 0; at < m_end; ++at) {
            const bool isOne = *at == kRowSeparator[0];
            count += isOne && isAfterOne;
            isAfterOne = isOne;
        }
        return count;
    }

    /// The first cell or row separator's character from `at` on, or the end.
    const char* NextStop(const char* at) const {
        using namespace ByteWords;
        for (; m_end - at >= static_cast<std::ptrdiff_t>(kSize); at += kSize) {
            const uint64_t word = Load(at);
            if (const uint64_t stops = Matches(word, kCellSeparator) | Matches(word, kRowSeparator[0])) {
                return First(at, stops);
            }
        }
        while (at < m_end && *at != kCellSeparator && *at != kRowSeparator[0]) ++at;
        return at;
    }

    bool IsRowSeparator(const char* at) const {
        return at + 1 < m_end && at[0] == kRowSeparator[0] && at[1] == kRowSeparator[1];
    }

    /// The cell at the reader; moves past it and its separator.
    std::string_view TakeCell() {
        const char* at = NextStop(m_next);
        while (at < m_end && *at != kCellSeparator && !IsRowSeparator(at)) at = NextStop(at + 1);
        const std::string_view cell(m_next, static_cast<size_t>(at - m_next));
        if (at == m_end) {
            m_isRowDone = m_isDone = true;
        } else if (*at == kCellSeparator) {
            ++at;
        } else {
            m_isRowDone = true;
            at += kRowSeparator.size();
        }
        m_next = at;
        return cell;
    }

    template <class Row>
    void ReadRow(size_t number, Row& row) {
        m_isRowDone = false;
        boost::mp11::mp_for_each<boost::describe::describe_members<Row, boost::describe::mod_public>>([&](auto column) {
            if (!m_isRowDone && !ReadNext(row.*column.pointer)) {
                throw TableError(
                    fmt::format("{}, row {}: the cell of {} does not convert", m_table, number, column.name));
            }
        });
        if (!m_isRowDone) SkipRow();
    }

    void SkipRow() {
        const std::string_view rest(m_next, m_end);
        const size_t end = rest.find(kRowSeparator);
        m_isDone = end == std::string_view::npos;
        m_next = m_isDone ? m_end : m_next + end + kRowSeparator.size();
    }

    /// Reads the cell at the reader into `field` and moves past it.
    template <class Value>
    bool ReadNext(Value& field) {
        if constexpr (std::is_same_v<Value, int32_t> || std::is_same_v<Value, uint8_t>) {
            int32_t number = 0;
            if (TakeShortNumber(number)) {
                if (!std::in_range<Value>(number)) return false;
                field = static_cast<Value>(number);
                return true;
            }
        }
        if constexpr (std::is_same_v<Value, CellText>) {
            // Every cell is a text: it is copied straight into the field, without a text made on the way.
            field.Assign(TakeCell());
            return true;
        } else {
            return Read(TakeCell(), field);
        }
    }

    /// A cell of only a few digits, with or without a minus, read as the reader passes over it: nearly every cell of
    /// the tables is one. False, without moving, for any other cell, which `TakeCell` and `ReadCell` then read.
    bool TakeShortNumber(int32_t& value) {
        const char* at = m_next;
        const bool negative = at < m_end && *at == '-';
        const char* digits = negative ? at + 1 : at;
        int32_t sum = 0;
        for (at = digits; at < m_end && at - digits < std::numeric_limits<int32_t>::digits10; ++at) {
            const auto digit = static_cast<unsigned>(*at - '0');
            if (digit > 9) break;
            sum = sum * 10 + static_cast<int32_t>(digit);
        }
        if (at == digits) return false;
        if (at == m_end) {
            m_isRowDone = m_isDone = true;
        } else if (*at == kCellSeparator) {
            ++at;
        } else if (IsRowSeparator(at)) {
            m_isRowDone = true;
            at += kRowSeparator.size();
        } else {
            return false;
        }
        m_next = at;
        value = negative ? -sum : sum;
        return true;
    }

    template <class Value>
    static bool Read(std::string_view cell, Value& field) {
        auto value = ReadCell<Value>(cell);
        if (value) field = std::move(*value);
        return value.has_value();
    }

    std::string_view m_table;
    const char* m_next;
    const char* m_end;
    bool m_isRowDone = false;
    bool m_isDone = false;
};
