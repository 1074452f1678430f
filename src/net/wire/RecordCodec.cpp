#include "net/wire/RecordCodec.h"

#include <algorithm>

#include <fmt/format.h>
#include <unicode/utf8.h>

#include "base/text/TypeName.h"
#include "net/TextEncoding.h"

namespace {

/// What a text that is not plain ASCII may hold at once for each of its bytes while it is decoded: two on its way
/// through UTF-16, three in the converter's own buffer, and up to three twice over in the result while it grows.
constexpr size_t kCostOfUnicodeByte = 11;

}  // namespace

namespace CBinaryConverter {

void FailCount() { throw NetError("a count does not fit 32 bits"); }

uint8_t* Codec<char16_t>::Write(WireWriter& to, uint8_t* out, char16_t value) {
    if (U_IS_SURROGATE(value)) throw NetError("half a surrogate pair has no UTF-8 form");
    out = to.Room(out, U8_LENGTH(value));
    size_t size = 0;
    U8_APPEND_UNSAFE(out, size, value);
    return out + size;
}

void Codec<char16_t>::Read(WireReader& reader, char16_t& value) {
    if (reader.GetRemainSize() < sizeof value) return;
    const auto lead = ByteReader(reader).Read<uint8_t>();
    const ByteView bytes = reader.Take(1 + U8_COUNT_TRAIL_BYTES(lead));
    size_t offset = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes.data(), offset, bytes.size(), character);
    if (!U_IS_BMP(character)) throw NetError("a character does not fit one code unit");
    value = static_cast<char16_t>(character);
}

void Codec<DateTime>::Read(WireReader& reader, DateTime& value) {
    const auto ticks = reader.Read<int64_t>();
    if (ticks < 0 || ticks > DateTime::kMaxTicks) throw NetError("a date-time is out of range");
    value = DateTime(ticks);
}

void Codec<std::string>::Read(WireReader& reader, std::string& value) {
    const auto count = reader.Read<int32_t>();
    if (count <= 0 || static_cast<size_t>(count) > reader.GetRemainSize()) return;
    const ByteView bytes = reader.Take(count);
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte < 0x80; })) {
        // A short text lies within the string itself.
        if (bytes.size() > value.capacity()) reader.Budget().Charge(bytes.size() + 1);
        value.assign(AsText(bytes));
    } else {
        reader.Budget().Charge(kCostOfUnicodeByte * bytes.size());
        value = DecodeUtf8(bytes);
    }
}

void Codec<ByteArray>::Read(WireReader& reader, ByteArray& value) {
    const auto count = reader.Read<int32_t>();
    if (count < 0) throw NetError("an array's count is negative");
    const ByteView bytes = reader.Take(CheckedCount(count, reader));
    if (bytes.empty()) return;
    reader.Budget().Charge(bytes.size());
    value.assign(bytes.begin(), bytes.end());
}

void FailToSerialize(const std::type_info& type, EProtocolID id, const NetError& cause) {
    fmt::print("ProtocolID : {} Exception : {}\n", ToString(id), cause.what());
    throw NetError(fmt::format("Failed to serialize: {}. exception: {}\r\n", TypeName(type), cause.what()));
}

void FailToDeserialize(const std::type_info& type, const NetError& cause) {
    throw NetError(
        fmt::format("Failed to deserialize: {}. isProtoBuf : False exception: {}\r\n", TypeName(type), cause.what()));
}

}  // namespace CBinaryConverter
