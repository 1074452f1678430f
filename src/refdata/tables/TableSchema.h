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

    /// Whether `cell` converts to the column's type.
    bool Accepts(std::string_view cell) const;
};

/// What the archive's writer knows of a table, and the separators that the loader reads (RowReader.h). It is derived
/// from the row's field list.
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
};
