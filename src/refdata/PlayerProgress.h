#pragma once

#include <cstdint>

/// What the queries of `DataManager` need to know of the player. Without this service the player owns nothing.
class PlayerProgress {
public:
    virtual ~PlayerProgress() = default;

    /// Whether the map is in the player's list, locked or not.
    virtual bool IsMapCheck(uint8_t mapID) const = 0;
    virtual int MaxUnLockMap() const = 0;
    virtual bool HasLure(int fishID) const = 0;
    virtual int64_t Coin() const = 0;
    virtual int64_t Goldbar() const = 0;
};
