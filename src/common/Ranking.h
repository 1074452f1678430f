#pragma once

#include <memory>

#include "messages/Fwd.h"

/// A ranking as the server last reported it.
template <class Record>
struct Ranking {
    /// The first entry of that rank, or null.
    std::shared_ptr<Record> Find(int rank) const {
        for (const auto& entry : list) {
            if (entry && entry->Rank == rank) return entry;
        }
        return nullptr;
    }

    RecordList<Record> list;
    /// The player's own entry, or null.
    std::shared_ptr<Record> mine;
};
