/*
 * Unpacks an archive of reference tables and keeps them as typed rows that can be found by key.
 * Load turns the archive's entries into text, LoadTable picks the row type by the entry's name,
 * and the matching Regist method stores the rows that Find and Get then read. The storage, the
 * loading and the accessors are all generated from the one list FOR_EACH_REFERENCE_TABLE, so a
 * table added there gets all of them together.
 */
#include "refdata/tables/CReferenceManager.h"

#include "base/files/Settings.h"
#include "base/text/ByteWords.h"
#include "net/TextEncoding.h"
#include "net/files/CFileCompressor.h"
#include "refdata/tables/RowReader.h"
#include "refdata/tables/Table.h"

struct CReferenceManager::Tables {
// The key type is taken from the key column's own member, so changing that member's type changes
// the map and the Find parameter with it.
#define DECLARE_FIELD(Name, Shape, KeyColumn) \
    Table<C##Name, Key<decltype(C##Name::KeyColumn)>, TableShape::Shape> m_Dic##Name;
    FOR_EACH_REFERENCE_TABLE(DECLARE_FIELD)
#undef DECLARE_FIELD
};

CReferenceManager::CReferenceManager() : m_tables(std::make_unique<Tables>()) {}
// Defined here and not in the header, because unique_ptr needs the complete Tables type to destroy
// it.
CReferenceManager::~CReferenceManager() = default;

bool CReferenceManager::Load(ByteView archive) {
    return Load(archive, Service<Settings>().Text(CFileCompressor::kPasswordSetting));
}

bool CReferenceManager::Load(ByteView archive, const std::string& password) {
    CFileCompressor::Contents contents;
    // The empty check comes first, so no extraction is tried without data.
    if (archive.empty() || !CFileCompressor(password).ExtractToDataBytes(archive, contents)) return false;
    for (const auto& [name, bytes] : contents) {
        // Text in ASCII has no byte-order mark and decodes to itself, so it is read where it lies.
        const bool isAscii = ByteWords::IsAscii(AsText(bytes));
        // Must live until LoadTable returns, since the text passed on is a view into it.
        const std::string decoded = isAscii ? std::string() : DecodeMarkedText(bytes);
        // Stops at the first table that fails. Tables registered before it stay in place, so false
        // does not mean that nothing changed.
        if (!LoadTable(name, isAscii ? AsText(bytes) : std::string_view(decoded))) return false;
    }
    return true;
}

bool CReferenceManager::LoadTable(std::string_view name, std::string_view text) {
// The entry's name must equal the table's name in the list exactly, without the leading C of the
// row type. A name that matches nothing is skipped and counts as success.
#define LOAD_IF_NAMED(Name, Shape, KeyColumn) \
    if (name == #Name) return Regist##Name(RowReader(name, text).ReadAll<C##Name>());
    FOR_EACH_REFERENCE_TABLE(LOAD_IF_NAMED)
#undef LOAD_IF_NAMED
    return true;
}

// Shape is pasted into the result and entry type names, so the list decides for each table what
// Find returns and what the map holds.
#define DEFINE_TABLE(Name, Shape, KeyColumn)                                                                         \
    auto CReferenceManager::Find##Name(const Key<decltype(C##Name::KeyColumn)>& key) const->Shape##Result<C##Name> { \
        return m_tables->m_Dic##Name.Find(key);                                                                      \
    }                                                                                                                \
    auto CReferenceManager::Get##Name##s()                                                                           \
        const->const TableMap<Key<decltype(C##Name::KeyColumn)>, Shape##Entry<C##Name>>& {                           \
        return m_tables->m_Dic##Name.All();                                                                          \
    }                                                                                                                \
    bool CReferenceManager::Regist##Name(std::vector<C##Name> rows) {                                                \
        return m_tables->m_Dic##Name.Regist(std::move(rows), &C##Name::KeyColumn);                                   \
    }
FOR_EACH_REFERENCE_TABLE(DEFINE_TABLE)
#undef DEFINE_TABLE
