#include "refdata/tables/TableSchema.h"

#include <boost/describe/members.hpp>
#include <fmt/format.h>

#include "refdata/tables/CReferenceManager.h"
#include "refdata/tables/Cells.h"
#include "refdata/tables/Columns.h"

namespace {

constexpr ColumnType TypeOf(const int32_t&) { return ColumnType::Int32; }
constexpr ColumnType TypeOf(const uint8_t&) { return ColumnType::Byte; }
constexpr ColumnType TypeOf(const CellText&) { return ColumnType::Text; }
constexpr ColumnType TypeOf(const DateTime&) { return ColumnType::DateTime; }

size_t OffsetIn(const void* row, const void* field) {
    return static_cast<size_t>(static_cast<const std::byte*>(field) - static_cast<const std::byte*>(row));
}

template <class Row, template <class...> class List, class... Field>
std::vector<ColumnSchema> ColumnsOf(List<Field...>) {
    const Row row;
    return {{Field::name, TypeOf(row.*Field::pointer), OffsetIn(&row, &(row.*Field::pointer))}...};
}

template <class Row>
std::vector<ColumnSchema> ColumnsOf() {
    return ColumnsOf<Row>(boost::describe::describe_members<Row, boost::describe::mod_public>{});
}

template <class Value>
bool Store(std::string_view cell, void* field) {
    auto value = ReadCell<Value>(cell);
    if (value && field) *static_cast<Value*>(field) = std::move(*value);
    return value.has_value();
}

/// With no `field` it only checks.
bool Convert(ColumnType type, std::string_view cell, void* field) {
    switch (type) {
        case ColumnType::Int32: return Store<int32_t>(cell, field);
        case ColumnType::Byte: return Store<uint8_t>(cell, field);
        case ColumnType::Text: return Store<CellText>(cell, field);
        case ColumnType::DateTime: return Store<DateTime>(cell, field);
    }
    return false;
}

}  // namespace

bool ColumnSchema::Read(std::string_view cell, void* row) const {
    return Convert(type, cell, static_cast<std::byte*>(row) + offset);
}

bool ColumnSchema::Accepts(std::string_view cell) const { return Convert(type, cell, nullptr); }

std::span<const TableSchema> TableSchema::All() {
#define DESCRIBE_TABLE(Name, Shape, KeyColumn) {#Name, TableShape::Shape, #KeyColumn, ColumnsOf<C##Name>()},
    static const TableSchema kSchemas[] = {FOR_EACH_REFERENCE_TABLE(DESCRIBE_TABLE)};
#undef DESCRIBE_TABLE
    return kSchemas;
}

const TableSchema* TableSchema::Find(std::string_view name) {
    for (const TableSchema& schema : All()) {
        if (schema.name == name) return &schema;
    }
    return nullptr;
}

void TableSchema::ReadRow(std::string_view text, size_t number, void* row) const {
    for (const ColumnSchema& column : columns) {
        const size_t end = text.find(kCellSeparator.front());
        if (!column.Read(text.substr(0, end), row)) {
            throw TableError(fmt::format("{}, row {}: the cell of {} does not convert", name, number, column.name));
        }
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + kCellSeparator.size());
    }
}
