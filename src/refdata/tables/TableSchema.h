#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

enum class ColumnType { Int32, Byte, Text, DateTime };
enum class TableShape { Unique, Group };

struct ColumnSchema {
    std::string_view name;
    ColumnType type;
    /// Where the column's value lies in a row.
    size_t offset;

    /// Converts `cell` into this column of `row`, which is of this column's table. False when it is not of the type.
    bool Read(std::string_view cell, void* row) const;
    bool Accepts(std::string_view cell) const;
};

/// What the loader and the archive's writer know of a table. It is derived from the row's field list.
struct TableSchema {
    static constexpr std::string_view kRowSeparator = "##";
    static constexpr std::string_view kCellSeparator = ";";

    std::string_view name;
    TableShape shape;
    std::string_view keyColumn;
    std::vector<ColumnSchema> columns;

    static std::span<const TableSchema> All();
    /// The schema of a table such as "RefFish", or null.
    static const TableSchema* Find(std::string_view name);

    /// Fills `row`, which is of this table, from the cells of `text`. Throws `TableError`, which names row `number`.
    void ReadRow(std::string_view text, size_t number, void* row) const;
};
