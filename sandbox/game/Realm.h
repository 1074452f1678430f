#pragma once

#include <memory>
#include <set>

#include "base/Random.h"
#include "base/time/Clock.h"
#include "refdata/tables/CReferenceManager.h"
#include "sandbox/Scenarios.h"
#include "sandbox/game/realm/Battles.h"
#include "sandbox/game/realm/Calendar.h"
#include "sandbox/game/realm/Ledger.h"
#include "sandbox/game/realm/Packs.h"
#include "sandbox/game/realm/Rankings.h"
#include "sandbox/game/realm/Rooms.h"
#include "sandbox/game/realm/Seasons.h"
#include "sandbox/game/store/AccountStore.h"

namespace sandbox {

/// Thrown by a rule to refuse the request with this code. Nothing that the request did is kept.
struct Refusal {
    EErrorCode code;
};

inline void Require(bool condition, EErrorCode otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// What `pointer` points at, such as a table's row; refuses when it is null.
template <class T>
T& Found(T* pointer, EErrorCode otherwise = EErrorCode::INVALID) {
    Require(pointer != nullptr, otherwise);
    return *pointer;
}

/// What the rules of all players share: the accounts and the services beside them, all in one database.
struct Realm {
    /// A number of the common configuration table; 0 when it is absent.
    int Config(const std::string& key) const;
    /// The same of the licence and of the shop configuration.
    int LicenceConfig(const std::string& key) const;
    int ShopConfig(const std::string& key) const;
    int RushConfig(const std::string& key) const;
    int MastersConfig(const std::string& key) const;

    const CReferenceManager& tables;
    const Scenarios& scenarios;
    const Clock& clock;
    Database database;
    uint64_t seed = 0;

    Random random{seed};
    AccountStore accounts{database};
    Calendar calendar{clock};
    Rankings rankings{database, calendar, clock, seed};
    Ledger ledger{database};
    PackTimers packs{tables, clock};
    Seasons seasons{tables, calendar};
    /// Last no longer than the sandbox, as the sessions in them do.
    Rooms rooms;
    Battles battles;
    /// The players whose first quest claim a scenario has refused.
    std::set<int64_t> staleQuestClaims;
    /// How far the quests' days run ahead of the clock, so that a scenario can end the day soon after a login.
    TimeSpan questDayShift;
    /// The logins at every desk so far, so that the latest of a player's sessions can be told apart.
    uint64_t logins = 0;
};

}  // namespace sandbox
