#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "base/Bytes.h"
#include "base/World.h"
#include "refdata/tables/RowList.h"
#include "refdata/tables/Rows.h"
#include "refdata/tables/TableList.h"
#include "refdata/tables/TableMap.h"

/// A cell that is not of its column's type. The message names the table, the row and the column.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's design data. The client uses `Instance()`; a tool makes its own and needs no world for it.
///
/// Each table has three operations, here those of `RefFish`:
/// - `FindRefFish(key)`: the row, or in a group table the list of rows, or null. A list is shared: whoever sorts it
///   sorts it for everybody.
/// - `GetRefFishs()`: the whole map from key to row or list, in file order.
/// - `RegistRefFish(rows)`: replaces the table. False, with no change, for no rows or a unique key that repeats.
///
/// Rows, lists and maps stay valid when their table is replaced.
class CReferenceManager : public Singleton<CReferenceManager> {
public:
    template <class Column>
    using Key = std::conditional_t<std::is_same_v<Column, CellText>, std::string, Column>;
    template <class Row>
    using UniqueEntry = const Row*;
    template <class Row>
    using GroupEntry = RowList<Row>;
    template <class Row>
    using UniqueResult = const Row*;
    template <class Row>
    using GroupResult = RowList<Row>*;

    CReferenceManager();
    ~CReferenceManager();

    /// Replaces the tables that the archive holds, one by one, up to the first that fails.
    /// False for an unreadable archive or a repeated key; throws `TableError` for a cell that does not convert.
    bool Load(ByteView archive, const std::string& password);
    /// The same with the password in the world's settings.
    bool Load(ByteView archive);
    /// Does for one entry what `Load` does. A name that is no table's is skipped, which counts as success.
    bool LoadTable(std::string_view name, std::string_view text);

#define DECLARE_TABLE(Name, Shape, KeyColumn)                                                       \
    Shape##Result<C##Name> Find##Name(const Key<decltype(C##Name::KeyColumn)>& key) const;          \
    const TableMap<Key<decltype(C##Name::KeyColumn)>, Shape##Entry<C##Name>>& Get##Name##s() const; \
    bool Regist##Name(std::vector<C##Name> rows);
    FOR_EACH_REFERENCE_TABLE(DECLARE_TABLE)
#undef DECLARE_TABLE

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
};
