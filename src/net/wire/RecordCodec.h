#pragma once

// The encoding of records, as templates over their field lists. docs/protocol.md tells the rules.

#include <array>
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
#include "net/wire/CBinaryConverter.h"
#include "net/wire/RecordList.h"
#include "net/wire/WireReader.h"
#include "net/wire/WireTypes.h"
#include "net/wire/WireWriter.h"

namespace CBinaryConverter {

/// For each type that can travel: `Write(WireWriter&, uint8_t* out, const T&)`, giving the end of what it wrote, and
/// `Read(WireReader&, T&)` into a fresh value, which charges what it allocates to the reader's budget first. A type
/// whose values all take the same bytes (`WireSize<T>::fixed`) writes with `Write(uint8_t* out, const T&)` into room
/// that its holder asked for, with the rest of a run of such fields.
///
/// Encoding walks a record once, asking for room before each run of fixed-size fields, each text and each list's
/// count: a walk that measured the record first, to write it into room of exactly its size, made two.
template <class T>
struct Codec;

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

[[noreturn]] void FailCount();
/// A count as it travels, which must fit 32 bits; checked before any room is asked for it.
inline int32_t CountOf(size_t count) {
    if (count > INT32_MAX) [[unlikely]]
        FailCount();
    return static_cast<int32_t>(count);
}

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

template <class T>
uint8_t* Write(WireWriter& to, uint8_t* out, const T& value) {
    if constexpr (WireSize<T>::fixed > 0) {
        return Codec<T>::Write(to.Room(out, WireSize<T>::fixed), value);
    } else {
        return Codec<T>::Write(to, out, value);
    }
}
template <class T>
void Read(WireReader& reader, T& value) {
    Codec<T>::Read(reader, value);
}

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
    static uint8_t* Write(uint8_t* out, T value) { return WriteRaw(out, value); }
    static void Read(WireReader& reader, T& value) { value = reader.Read<T>(); }
};

template <>
struct Codec<bool> {
    static uint8_t* Write(uint8_t* out, bool value) { return WriteRaw<uint8_t>(out, value); }
    static void Read(WireReader& reader, bool& value) { value = reader.Read<uint8_t>() != 0; }
};

template <>
struct Codec<char16_t> {
    static uint8_t* Write(WireWriter& to, uint8_t* out, char16_t value);
    static void Read(WireReader& reader, char16_t& value);
};

template <>
struct Codec<DateTime> {
    static uint8_t* Write(uint8_t* out, DateTime value) { return WriteRaw(out, value.Ticks()); }
    static void Read(WireReader& reader, DateTime& value);
};

/// A count and then the bytes.
inline uint8_t* WriteCounted(WireWriter& to, uint8_t* out, ByteView bytes) {
    const int32_t count = CountOf(bytes.size());
    return WriteBytes(WriteRaw(to.Room(out, sizeof count + bytes.size()), count), bytes);
}

template <>
struct Codec<std::string> {
    static uint8_t* Write(WireWriter& to, uint8_t* out, const std::string& value) {
        return WriteCounted(to, out, AsBytes(value));
    }
    static void Read(WireReader& reader, std::string& value);
};

template <>
struct Codec<ByteArray> {
    static uint8_t* Write(WireWriter& to, uint8_t* out, const ByteArray& value) { return WriteCounted(to, out, value); }
    static void Read(WireReader& reader, ByteArray& value);
};

/// A record's fields. Its presence flag belongs to whatever holds it.
template <Described Record>
struct Codec<Record> {
    using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;
    template <class Field>
    using TypeOf = std::remove_cvref_t<decltype(std::declval<Record&>().*Field::pointer)>;

