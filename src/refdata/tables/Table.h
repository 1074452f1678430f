/*
 * Builds each load as a generation of its own, the rows first and then a map of pointers into
 * them, and makes it current only once every key is in. An empty load or a repeated unique key
 * returns false and leaves the current generation in use. Older generations hang behind the
 * current one through `previous`, which keeps their rows alive.
 */
#pragma once

#include <memory>
#include <vector>

#include "refdata/tables/RowList.h"
#include "refdata/tables/TableMap.h"
#include "refdata/tables/TableSchema.h"

/// The storage of one table. What it has handed out outlives a replacement, as it keeps every generation.
template <class Row, class Key, TableShape kShape>
class Table {
    static constexpr bool kIsGroup = kShape == TableShape::Group;

public:
    using Map = TableMap<Key, std::conditional_t<kIsGroup, RowList<Row>, const Row*>>;

    template <class Column>
    bool Regist(std::vector<Row> rows, Column Row::*keyColumn) {
        if (rows.empty()) return false;
        auto next = std::make_unique<Generation>();
        // The rows must lie in their final place before the map takes their addresses.
        next->rows = std::move(rows);
        if constexpr (!kIsGroup) next->map.reserve(next->rows.size());
        for (const Row& row : next->rows) {
            if constexpr (kIsGroup) {
                next->map[row.*keyColumn].push_back(&row);
            } else if (!next->map.try_emplace(row.*keyColumn, &row).second) {
                return false;
            }
        }
        next->previous = std::move(m_current);
        m_current = std::move(next);
        return true;
    }

    auto* Find(const Key& key) {
        auto* entry = m_current->map.Find(key);
        if constexpr (kIsGroup) {
            return entry;
        } else {
            return entry ? *entry : nullptr;
        }
    }

    const Map& All() const { return m_current->map; }

private:
    struct Generation {
        std::vector<Row> rows;
        Map map;
        std::unique_ptr<Generation> previous;
    };

    // Starts as an empty generation, so that a lookup before the first load finds nothing instead
    // of following null.
    std::unique_ptr<Generation> m_current = std::make_unique<Generation>();
};
