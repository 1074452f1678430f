#pragma once

#include <list>
#include <unordered_map>
#include <utility>

/// A hash map that iterates in order of insertion. References stay valid until their entry is erased.
template <class Key, class Value>
class OrderedMap {
    using Entries = std::list<std::pair<const Key, Value>>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = typename Entries::value_type;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return m_index.contains(key); }
    /// Makes room for `count` entries in all, so that filling the map builds its index only once.
    void reserve(size_t count) { m_index.reserve(count); }

    /// The value of `key`, or null.
    Value* Find(const Key& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// Adds an entry unless the key is there; gives the key's entry and whether it is new.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto found = m_index.find(key); found != m_index.end()) return {found->second, false};
        const auto entry = m_entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                             std::forward_as_tuple(std::forward<Args>(args)...));
        m_index.emplace(key, entry);
        return {entry, true};
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    iterator erase(const_iterator entry) {
        m_index.erase(entry->first);
        return m_entries.erase(entry);
    }
    bool erase(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) return false;
        erase(found->second);
        return true;
    }
    void clear() {
        m_index.clear();
        m_entries.clear();
    }

    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    Entries m_entries;
    std::unordered_map<Key, iterator> m_index;
};
