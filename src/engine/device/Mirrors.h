#pragma once

#include <unordered_map>

#include "base/Tracked.h"

/// A device's copies of the game's objects: each is made on first use, and dropped once its original is gone.
template <class Original, class Mirror>
class Mirrors {
public:
    Mirror& Of(const Original& original) {
        // A new object may have been given the address of a dead one.
        const auto found = m_entries.find(&original);
        if (found != m_entries.end() && !found->second.lifetime.IsAlive()) m_entries.erase(found);
        return m_entries.try_emplace(&original, original.GetLifetime()).first->second.mirror;
    }

    void DropOrphans() {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second.lifetime.IsAlive(); });
    }

    /// Calls `visit(original, mirror)` for every original that lives.
    template <class Visit>
    void ForEach(const Visit& visit) {
        for (auto& [original, entry] : m_entries) {
            if (entry.lifetime.IsAlive()) visit(*original, entry.mirror);
        }
    }

private:
    struct Entry {
        explicit Entry(Lifetime original) : lifetime(std::move(original)) {}

        Lifetime lifetime;
        Mirror mirror;
    };

    std::unordered_map<const Original*, Entry> m_entries;
};
