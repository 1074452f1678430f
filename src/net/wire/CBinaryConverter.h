#pragma once

#include <optional>

#include "base/Bytes.h"
#include "net/wire/DecodingBudget.h"

/// Turns records into the bytes of the wire and back.
///
/// The definitions are in RecordCodec.h, which one source file for each family of records includes to say
/// `DEFINE_RECORD_CODEC`; everybody else needs only these declarations.
namespace CBinaryConverter {

template <class Record>
Bytes Serialize(const Record& record);

/// Nothing when the record's flag reads absent. A body cut short gives defaults and trailing bytes are ignored; what
/// cannot be a value, and a record that needs more memory than `budget` affords, throws `NetError`.
template <class Record>
std::optional<Record> Deserialize(ByteView bytes, DecodingBudget& budget);

/// The same within the budget of a frame of the bytes' size.
template <class Record>
std::optional<Record> Deserialize(ByteView bytes) {
    DecodingBudget budget(DecodingBudget::For(bytes.size()));
    return Deserialize<Record>(bytes, budget);
}

}  // namespace CBinaryConverter
