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
    // Both free-pack slots hold a pack from the start.
    player.account.freePacks = {{0, 0}, {1, 0}};
    return player;
}

void Player::MakeVeteran() {
    constexpr size_t kMaps = 2;
    constexpr int32_t kCardsOfACommonLure = 36;
    constexpr int32_t kShareOfTheLevelInPercent = 40;

    account.consent.accepted = true;
    GrantPurse(*this, kVeteransPurse);
    for (const auto& [id, map] : realm.tables.GetRefMaps()) {
        if (account.licences.size() < kMaps) SetLevel(std::max(account.standing.level, map->ReqLevel));
    }
    // Some way into the level, so that every bar of experience has something to show.
    if (const CRefPlayerLevel* next = realm.tables.FindRefPlayerLevel(account.standing.level + 1))
        account.standing.experience = next->RequireExp * kShareOfTheLevelInPercent / 100;
    // The legendary lures are still to be won, and the epic ones lack the cards for another level.
    for (const auto& [id, fish] : realm.tables.GetRefFishs()) {
        const auto grade = static_cast<EGrade>(fish->Grade);
        if (IsMapLure(*fish) || !account.licences.contains(fish->MapID) || grade == EGrade::LEGENDARY) continue;
        GrantLure(*fish, grade == EGrade::EPIC ? 1 : kCardsOfACommonLure / std::max<int>(fish->Grade, 1));
    }
}

// Two maps open, the lake's licence normal and the river's premium, and the sea still locked. The lake's lure is in
// use; its rod has four add-ons below their maximum and three spare rods of its level. On the lake a lure collects
// cards, one is ready for a level and one is at the top level; on the river one is for sale, and the sea's are on a
// closed map. The curation sells cards of an owned lure for coins and of a new one for gold bars, and the balances pay
// for a premium licence, a group draw of either kind and a lure level-up.
void Player::MakeShopper() {
    constexpr int32_t kOwnedLure = 101, kNewLure = 202;
    constexpr int32_t kOwnedCards = 3, kNewCards = 1;
    account.curation[1] = {.lure = kOwnedLure, .costType = ECostType::COIN, .cards = kOwnedCards};
    account.curation[2] = {.lure = kNewLure, .costType = ECostType::GOLDBAR, .cards = kNewCards};
}

// The daily offer gives coins for nothing and sells a package for gold bars, and the starter offer runs for three more
// days.
void Player::OpenShopOffers() {
    constexpr int32_t kFreeDaily = 6001, kPaidDaily = 6002, kStarter = 7001;
    constexpr int kStarterDays = 3;
    account.dailyOffer[static_cast<uint8_t>(EDailyOfferSlot::FREE)] = {.product = kFreeDaily};
    account.dailyOffer[static_cast<uint8_t>(EDailyOfferSlot::PAID)] = {.product = kPaidDaily};
    account.starterOffer = {.product = kStarter, .ends = realm.clock.UtcNow().AddDays(kStarterDays).Ticks()};
}

void Player::MakeTackleOwner() {
    constexpr uint8_t kLake = 1, kRiver = 2;
    constexpr int32_t kCollecting = 101, kReady = 103, kTopLevel = 104, kRiverLure = 201;
    constexpr int32_t kSpareRods = 3;
    // Enough to pay for every tackle screen's main action, kept when a veteran's purse holds more already.
    constexpr int64_t kCoins = 10'000, kGoldBars = 600;

    SetLevel(Found(realm.tables.FindRefMap(kRiver)).ReqLevel);
    account.licences[kRiver] = ELicense::PREMIUM;
    FillLicenceSlots(kLake);
    FillLicenceSlots(kRiver);

    const auto inUse = std::ranges::find_if(account.lures, [](const auto& entry) { return entry.second.inUse; });
    Require(inUse != account.lures.end() && account.rods.contains(inUse->second.rod), EErrorCode::INVALID);
    Rod& rod = account.rods.at(inUse->second.rod);
    for (const uint8_t kind : {1, 3, 5, 7}) {
        const CRefAddOn& row = Found(realm.tables.FindRefAddOn(kind));
        rod.addOns.push_back({.kind = kind, .value = std::max(row.AddOnMax / 2, 1)});
    }
    GrantRods(Found(realm.tables.FindRefEquip(rod.row)), kSpareRods);

    const CRefFish& collecting = Found(realm.tables.FindRefFish(kCollecting));
    GrantLure(collecting, 1);
    GrantLure(Found(realm.tables.FindRefFish(kReady)), Found(FindLureLevel(collecting, 2)).UpgradeCardAmount);
    const CRefFish& top = Found(realm.tables.FindRefFish(kTopLevel));
    GrantLure(top, 1);
    while (FindLureLevel(top, account.lures[kTopLevel].level + 1)) ++account.lures[kTopLevel].level;
    GrantLure(Found(realm.tables.FindRefFish(kRiverLure)), 1);

    MakeShopper();
    account.standing.coins = std::max(account.standing.coins, kCoins);
    account.standing.goldBars = std::max(account.standing.goldBars, kGoldBars);
    Require(account.licences.at(kLake) == ELicense::NORMAL, EErrorCode::INVALID);
}

