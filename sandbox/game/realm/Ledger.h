#pragma once

#include <optional>
#include <string>
#include <vector>

#include "messages/Enums.h"
#include "sandbox/game/store/Database.h"

namespace sandbox {

/// A reward booked to a player, such as for a place in a round, until they claim it.
struct Owed {
    int64_t id = 0;
    int64_t pid = 0;
    /// What it is for, as the rule that booked it names it, such as "masters 12".
    std::string reason;
    EItemType type{};
    int32_t key = 0;
    int32_t amount = 0;

    bool operator==(const Owed&) const = default;
};

/// The rewards that players are owed, each claimed once. Kept in the realm's database, so a booking or a claim is
/// undone with a refused request.
class Ledger {
public:
    explicit Ledger(Database& database);

    /// Gives the new entry's id. A reason may be booked to a player only once, so that a settlement that runs again
    /// books nothing twice; then the id is that of the first booking.
    int64_t Owe(int64_t pid, const std::string& reason, EItemType type, int32_t key, int32_t amount);
    /// The player's unclaimed rewards, oldest first.
    std::vector<Owed> Unclaimed(int64_t pid) const;
    /// Those that were claimed, oldest first.
    std::vector<Owed> Claimed(int64_t pid) const;
    /// Marks the reward claimed and gives it; empty when it is not the player's or was claimed before.
    std::optional<Owed> Claim(int64_t pid, int64_t id);

private:
    std::vector<Owed> Select(int64_t pid, bool claimed) const;

    Database& m_database;
};

}  // namespace sandbox
