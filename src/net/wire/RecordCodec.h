#pragma once

// The encoding of records, as templates over their field lists. docs/protocol.md tells the rules.

#include <cassert>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "net/NetError.h"
#include "net/ProtocolData.h"
#include "net/wire/ByteStream.h"
#include "net/wire/CBinaryConverter.h"
#include "net/wire/RecordList.h"
#include "net/wire/WireTypes.h"

namespace CBinaryConverter {

/// For each type that can travel: `Size(const T&)`, the bytes that it takes; `Write(uint8_t* out, const T&)` into room
/// that `Size` measured, giving the end of what it wrote; and `Read(ByteReader&, T&)` into a fresh value.
///
/// Encoding measures first and then writes without a check or a reallocation per field, which made it twice as quick.
template <class T>
struct Codec;

template <class T>
size_t SizeOf(const T& value) {
    return Codec<T>::Size(value);
}
template <class T>
uint8_t* Write(uint8_t* out, const T& value) {
    return Codec<T>::Write(out, value);
}
template <class T>
void Read(ByteReader& reader, T& value) {
    Codec<T>::Read(reader, value);
}

template <class Value>
uint8_t* WriteRaw(uint8_t* out, Value value) {
    std::memcpy(out, &value, sizeof value);
    return out + sizeof value;
}
inline uint8_t* WriteBytes(uint8_t* out, ByteView bytes) {
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

inline uint8_t* WritePresence(uint8_t* out, bool present) { return WriteRaw<uint8_t>(out, present ? 0 : 1); }
inline bool ReadPresence(ByteReader& reader) { return reader.Read<uint8_t>(1) == 0; }

/// The bytes of a count, which must fit 32 bits.
inline size_t CountSize(size_t count) {
    if (count > INT32_MAX) throw NetError("a count does not fit 32 bits");
    return sizeof(int32_t);
}
inline uint8_t* WriteCount(uint8_t* out, size_t count) { return WriteRaw(out, static_cast<int32_t>(count)); }

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Decimal>;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

/// What a value of the type takes on the wire: `least`, the fewest bytes (an absent record its presence byte, a list
/// or a text its count), and `fixed`, the bytes that every value takes, or 0 where they vary.
template <class T>
struct WireSize {
    static constexpr size_t least = sizeof(int32_t);
    static constexpr size_t fixed = 0;
};
template <PlainValue T>
struct WireSize<T> {
    static constexpr size_t least = sizeof(T);
    static constexpr size_t fixed = sizeof(T);
};
template <>
struct WireSize<bool> {
    static constexpr size_t least = 1;
    static constexpr size_t fixed = 1;
};
/// One to three bytes of UTF-8.
template <>
struct WireSize<char16_t> {
    static constexpr size_t least = 1;
    static constexpr size_t fixed = 0;
};
template <>
struct WireSize<DateTime> {
    static constexpr size_t least = sizeof(int64_t);
    static constexpr size_t fixed = sizeof(int64_t);
};
/// Its presence byte, and the value when present.
template <class T>
struct WireSize<std::optional<T>> {
    static constexpr size_t least = 1;
    static constexpr size_t fixed = 0;
};
template <class T>
struct WireSize<std::shared_ptr<T>> {
    static constexpr size_t least = 1;
    static constexpr size_t fixed = 0;
};
template <Described Record>
struct WireSize<Record> {
private:
    /// The sums of its fields' sizes: least, and fixed while every field has one.
    static constexpr std::pair<size_t, size_t> kSums = [] {
        size_t least = 0;
        size_t fixed = 0;
        bool isFixed = true;
        boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
            [&](auto field) {
                using Field = WireSize<std::remove_cvref_t<decltype(Record{}.*field.pointer)>>;
                least += Field::least;
                fixed += Field::fixed;
                isFixed &= Field::fixed > 0;
            });
        return std::pair{least, isFixed ? fixed : 0};
    }();

public:
    static constexpr size_t least = kSums.first;
    static constexpr size_t fixed = kSums.second;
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
    return CheckedCount(reader.Read<int32_t>(), reader, WireSize<Element>::least);
}

template <PlainValue T>
struct Codec<T> {
    static size_t Size(T) { return sizeof(T); }
    static uint8_t* Write(uint8_t* out, T value) { return WriteRaw(out, value); }
    static void Read(ByteReader& reader, T& value) { value = reader.Read<T>(); }
};

template <>
struct Codec<bool> {
    static size_t Size(bool) { return 1; }
    static uint8_t* Write(uint8_t* out, bool value) { return WriteRaw<uint8_t>(out, value); }
    static void Read(ByteReader& reader, bool& value) { value = reader.Read<uint8_t>() != 0; }
};

template <>
struct Codec<char16_t> {
    static size_t Size(char16_t value);
    static uint8_t* Write(uint8_t* out, char16_t value);
    static void Read(ByteReader& reader, char16_t& value);
};

template <>
struct Codec<DateTime> {
    static size_t Size(DateTime) { return sizeof(int64_t); }
    static uint8_t* Write(uint8_t* out, DateTime value) { return WriteRaw(out, value.Ticks()); }
    static void Read(ByteReader& reader, DateTime& value);
};

template <>
struct Codec<std::string> {
    static size_t Size(const std::string& value) { return CountSize(value.size()) + value.size(); }
    static uint8_t* Write(uint8_t* out, const std::string& value) {
        return WriteBytes(WriteCount(out, value.size()), AsBytes(value));
    }
    static void Read(ByteReader& reader, std::string& value);
};

template <>
struct Codec<ByteArray> {
    static size_t Size(const ByteArray& value) { return CountSize(value.size()) + value.size(); }
    static uint8_t* Write(uint8_t* out, const ByteArray& value) {
        return WriteBytes(WriteCount(out, value.size()), value);
    }
    static void Read(ByteReader& reader, ByteArray& value);
};

/// A record's fields. Its presence flag belongs to whatever holds it.
template <Described Record>
struct Codec<Record> {
    using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;