    /// For each field that begins a run of fixed-size fields, the bytes of the run; 0 for every other.
    static constexpr auto kRuns = [] {
        constexpr size_t count = boost::mp11::mp_size<Fields>::value;
        std::array<size_t, count> sizes{};
        size_t index = 0;
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { sizes[index++] = WireSize<TypeOf<decltype(field)>>::fixed; });
        std::array<size_t, count> runs{};
        for (size_t field = count; field-- > 0;) {
            const size_t rest = field + 1 < count && sizes[field] > 0 ? runs[field + 1] : 0;
            runs[field] = sizes[field] > 0 ? sizes[field] + rest : 0;
        }
        for (size_t field = count; field-- > 1;) {
            if (sizes[field - 1] > 0) runs[field] = 0;
        }
        return runs;
    }();

    /// The bytes of the run that the record begins with, for which its holder may ask together with its own.
    static constexpr size_t kLead = kRuns.empty() ? 0 : kRuns.front();

    /// `isLeadThere` where the room of the first run was asked for already.
    template <bool isLeadThere = false>
    static uint8_t* Write(WireWriter& to, uint8_t* out, const Record& record) {
        boost::mp11::mp_for_each<boost::mp11::mp_iota<boost::mp11::mp_size<Fields>>>([&](auto index) {
            using Field = boost::mp11::mp_at<Fields, decltype(index)>;
            using Value = TypeOf<Field>;
            if constexpr (WireSize<Value>::fixed > 0) {
                if constexpr (kRuns[index] > 0 && !(isLeadThere && index == 0)) out = to.Room(out, kRuns[index]);
                out = Codec<Value>::Write(out, record.*Field::pointer);
            } else {
                out = Codec<Value>::Write(to, out, record.*Field::pointer);
            }
        });
        return out;
    }
    /// Into room for the whole record, which only one of a fixed size knows.
    static uint8_t* Write(uint8_t* out, const Record& record) {
        static_assert(WireSize<Record>::fixed > 0);
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { out = Codec<TypeOf<decltype(field)>>::Write(out, record.*field.pointer); });
        return out;
    }
    static void Read(WireReader& reader, Record& record) {
        boost::mp11::mp_for_each<Fields>([&](auto field) { CBinaryConverter::Read(reader, record.*field.pointer); });
    }
};

