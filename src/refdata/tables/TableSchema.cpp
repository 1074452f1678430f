/*
 * Derives the schema of each reference table at run time from the described public fields of its
 * row struct, so that a schema can't drift from the struct. Columns come in the order of the field
 * description, which is also the order in which RowReader fills them. A cell is checked with the
 * `ReadCell` conversions of the column's type.
 */
#include "refdata/tables/TableSchema.h"

#include <boost/describe/members.hpp>

#include "refdata/tables/CReferenceManager.h"
#include "refdata/tables/Cells.h"
#include "refdata/tables/Columns.h"

namespace {

// The overloads only pick a type from the field's declared type; the value is never read.
constexpr ColumnType TypeOf(const int32_t&) { return ColumnType::Int32; }
constexpr ColumnType TypeOf(const uint8_t&) { return ColumnType::Byte; }
constexpr ColumnType TypeOf(const CellText&) { return ColumnType::Text; }
constexpr ColumnType TypeOf(const DateTime&) { return ColumnType::DateTime; }

template <class Row, template <class...> class List, class... Field>
std::vector<ColumnSchema> ColumnsOf(List<Field...>) {
    const Row row;
    return {{Field::name, TypeOf(row.*Field::pointer)}...};
}

template <class Row>
std::vector<ColumnSchema> ColumnsOf() {
    return ColumnsOf<Row>(boost::describe::describe_members<Row, boost::describe::mod_public>{});
}

}  // namespace

bool ColumnSchema::Accepts(std::string_view cell) const {
    switch (type) {
        case ColumnType::Int32: return ReadCell<int32_t>(cell).has_value();
        case ColumnType::Byte: return ReadCell<uint8_t>(cell).has_value();
        case ColumnType::Text: return true;
        case ColumnType::DateTime: return ReadCell<DateTime>(cell).has_value();
    }
    return false;
}

std::span<const TableSchema> TableSchema::All() {
// An entry named RefFish gives the name "RefFish" and takes its columns from the struct CRefFish.
#define DESCRIBE_TABLE(Name, Shape, KeyColumn) {#Name, TableShape::Shape, #KeyColumn, ColumnsOf<C##Name>()},
    // Built on the first call and kept until the program ends, so spans and pointers into it stay
    // valid.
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