    static size_t Size(const Record& record) {
        if constexpr (WireSize<Record>::fixed > 0) {
            return WireSize<Record>::fixed;
        } else {
            size_t size = 0;
            boost::mp11::mp_for_each<Fields>([&](auto field) { size += SizeOf(record.*field.pointer); });
            return size;
        }
    }
    static uint8_t* Write(uint8_t* out, const Record& record) {
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { out = CBinaryConverter::Write(out, record.*field.pointer); });
        return out;
    }
    static void Read(ByteReader& reader, Record& record) {
        boost::mp11::mp_for_each<Fields>([&](auto field) { CBinaryConverter::Read(reader, record.*field.pointer); });
    }
};

struct NullableWriter {
    template <class Holder>
    static size_t Size(const Holder& value) {
        return 1 + (value ? SizeOf(*value) : 0);
    }
    template <class Holder>
    static uint8_t* Write(uint8_t* out, const Holder& value) {
        out = WritePresence(out, static_cast<bool>(value));
        return value ? CBinaryConverter::Write(out, *value) : out;
    }
};

template <class T>
struct Codec<std::optional<T>> : NullableWriter {
    static void Read(ByteReader& reader, std::optional<T>& value) {
        if (ReadPresence(reader)) CBinaryConverter::Read(reader, value.emplace());
    }
};

struct ListWriter {
    template <class List>
    static size_t Size(const List& list) {
        using Element = typename List::value_type;
        size_t size = CountSize(list.size());
        if constexpr (WireSize<Element>::fixed > 0) {
            return size + list.size() * WireSize<Element>::fixed;
        } else {
            for (const Element& element : list) size += SizeOf(element);
            return size;
        }
    }
    template <class List>
    static uint8_t* Write(uint8_t* out, const List& list) {
        out = WriteCount(out, list.size());
        for (const auto& element : list) out = CBinaryConverter::Write(out, element);
        return out;
    }
};

template <class T>
struct Codec<std::vector<T>> : ListWriter {
    static void Read(ByteReader& reader, std::vector<T>& list) {
        list.resize(ReadCount<T>(reader));
        for (T& element : list) CBinaryConverter::Read(reader, element);
    }
};

/// Hands out records of one type from shared blocks. Each block is as large as the remaining bytes can fill with
/// present records, and no larger than `most`: an absent record costs nothing of it.
template <class Record>
class RecordSlab {
public:
    std::shared_ptr<Record> Next(const ByteReader& reader, size_t most) {
        if (m_used == m_size) {
            const size_t present = reader.GetRemainSize() / (1 + WireSize<Record>::least);
            m_size = std::max<size_t>(std::min(most, present), 1);
            m_block = std::make_shared<Record[]>(m_size);
            m_used = 0;
        }
        return std::shared_ptr<Record>(m_block, &m_block[m_used++]);
    }

private:
    std::shared_ptr<Record[]> m_block;
    size_t m_size = 0;
    size_t m_used = 0;
};

/// Hands out room for the element arrays of lists from shared blocks, each as large as `most` elements or as many as
/// the remaining bytes can hold. A block is closed once decoding is done with it.
template <class Element>
class ListSlab {
public:
    ListSlab() = default;
    ListSlab(const ListSlab&) = delete;
    ListSlab& operator=(const ListSlab&) = delete;
    ~ListSlab() { Close(); }