struct NullableWriter {
    template <class Holder>
    static uint8_t* Write(WireWriter& to, uint8_t* out, const Holder& value) {
        using Value = std::remove_cvref_t<decltype(*value)>;
        if (!value) return WritePresence(to.Room(out, 1), false);
        if constexpr (WireSize<Value>::fixed > 0) {
            return Codec<Value>::Write(WritePresence(to.Room(out, 1 + WireSize<Value>::fixed), true), *value);
        } else if constexpr (Described<Value>) {
            out = WritePresence(to.Room(out, 1 + Codec<Value>::kLead), true);
            return Codec<Value>::template Write<true>(to, out, *value);
        } else {
            return Codec<Value>::Write(to, WritePresence(to.Room(out, 1), true), *value);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> : NullableWriter {
    static void Read(WireReader& reader, std::optional<T>& value) {
        if (ReadPresence(reader)) CBinaryConverter::Read(reader, value.emplace());
    }
};

struct ListWriter {
    template <class List>
    static uint8_t* Write(WireWriter& to, uint8_t* out, const List& list) {
        using Element = typename List::value_type;
        if constexpr (WireSize<Element>::fixed > 0) {
            const int32_t count = CountOf(list.size());
            out = WriteRaw(to.Room(out, sizeof count + list.size() * WireSize<Element>::fixed), count);
            for (const Element& element : list) out = Codec<Element>::Write(out, element);
        } else {
            out = WriteRaw(to.Room(out, sizeof(int32_t)), CountOf(list.size()));
            for (const Element& element : list) out = Codec<Element>::Write(to, out, element);
        }
        return out;
    }
};

template <class T>
struct Codec<std::vector<T>> : ListWriter {
    static void Read(WireReader& reader, std::vector<T>& list) {
        const size_t count = ReadCount<T>(reader);
        if (count > 0) reader.Budget().Charge(count * sizeof(T));
        list.resize(count);
        for (T& element : list) CBinaryConverter::Read(reader, element);
    }
};

/// What `std::make_shared` puts before what it makes: the counts of the owners and the table of their calls.
constexpr size_t kSharedHead = 32;

/// Hands out records of one type from shared blocks. Each block is as large as the remaining bytes can fill with
/// present records, and no larger than `most`: an absent record costs nothing of it. Where the budget cannot afford
/// such a block, it holds just the next record.
template <class Record>
class RecordSlab {
public:
    std::shared_ptr<Record> Next(const WireReader& reader, size_t most) {
        if (m_used == m_size) {
            const size_t present = reader.GetRemainSize() / (1 + WireSize<Record>::least);
            m_size = std::max<size_t>(std::min(most, present), 1);
            if (!reader.Budget().Affords(BlockBytes(m_size))) m_size = 1;
            reader.Budget().Charge(BlockBytes(m_size));
            m_block = std::make_shared<Record[]>(m_size);
            m_used = 0;
        }
        return std::shared_ptr<Record>(m_block, &m_block[m_used++]);
    }

private:
    static size_t BlockBytes(size_t records) { return kSharedHead + records * sizeof(Record); }

    std::shared_ptr<Record[]> m_block;
    size_t m_size = 0;
    size_t m_used = 0;
};

/// Hands out room for the element arrays of lists from shared blocks, each as large as `most` elements or as many as
/// the remaining bytes can hold, or only as the list needs where the budget cannot afford that. A block is closed once
/// decoding is done with it.
template <class Element>
class ListSlab {
public:
    ListSlab() = default;
    ListSlab(const ListSlab&) = delete;
    ListSlab& operator=(const ListSlab&) = delete;
    ~ListSlab() { Close(); }

    RecordAllocator<Element> For(size_t count, const WireReader& reader, size_t most) {
        if (!m_block || !m_block->HasRoom(count * sizeof(Element), alignof(Element))) {
            Close();
            size_t elements = std::max(std::min(most, reader.GetRemainSize()), count);
            if (!reader.Budget().Affords(BlockBytes(elements))) elements = count;
            reader.Budget().Charge(BlockBytes(elements));
            m_block = ListBlock::Make(elements * sizeof(Element));
        }
        return RecordAllocator<Element>(m_block);
    }

private:
    static size_t BlockBytes(size_t elements) { return sizeof(ListBlock) + elements * sizeof(Element); }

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
    void Read(WireReader& reader, T& value, size_t) { CBinaryConverter::Read(reader, value); }
};

/// The readers of the fields of a record.
template <class Record>
struct RecordReader {
    using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;
    template <class Field>
    using ReaderOf = FieldReader<std::remove_cvref_t<decltype(std::declval<Record&>().*Field::pointer)>>;
    using Readers = boost::mp11::mp_rename<boost::mp11::mp_transform<ReaderOf, Fields>, std::tuple>;

    Readers readers;

    void Read(WireReader& reader, Record& record, size_t rest) {
        boost::mp11::mp_for_each<boost::mp11::mp_iota<boost::mp11::mp_size<Fields>>>([&](auto field) {
            std::get<field>(readers).Read(reader, record.*boost::mp11::mp_at<Fields, decltype(field)>::pointer, rest);
        });
    }
};

template <Described Record>
struct FieldReader<std::shared_ptr<Record>> {
    RecordSlab<Record> slab;
    RecordReader<Record> fields;

    void Read(WireReader& reader, std::shared_ptr<Record>& value, size_t rest) {
        if (ReadPresence(reader)) fields.Read(reader, *(value = slab.Next(reader, rest)), rest);
    }
};

template <Described Record>
struct FieldReader<RecordList<Record>> {
    ListSlab<std::shared_ptr<Record>> arrays;
    FieldReader<std::shared_ptr<Record>> elements;

    void Read(WireReader& reader, RecordList<Record>& list, size_t rest) {
        const size_t count = ReadCount<std::shared_ptr<Record>>(reader);
        if (count == 0) return list.clear();
        const size_t later = count * (rest - 1);
        list = RecordList<Record>(count, arrays.For(count, reader, count + later));
        for (size_t index = 0; index < count; ++index) elements.Read(reader, list[index], count - index + later);
    }
};

template <class Record>
struct Codec<std::shared_ptr<Record>> : NullableWriter {
    static void Read(WireReader& reader, std::shared_ptr<Record>& value) {
        if constexpr (Described<Record>) {
            FieldReader<std::shared_ptr<Record>>().Read(reader, value, 1);
        } else if (ReadPresence(reader)) {
            reader.Budget().Charge(kSharedHead + sizeof(Record));
            CBinaryConverter::Read(reader, *(value = std::make_shared<Record>()));
        }
    }
};

template <class Record>
struct Codec<RecordList<Record>> : ListWriter {
    static void Read(WireReader& reader, RecordList<Record>& list) {
        if constexpr (Described<Record>) {
            FieldReader<RecordList<Record>>().Read(reader, list, 1);
        } else {
            const size_t count = ReadCount<std::shared_ptr<Record>>(reader);
            if (count > 0) reader.Budget().Charge(count * sizeof(std::shared_ptr<Record>));
            list.resize(count);
            for (auto& element : list) CBinaryConverter::Read(reader, element);
        }
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static uint8_t* Write(WireWriter& to, uint8_t* out, const OrderedMap<Key, Value>& map) {
        out = WriteRaw(to.Room(out, sizeof(int32_t)), CountOf(map.size()));
        for (const auto& [key, value] : map) {
            out = CBinaryConverter::Write(to, CBinaryConverter::Write(to, out, key), value);
        }
        return out;
    }
    static void Read(WireReader& reader, OrderedMap<Key, Value>& map) {
        const size_t leastEntry = WireSize<Key>::least + WireSize<Value>::least;
        for (size_t count = CheckedCount(reader.Read<int32_t>(), reader, leastEntry); count > 0; --count) {
            Key key{};
            CBinaryConverter::Read(reader, key);
            ChargeEntry(reader.Budget(), key);
            const auto [entry, isNew] = map.try_emplace(key);
            if (!isNew) throw NetError("a map has the same key twice");
            CBinaryConverter::Read(reader, entry->second);
        }
    }

private:
    /// An entry is a node of the list in order and one of the index, which has a few slots of its table for each
    /// entry while it grows; each node holds a copy of the key.
    static void ChargeEntry(DecodingBudget& budget, const Key& key) {
        constexpr size_t kIndexSlots = 3;
        budget.Charge(2 * sizeof(void*) + sizeof(std::pair<const Key, Value>));
        budget.Charge(2 * sizeof(void*) + sizeof(std::pair<const Key, typename OrderedMap<Key, Value>::iterator>));
        budget.Charge(kIndexSlots * sizeof(void*));
        if constexpr (std::is_same_v<Key, std::string>) {
            if (key.size() > std::string().capacity()) {
                budget.Charge(key.size() + 1);
                budget.Charge(key.size() + 1);
            }
        }
    }
};

[[noreturn]] void FailToSerialize(const std::type_info& type, EProtocolID id, const NetError& cause);
[[noreturn]] void FailToDeserialize(const std::type_info& type, const NetError& cause);

template <class Record>
Bytes Serialize(const Record& record) {
    try {
        WireWriter to;
        return to.Finish(Codec<Record>::Write(to, WritePresence(to.Room(to.Begin(), 1), true), record));
    } catch (const NetError& cause) {
        FailToSerialize(typeid(Record), Record::Protocol.id, cause);
    }
}

template <class Record>
std::optional<Record> Deserialize(ByteView bytes, DecodingBudget& budget) {
    try {
        WireReader reader(bytes, budget);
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
    template std::optional<Record> CBinaryConverter::Deserialize(ByteView, DecodingBudget&);
