#pragma once

// The encoding of records, as templates over their field lists. docs/protocol.md tells the rules.

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "net/NetError.h"
#include "net/ProtocolData.h"
#include "net/wire/ByteStream.h"
#include "net/wire/CBinaryConverter.h"
#include "net/wire/WireTypes.h"

namespace CBinaryConverter {

/// `Write(ByteWriter&, const T&)`, and `Read(ByteReader&, T&)` into a fresh value, for each type that can travel.
template <class T>
struct Codec;

template <class T>
void Write(ByteWriter& writer, const T& value) {
    Codec<T>::Write(writer, value);
}
template <class T>
void Read(ByteReader& reader, T& value) {
    Codec<T>::Read(reader, value);
}

inline void WritePresence(ByteWriter& writer, bool present) { writer.Write<uint8_t>(present ? 0 : 1); }
inline bool ReadPresence(ByteReader& reader) { return reader.Read<uint8_t>(1) == 0; }

inline void WriteCount(ByteWriter& writer, size_t count) {
    if (count > INT32_MAX) throw NetError("a count does not fit 32 bits");
    writer.Write(static_cast<int32_t>(count));
}

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Decimal>;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

/// The fewest bytes that a value of the type takes on the wire: an absent record its presence byte, a list its count.
template <class T>
struct LeastSize {
    static constexpr size_t value = sizeof(int32_t);
};
template <PlainValue T>
struct LeastSize<T> {
    static constexpr size_t value = sizeof(T);
};
template <>
struct LeastSize<bool> {
    static constexpr size_t value = 1;
};
template <>
struct LeastSize<char16_t> {
    static constexpr size_t value = 1;
};
template <>
struct LeastSize<DateTime> {
    static constexpr size_t value = sizeof(int64_t);
};
template <class T>
struct LeastSize<std::optional<T>> {
    static constexpr size_t value = 1;
};
template <class T>
struct LeastSize<std::shared_ptr<T>> {
    static constexpr size_t value = 1;
};
template <Described Record>
struct LeastSize<Record> {
    static constexpr size_t value = [] {
        size_t sum = 0;
        boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
            [&](auto field) { sum += LeastSize<std::remove_cvref_t<decltype(Record{}.*field.pointer)>>::value; });
        return sum;
    }();
};

/// A count of elements that the remaining bytes cannot hold, even at each element's least size, is a lie that must
/// not be allocated for.
inline size_t CheckedCount(int32_t count, const ByteReader& reader, size_t leastSize = 1) {
    const auto size = static_cast<size_t>(std::max(count, 0));
    if (size > reader.GetRemainSize() / std::max<size_t>(leastSize, 1)) {
        throw NetError("a count is larger than the remaining bytes can hold");
    }
    return size;
}
template <class Element>
size_t ReadCount(ByteReader& reader) {
    return CheckedCount(reader.Read<int32_t>(), reader, LeastSize<Element>::value);
}

template <PlainValue T>
struct Codec<T> {
    static void Write(ByteWriter& writer, T value) { writer.Write(value); }
    static void Read(ByteReader& reader, T& value) { value = reader.Read<T>(); }
};

template <>
struct Codec<bool> {
    static void Write(ByteWriter& writer, bool value) { writer.Write<uint8_t>(value); }
    static void Read(ByteReader& reader, bool& value) { value = reader.Read<uint8_t>() != 0; }
};

template <>
struct Codec<char16_t> {
    static void Write(ByteWriter& writer, char16_t value);
    static void Read(ByteReader& reader, char16_t& value);
};

template <>
struct Codec<DateTime> {
    static void Write(ByteWriter& writer, DateTime value) { writer.Write(value.Ticks()); }
    static void Read(ByteReader& reader, DateTime& value);
};

template <>
struct Codec<std::string> {
    static void Write(ByteWriter& writer, const std::string& value);
    static void Read(ByteReader& reader, std::string& value);
};

template <>
struct Codec<ByteArray> {
    static void Write(ByteWriter& writer, const ByteArray& value);
    static void Read(ByteReader& reader, ByteArray& value);
};

/// A record's fields. Its presence flag belongs to whatever holds it.
template <Described Record>
struct Codec<Record> {
    using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;

    static void Write(ByteWriter& writer, const Record& record) {
        boost::mp11::mp_for_each<Fields>([&](auto field) { CBinaryConverter::Write(writer, record.*field.pointer); });
    }
    static void Read(ByteReader& reader, Record& record) {
        boost::mp11::mp_for_each<Fields>([&](auto field) { CBinaryConverter::Read(reader, record.*field.pointer); });
    }
};