    RecordAllocator<Element> For(size_t count, const ByteReader& reader, size_t most) {
        if (!m_block || !m_block->HasRoom(count * sizeof(Element), alignof(Element))) {
            Close();
            m_block = ListBlock::Make(std::max(std::min(most, reader.GetRemainSize()), count) * sizeof(Element));
        }
        return RecordAllocator<Element>(m_block);
    }

private:
    void Close() {
        if (!m_block) return;
        m_block->Close();
        m_block->Release();
        m_block = nullptr;
    }

    ListBlock* m_block = nullptr;
};

// Allocation is most of the time that decoding takes, so the records that one field of a record holds share blocks
// across the whole message: a reader for each field, down the tree of the record's types, hands out the room for all
// the values that pass through it. `rest` is the number of values that are still to pass through a reader, this one
// included, taking each list to be as long as the first of its field. No block holds a record or a list that points
// into it, so none outlives its last user.

template <class T>
struct FieldReader {
    void Read(ByteReader& reader, T& value, size_t) { CBinaryConverter::Read(reader, value); }
};

/// The readers of the fields of a record.
template <class Record>
struct RecordReader {
    using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;
    template <class Field>
    using ReaderOf = FieldReader<std::remove_cvref_t<decltype(std::declval<Record&>().*Field::pointer)>>;
    using Readers = boost::mp11::mp_rename<boost::mp11::mp_transform<ReaderOf, Fields>, std::tuple>;

    Readers readers;

    void Read(ByteReader& reader, Record& record, size_t rest) {
        boost::mp11::mp_for_each<boost::mp11::mp_iota<boost::mp11::mp_size<Fields>>>([&](auto field) {
            std::get<field>(readers).Read(reader, record.*boost::mp11::mp_at<Fields, decltype(field)>::pointer, rest);
        });
    }
};

template <Described Record>
struct FieldReader<std::shared_ptr<Record>> {
    RecordSlab<Record> slab;
    RecordReader<Record> fields;

    void Read(ByteReader& reader, std::shared_ptr<Record>& value, size_t rest) {
        if (ReadPresence(reader)) fields.Read(reader, *(value = slab.Next(reader, rest)), rest);
    }
};

template <Described Record>
struct FieldReader<RecordList<Record>> {
    ListSlab<std::shared_ptr<Record>> arrays;
    FieldReader<std::shared_ptr<Record>> elements;

    void Read(ByteReader& reader, RecordList<Record>& list, size_t rest) {
        const size_t count = ReadCount<std::shared_ptr<Record>>(reader);
        if (count == 0) return list.clear();
        const size_t later = count * (rest - 1);
        list = RecordList<Record>(count, arrays.For(count, reader, count + later));
        for (size_t index = 0; index < count; ++index) elements.Read(reader, list[index], count - index + later);
    }
};

template <class Record>
struct Codec<std::shared_ptr<Record>> : NullableWriter {
    static void Read(ByteReader& reader, std::shared_ptr<Record>& value) {
        if constexpr (Described<Record>) {
            FieldReader<std::shared_ptr<Record>>().Read(reader, value, 1);
        } else if (ReadPresence(reader)) {
            CBinaryConverter::Read(reader, *(value = std::make_shared<Record>()));
        }
    }
};

template <class Record>
struct Codec<RecordList<Record>> : ListWriter {
    static void Read(ByteReader& reader, RecordList<Record>& list) {
        if constexpr (Described<Record>) {
            FieldReader<RecordList<Record>>().Read(reader, list, 1);
        } else {
            list.resize(ReadCount<std::shared_ptr<Record>>(reader));
            for (auto& element : list) CBinaryConverter::Read(reader, element);
        }
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static size_t Size(const OrderedMap<Key, Value>& map) {
        size_t size = CountSize(map.size());
        for (const auto& [key, value] : map) size += SizeOf(key) + SizeOf(value);
        return size;
    }
    static uint8_t* Write(uint8_t* out, const OrderedMap<Key, Value>& map) {
        out = WriteCount(out, map.size());
        for (const auto& [key, value] : map) out = CBinaryConverter::Write(CBinaryConverter::Write(out, key), value);
        return out;
    }
    static void Read(ByteReader& reader, OrderedMap<Key, Value>& map) {
        const size_t leastEntry = WireSize<Key>::least + WireSize<Value>::least;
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
        Bytes bytes(1 + SizeOf(record));
        [[maybe_unused]] const uint8_t* end = Write(WritePresence(bytes.data(), true), record);
        assert(end == bytes.data() + bytes.size());
        return bytes;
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
