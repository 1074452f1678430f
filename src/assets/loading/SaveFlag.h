#pragma once

/// How long a bundle stays in memory. The flags of all who ask for a bundle are united.
enum class SaveFlag {
    None = 0,
    /// For the rest of the run.
    Global = 1,
    Ingame = 2,
    /// Not at all: it is only fetched into the cache.
    Caching = 4,
    /// Until `AssetManager::ClearAsset`, provided that no other flag is set.
    Rotation = 8,
};

constexpr SaveFlag operator|(SaveFlag a, SaveFlag b) { return SaveFlag{static_cast<int>(a) | static_cast<int>(b)}; }
constexpr SaveFlag& operator|=(SaveFlag& flags, SaveFlag more) { return flags = flags | more; }
constexpr SaveFlag Without(SaveFlag flags, SaveFlag removed) {
    return SaveFlag{static_cast<int>(flags) & ~static_cast<int>(removed)};
}
