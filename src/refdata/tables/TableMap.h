#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

/// A table's map from key to row, or to list of rows, in file order. Its entries lie in one array and its index in
/// another, where a map of nodes would make two allocations an entry and free them one by one. Values move while
/// entries are added, which only the building of a table does.
template <class Key, class Value>
class TableMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::const_iterator;
    using const_iterator = iterator;

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return Find(key) != nullptr; }

    /// Makes room for `count` entries in all, so that filling the map builds its index only once.
    void reserve(size_t count) {
        m_entries.reserve(count);
        if (count * 2 > m_slots.size()) Rebuild(count * 2);
    }

    /// The value of `key`, or null.
    Value* Find(const Key& key) {
        if (m_slots.empty()) return nullptr;
        for (size_t slot = Home(key);; slot = Next(slot)) {
            if (m_slots[slot] == kEmpty) return nullptr;
            value_type& entry = m_entries[m_slots[slot] - 1];
            if (entry.first == key) return &entry.second;
        }
    }
    const Value* Find(const Key& key) const { return const_cast<TableMap*>(this)->Find(key); }

    /// Adds an entry unless the key is there; gives the key's value and whether it is new.
    template <class... Args>
    std::pair<Value*, bool> try_emplace(const Key& key, Args&&... args) {
        if ((m_entries.size() + 1) * 2 > m_slots.size()) Rebuild(m_slots.size() * 2 + 1);
        size_t slot = Home(key);
        for (; m_slots[slot] != kEmpty; slot = Next(slot)) {
            value_type& entry = m_entries[m_slots[slot] - 1];
            if (entry.first == key) return {&entry.second, false};
        }
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        m_slots[slot] = static_cast<uint32_t>(m_entries.size());
        return {&m_entries.back().second, true};
    }
    Value& operator[](const Key& key) { return *try_emplace(key).first; }

private:
    static constexpr uint32_t kEmpty = 0;

    /// A prime number of slots spreads keys that are a power of two apart, and keeps keys that follow one another, as
    /// ids do, in slots that follow one another, which the building of a large table finds in its cache.
    static constexpr size_t kSizes[] = {17,       37,       67,        131,       257,       521,        1031,
                                        2053,     4099,     8209,      16411,     32771,     65537,      131101,
                                        262147,   524309,   1048583,   2097169,   4194319,   8388617,    16777259,
                                        33554467, 67108879, 134217757, 268435459, 536870923, 1073741827, 2147483659};

    size_t Home(const Key& key) const { return static_cast<size_t>(std::hash<Key>()(key)) % m_slots.size(); }
    size_t Next(size_t slot) const { return slot + 1 == m_slots.size() ? 0 : slot + 1; }

    /// An index of at least `least` slots with every entry in it.
    void Rebuild(size_t least) {
        m_slots.assign(*std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, least), kEmpty);
        for (size_t index = 0; index < m_entries.size(); ++index) {
            size_t slot = Home(m_entries[index].first);
            while (m_slots[slot] != kEmpty) slot = Next(slot);
            m_slots[slot] = static_cast<uint32_t>(index + 1);
        }
    }

    std::vector<value_type> m_entries;
    /// Each slot holds the number of an entry, counted from 1, or `kEmpty`. At most half of them are full.
    std::vector<uint32_t> m_slots;
};