struct NullableWriter {
    template <class Holder>
    static void Write(ByteWriter& writer, const Holder& value) {
        WritePresence(writer, static_cast<bool>(value));
        if (value) CBinaryConverter::Write(writer, *value);
    }
};

template <class T>
struct Codec<std::optional<T>> : NullableWriter {
    static void Read(ByteReader& reader, std::optional<T>& value) {
        if (ReadPresence(reader)) CBinaryConverter::Read(reader, value.emplace());
    }
};

template <class Record>
struct Codec<std::shared_ptr<Record>> : NullableWriter {
    static void Read(ByteReader& reader, std::shared_ptr<Record>& value) {
        if (ReadPresence(reader)) CBinaryConverter::Read(reader, *(value = std::make_shared<Record>()));
    }
};

struct ListWriter {
    template <class List>
    static void Write(ByteWriter& writer, const List& list) {
        WriteCount(writer, list.size());
        for (const auto& element : list) CBinaryConverter::Write(writer, element);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListWriter {
    static void Read(ByteReader& reader, std::vector<T>& list) {
        list.resize(ReadCount<T>(reader));
        for (T& element : list) CBinaryConverter::Read(reader, element);
    }
};

/// Allocation is most of the time that decoding takes, so the records of one list share one block. It is as large as
/// the remaining bytes can fill with present records: an absent one costs only its place in the list.
template <class Record>
struct Codec<std::vector<std::shared_ptr<Record>>> : ListWriter {
    static void Read(ByteReader& reader, std::vector<std::shared_ptr<Record>>& list) {
        list.resize(ReadCount<std::shared_ptr<Record>>(reader));
        if (list.empty()) return;
        const size_t present = reader.GetRemainSize() / (1 + LeastSize<Record>::value);
        const size_t blockSize = std::min(list.size(), std::max<size_t>(present, 1));
        const auto block = std::make_shared<Record[]>(blockSize);
        size_t used = 0;
        for (std::shared_ptr<Record>& element : list) {
            if (!ReadPresence(reader)) continue;
            // Only a record cut short by the end of the bytes can overrun the block, and after it all are absent.
            if (used == blockSize) {
                CBinaryConverter::Read(reader, *(element = std::make_shared<Record>()));
                continue;
            }
            CBinaryConverter::Read(reader, block[used]);
            element = std::shared_ptr<Record>(block, &block[used++]);
        }
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Write(ByteWriter& writer, const OrderedMap<Key, Value>& map) {
        WriteCount(writer, map.size());
        for (const auto& [key, value] : map) {
            CBinaryConverter::Write(writer, key);
            CBinaryConverter::Write(writer, value);
        }
    }
    static void Read(ByteReader& reader, OrderedMap<Key, Value>& map) {
        const size_t leastEntry = LeastSize<Key>::value + LeastSize<Value>::value;
        for (size_t count = CheckedCount(reader.Read<int32_t>(), reader, leastEntry); count > 0; --count) {
            Key key{};
            CBinaryConverter::Read(reader, key);
            const auto [entry, isNew] = map.try_emplace(key);
            if (!isNew) throw NetError("a map has the same key twice");
            CBinaryConverter::Read(reader, entry->second);
        }
    }
};

[[noreturn]] void FailToSerialize(const std::type_info& type, EProtocolID id, const NetError& cause);
[[noreturn]] void FailToDeserialize(const std::type_info& type, const NetError& cause);

template <class Record>
Bytes Serialize(const Record& record) {
    try {
        ByteWriter writer;
        WritePresence(writer, true);
        Write(writer, record);
        return std::move(writer).Finish();
    } catch (const NetError& cause) {
        FailToSerialize(typeid(Record), Record::Protocol.id, cause);
    }
}

template <class Record>
std::optional<Record> Deserialize(ByteView bytes) {
    try {
        ByteReader reader(bytes);
        std::optional<Record> record;
        Read(reader, record);
        return record;
    } catch (const NetError& cause) {
        FailToDeserialize(typeid(Record), cause);
    }
}

}  // namespace CBinaryConverter

#define DEFINE_RECORD_CODEC(Record)                            \
    template Bytes CBinaryConverter::Serialize(const Record&); \
    template std::optional<Record> CBinaryConverter::Deserialize(ByteView);
