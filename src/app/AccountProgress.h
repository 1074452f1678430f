#pragma once

#include "refdata/PlayerProgress.h"

/// Answers the table queries from the account and the tackle store, so that maps, fish and prices follow the player.
class AccountProgress final : public PlayerProgress {
public:
    bool IsMapCheck(uint8_t mapID) const override;
    int MaxUnLockMap() const override;
    bool HasLure(int fishID) const override;
    int64_t Coin() const override;
    int64_t Goldbar() const override;
};
