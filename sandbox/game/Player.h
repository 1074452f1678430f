#pragma once

#include <optional>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// An account while one request works on it, with the rules that several features need. They throw `Refusal`.
struct Player {
    /// A new account with the first map's gear.
    static Player Create(Realm& realm);
    /// Adds what a player owns after some days: consent, levels, lures on two maps, boosters and money.
    void MakeVeteran();

    void Grant(EItemType type, int32_t key, int32_t amount);
    void Pay(ECostType currency, int64_t price);
    void AddExperience(int32_t amount);
    /// Also opens the maps of that level.
    void SetLevel(int32_t level);

    Lure& OwnedLure(int32_t fish);
    /// Null beyond the lure's last level.
    const CRefLureLevel* FindLureLevel(const CRefFish& fish, int level) const;
    bool IsUnlocked(const CRefBoosterItem& booster) const { return account.standing.level >= booster.UnlockLevel; }

    Realm& realm;
    Account account;
    /// Lasts no longer than the session.
    std::optional<Cast> cast;

private:
    void OpenMap(uint8_t map);
    void GrantLure(const CRefFish& fish, int32_t cards);
    void GrantRods(const CRefEquip& rod, int32_t count);
};

/// The lure for any fish of its map, which is no fish itself.
inline bool IsMapLure(const CRefFish& fish) { return static_cast<ELureType>(fish.LureType) == ELureType::IN_MAP_FISH; }

}  // namespace sandbox
