#include "refdata/tables/CReferenceManager.h"
#include "refdata/tables/TableSchema.h"

/// The first byte picks the table and the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto schemas = TableSchema::All();
    try {
        CReferenceManager().LoadTable(schemas[data[0] % schemas.size()].name, AsText({data + 1, size - 1}));
    } catch (const TableError&) {
    }
    return 0;
}