void Player::EmptyPurse() {
    account.standing.coins = 0;
    account.standing.goldBars = 0;
}

void Player::SpendCoins() { account.standing.coins = 0; }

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
        case EItemType::PREMIUM_LICENSE: return MakePremium(key);
        default: throw Refusal{kNoSuchItem};
    }
}

void Player::MakePremium(int32_t map) {
    Require(std::in_range<uint8_t>(map) && account.licences.contains(static_cast<uint8_t>(map)),
            EErrorCode::NOT_UNLOCKED_MAP);
    ELicense& licence = account.licences[static_cast<uint8_t>(map)];
    Require(licence != ELicense::PREMIUM, EErrorCode::LICENSE_ALREADY_PREMIUM);
    licence = ELicense::PREMIUM;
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
        const auto mapsBefore = account.licences;
        SetLevel(next->Level);
        LeaveProgressGifts(next->Level, mapsBefore);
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
    // An ordinary day's maps open with empty slots, so that its fishing draws as it always has.
    if (realm.scenarios.Has("tackle")) FillLicenceSlots(map);
    for (const auto& [id, rod] : realm.tables.GetRefEquips()) {
        if (rod->MapID == map) GrantRods(*rod, 1);
    }
    for (const auto& [id, fish] : realm.tables.GetRefFishs()) {
        if (fish->MapID == map && IsMapLure(*fish)) GrantLure(*fish, 0);
    }
}

void Player::FillLicenceSlots(uint8_t map) {
    const bool premium = account.licences.at(map) == ELicense::PREMIUM;
    auto& slots = account.licenceSlots[map];
    for (int level = 1; level <= kLicenceLevel; ++level) {
        const auto even = static_cast<uint8_t>(2 * level);
        if (!slots.contains(even)) slots[even] = DrawLicenceAddOn(map);
        if (premium && !slots.contains(even - 1)) slots[even - 1] = DrawLicenceAddOn(map);
    }
}

LicenceAddOn Player::DrawLicenceAddOn(uint8_t map) {
    const CReferenceManager& tables = realm.tables;
    const auto& classes = tables.GetRefLicenseAddOnDrawGroups();
    Require(!classes.empty(), EErrorCode::LICENSE_NOT_FOUND_DRAW_ADDON);
    auto chosen = classes.begin();
    std::advance(chosen, realm.random.Range(0, static_cast<int>(classes.size())));
    const auto& [effect, ranges] = *chosen;
    const auto& range = Found(PickByChance(realm.random, ranges), EErrorCode::LICENSE_NOT_FOUND_DRAW_ADDON);
    LicenceAddOn addOn{.effect = static_cast<ELicenseAddOnEffect>(effect),
                       .value = realm.random.Range(range.DrawGroupMin, range.DrawGroupMax + 1)};

    // Every effect names one fish of the map, of a grade drawn by its weight; the map's own lure stands for all of it.
    std::vector<const CRefAddOnFishDrawGroup*> grades;
    for (const auto& [grade, row] : tables.GetRefAddOnFishDrawGroups()) grades.push_back(row);
    const CRefAddOnFishDrawGroup* grade = PickByChance(realm.random, grades);
    std::vector<const CRefFish*> fish, ofGrade;
    for (const auto& [id, row] : tables.GetRefFishs()) {
        if (row->MapID != map) continue;
        fish.push_back(row);
        if (grade && row->Grade == grade->FishGrade) ofGrade.push_back(row);
    }
    const auto& pool = ofGrade.empty() ? fish : ofGrade;
    Require(!pool.empty(), EErrorCode::LICENSE_NOT_FOUND_DRAW_ADDON);
    const CRefFish& target = *pool[realm.random.Range(0, static_cast<int>(pool.size()))];
    addOn.target = IsMapLure(target) ? ELicenseAddOnTarget::FIX_MAP : ELicenseAddOnTarget::FIX_FISH;
    addOn.targetID = target.FishID;
    return addOn;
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
