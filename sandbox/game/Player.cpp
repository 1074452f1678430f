#include "sandbox/game/Player.h"

#include <algorithm>

#include "base/text/Rounding.h"

namespace sandbox {
namespace {

struct Purse {
    int32_t coins, goldBars, boosters;
};
constexpr Purse kBeginnersPurse{.coins = 300, .goldBars = 20, .boosters = 3};
constexpr Purse kVeteransPurse{.coins = 12'180, .goldBars = 100, .boosters = 6};
constexpr int32_t kMostRodsAtOnce = 100;

void GrantPurse(Player& player, const Purse& purse) {
    player.Grant(EItemType::COIN, 0, purse.coins);
    player.Grant(EItemType::GOLDBAR, 0, purse.goldBars);
    for (const auto& [id, booster] : player.realm.tables.GetRefBoosterItems()) {
        player.Grant(EItemType::BOOSTER, id, purse.boosters);
    }
}

void AddUpToLimit(int32_t& count, int32_t amount) { count = Truncate<int32_t>(static_cast<double>(count) + amount); }

}  // namespace

Player Player::Create(Realm& realm) {
    Player player{realm, realm.accounts.Create()};
    player.SetLevel(1);
    Require(!player.account.lures.empty(), EErrorCode::FAILED_TO_CREATE_ITEM);
    player.account.lures.begin()->second.inUse = true;
    GrantPurse(player, kBeginnersPurse);
    return player;
}

void Player::MakeVeteran() {
    constexpr size_t kMaps = 2;
    constexpr int32_t kCardsOfACommonLure = 36;

    account.consent.accepted = true;
    GrantPurse(*this, kVeteransPurse);
    for (const auto& [id, map] : realm.tables.GetRefMaps()) {
        if (account.licences.size() < kMaps) SetLevel(std::max(account.standing.level, map->ReqLevel));
    }
    // The legendary lures are still to be won, and the epic ones lack the cards for another level.
    for (const auto& [id, fish] : realm.tables.GetRefFishs()) {
        const auto grade = static_cast<EGrade>(fish->Grade);
        if (IsMapLure(*fish) || !account.licences.contains(fish->MapID) || grade == EGrade::LEGENDARY) continue;
        GrantLure(*fish, grade == EGrade::EPIC ? 1 : kCardsOfACommonLure / std::max<int>(fish->Grade, 1));
    }
}

void Player::Grant(EItemType type, int32_t key, int32_t amount) {
    constexpr auto kNoSuchItem = EErrorCode::FAILED_TO_CREATE_ITEM;
    Require(amount > 0, EErrorCode::INVALID);
    const CReferenceManager& tables = realm.tables;
    switch (type) {
        case EItemType::COIN: account.standing.coins += amount; return;
        case EItemType::GOLDBAR: account.standing.goldBars += amount; return;
        case EItemType::LURE: return GrantLure(Found(tables.FindRefFish(key), kNoSuchItem), amount);
        case EItemType::EQUIP:
            Require(std::in_range<uint8_t>(key), kNoSuchItem);
            return GrantRods(Found(tables.FindRefEquip(static_cast<uint8_t>(key)), kNoSuchItem), amount);
        case EItemType::BOOSTER:
            Found(tables.FindRefBoosterItem(key), kNoSuchItem);
            return AddUpToLimit(account.boosters[static_cast<uint8_t>(key)], amount);
        default: throw Refusal{kNoSuchItem};
    }
}

void Player::GrantLure(const CRefFish& fish, int32_t cards) {
    Require(account.licences.contains(fish.MapID), EErrorCode::NOT_UNLOCKED_MAP);
    Lure& lure = account.lures[fish.FishID];
    AddUpToLimit(lure.cards, cards);
    for (const auto& [id, rod] : account.rods) {
        const CRefEquip* row = realm.tables.FindRefEquip(rod.row);
        if (lure.rod == 0 && row && row->MapID == fish.MapID) lure.rod = id;
    }
}

void Player::GrantRods(const CRefEquip& rod, int32_t count) {
    Require(count <= kMostRodsAtOnce, EErrorCode::INVALID);
    int64_t id = account.rods.empty() ? 0 : account.rods.rbegin()->first;
    while (count-- > 0) account.rods[++id] = {.row = rod.ID};
}

void Player::Pay(ECostType currency, int64_t price) {
    if (currency == ECostType::NONE) return;
    Require(currency == ECostType::COIN || currency == ECostType::GOLDBAR, EErrorCode::INVALID);
    const bool inCoins = currency == ECostType::COIN;
    int64_t& balance = inCoins ? account.standing.coins : account.standing.goldBars;
    Require(balance >= price, inCoins ? EErrorCode::NOT_ENOUGH_COIN : EErrorCode::NOT_ENOUGH_GOLDBAR);
    balance -= price;
}

void Player::AddExperience(int32_t amount) {
    Standing& standing = account.standing;
    AddUpToLimit(standing.experience, amount);
    while (const CRefPlayerLevel* next = realm.tables.FindRefPlayerLevel(standing.level + 1)) {
        if (standing.experience < next->RequireExp) break;
        standing.experience -= next->RequireExp;
        SetLevel(next->Level);
    }
}

void Player::SetLevel(int32_t level) {
    account.standing.level = Found(realm.tables.FindRefPlayerLevel(level)).Level;
    for (const auto& [id, map] : realm.tables.GetRefMaps()) {
        if (level >= map->ReqLevel && !account.licences.contains(id)) OpenMap(id);
    }
}

void Player::OpenMap(uint8_t map) {
    account.licences[map] = ELicense::NORMAL;
    for (const auto& [id, rod] : realm.tables.GetRefEquips()) {
        if (rod->MapID == map) GrantRods(*rod, 1);
    }
    for (const auto& [id, fish] : realm.tables.GetRefFishs()) {
        if (fish->MapID == map && IsMapLure(*fish)) GrantLure(*fish, 0);
    }
}

Lure& Player::OwnedLure(int32_t fish) {
    Require(account.lures.contains(fish), EErrorCode::LURE_NOT_FOUND_LURE);
    return account.lures.at(fish);
}

const CRefLureLevel* Player::FindLureLevel(const CRefFish& fish, int level) const {
    for (const CRefLureLevel* row : Found(realm.tables.FindRefLureLevel(fish.LevelUpGroupID))) {
        if (row->Level == level) return row;
    }
    return nullptr;
}

}  // namespace sandbox
