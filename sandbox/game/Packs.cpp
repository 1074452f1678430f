/*
 * Opens packs for a player: draws what one holds, puts it into the account and tells the client.
 * GrantOrOpen sends the pack types to OpenPack, once a variation is resolved to a pack, and the
 * rest to Grant. OpenPack has the whole contents drawn before it grants anything, then reports the
 * same items. The draws share the realm's one random source, so changing their order changes what
 * later draws give.
 */
#include <algorithm>
#include <array>
#include <map>

#include "messages/PackMessages.h"
#include "sandbox/game/Player.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

/// The shop scenario's second free pack comes this long after the first login.
constexpr double kFreePackRechargeHours = 2;
/// The shop scenario's unlocking pack started this long ago.
constexpr double kUnlockingForMinutes = 30;

/// What one opened pack gives, in the order in which it was drawn.
class Contents {
public:
    void Add(EItemType type, int32_t key, int32_t amount, uint8_t level = 0, int32_t fish = 0) {
        // Grant refuses an amount that is not positive, so a row with 0 is dropped here instead of
        // refusing the whole pack.
        if (amount <= 0) return;
        m_items.push_back(std::make_shared<CRewardItemInfo>(
            CRewardItemInfo{.Type = type, .Key = key, .Amount = amount, .EquipLevel = level, .EquipFishID = fish}));
    }
    const RecordList<CRewardItemInfo>& Items() const { return m_items; }

private:
    RecordList<CRewardItemInfo> m_items;
};

/// Draws `total` cards: at least `least[g]` of each grade g, the rest of the two lowest grades, from the fish of the
/// open maps. A grade that no open map has gives its cards to the rest.
void DrawFish(Player& player, int total, const std::map<EGrade, int>& least, Contents& contents) {
    std::map<EGrade, std::vector<int32_t>> pool;
    for (const auto& [id, fish] : player.realm.tables.GetRefFishs()) {
        // GrantLure refuses a lure whose map has no licence, and one such card would refuse the
        // whole pack.
        if (!IsMapLure(*fish) && player.account.licences.contains(fish->MapID))
            pool[static_cast<EGrade>(fish->Grade)].push_back(id);
    }
    // Repeated draws of one fish add up: fish 101 drawn three times becomes a single item of 3
    // cards.
    std::map<int32_t, int32_t> cards;
    const auto draw = [&](EGrade grade) {
        const auto& fish = pool[grade];
        if (fish.empty()) return false;
        ++cards[fish[player.realm.random.Range(0, static_cast<int>(fish.size()))]];
        return true;
    };
    // Only a successful draw lowers the total, so two cards due of a grade without fish stay in it
    // for the draws that follow.
    for (const auto& [grade, count] : least) {
        for (int card = 0; card < count && total > 0; ++card) total -= draw(grade) ? 1 : 0;
    }
    for (int guard = 0; total > 0 && guard < total * 4; ++guard) {
        const EGrade grade = player.realm.random.Chance(0.3) ? EGrade::UNCOMMON : EGrade::NORMAL;
        if (draw(grade)) --total;
    }
    for (const auto& [fish, count] : cards) contents.Add(EItemType::LURE, fish, count);
}

// Gives every row of the group, with no chance involved. A group of 0 or one that the tables lack
// gives nothing, and a row that names an unknown fixed rod is skipped, not refused.
void DrawRods(Player& player, int32_t group, Contents& contents) {
    const CReferenceManager& tables = player.realm.tables;
    const auto* rows = group > 0 ? tables.FindRefPackEquipGroup(group) : nullptr;
    if (!rows) return;
    for (const CRefPackEquipGroup* row : *rows) {
        const CRefFixedEquip* fixed = tables.FindRefFixedEquip(row->FixedEquipID);
        if (!fixed) continue;
        contents.Add(EItemType::EQUIP, fixed->EquipID, row->Amount, static_cast<uint8_t>(fixed->EquipLevel),
                     fixed->FishID);
    }
}

void DrawBoosters(Player& player, int32_t group, Contents& contents) {
    const auto* rows = group > 0 ? player.realm.tables.FindRefPackBoosterGroup(group) : nullptr;
    if (!rows) return;
    for (const CRefPackBoosterGroup* row : *rows) contents.Add(EItemType::BOOSTER, row->BoosterID, row->Amount);
}

// Picks one row from each group by its Probability. With rows of 70 and 30 the roll is 0 to 99,
// and a 75 passes the first row with 5 left and falls in the second. Probabilities that add up to
// 0 give no money.
void DrawMoney(Player& player, int32_t coinGroup, int32_t goldGroup, Contents& contents) {
    const CReferenceManager& tables = player.realm.tables;
    if (const auto* rows = coinGroup > 0 ? tables.FindRefPackCoinGroup(coinGroup) : nullptr) {
        if (const auto* row = PickByChance(player.realm.random, *rows))
            contents.Add(EItemType::COIN, 0, row->CoinAmount);
    }
    if (const auto* rows = goldGroup > 0 ? tables.FindRefPackGoldbarGroup(goldGroup) : nullptr) {
        if (const auto* row = PickByChance(player.realm.random, *rows))
            contents.Add(EItemType::GOLDBAR, 0, row->GoldbarAmount);
    }
}

Contents DrawPack(Player& player, const CRefPack& pack) {
    Contents contents;
    // The minimums can raise the pack's own total: 5 fish with minimums of 4, 2, 1 and 0 become 7.
    const int least = pack.MinUncommonAmount + pack.MinRareAmount + pack.MinEpicAmount + pack.MinLegendaryAmount;
    // Range excludes its upper bound, hence the added 1: 1 and 3 give 1, 2 or 3. A high end below
    // the low one is lifted to it, so 2 and 0 give 2.
    const auto between = [&](int low, int high) { return player.realm.random.Range(low, std::max(low, high) + 1); };
    DrawFish(player, std::max(pack.FishTotalAmount, least),
             {{EGrade::LEGENDARY, between(pack.MinLegendaryAmount, pack.MaxLegendaryAmount)},
              {EGrade::EPIC, between(pack.MinEpicAmount, pack.MaxEpicAmount)},
              {EGrade::RARE, between(pack.MinRareAmount, pack.MaxRareAmount)},
              {EGrade::UNCOMMON, between(pack.MinUncommonAmount, pack.MaxUncommonAmount)}},
             contents);
    DrawRods(player, pack.EquipGroupID, contents);
    DrawBoosters(player, pack.BooserGroupID, contents);
    DrawMoney(player, pack.CoinGroupID, pack.GoldbarGroupID, contents);
    return contents;
}

// The table fixes the fish, and only the money is left to chance. Open maps are not checked here,
// so a fish of a closed map makes GrantLure refuse the opening.
Contents DrawTutorialPack(Player& player, const CRefTutorialPack& pack) {
    Contents contents;
    const CReferenceManager& tables = player.realm.tables;
    if (const auto* rows = tables.FindRefGuaranteedFishGroup(pack.GuaranteedFishGroupID)) {
        for (const CRefGuaranteedFishGroup* row : *rows) contents.Add(EItemType::LURE, row->FishID, row->Amount);
    }
    DrawRods(player, pack.EquipGroupID, contents);
    DrawBoosters(player, pack.BoosterGroupID, contents);
    DrawMoney(player, pack.CoinGroupID, pack.GoldbarGroupID, contents);
    return contents;
}

}  // namespace

// Lures come before rods in the contents, so a lure new to the account can only take a rod that
// was owned before this pack.
void Player::OpenPack(int32_t packID, bool isTutorial) {
    const CReferenceManager& tables = realm.tables;
    const Contents contents = isTutorial ? DrawTutorialPack(*this, Found(tables.FindRefTutorialPack(packID)))
                                         : DrawPack(*this, Found(tables.FindRefPack(packID)));
    for (const auto& item : contents.Items()) {
        // Rods do not go through Grant, which takes no level and would lose the drawn one.
        if (item->Type != EItemType::EQUIP) {
            Grant(item->Type, item->Key, item->Amount);
            continue;
        }
        const CRefEquip& rod = Found(tables.FindRefEquip(static_cast<uint8_t>(item->Key)));
        // New ids follow the highest in use: after 7, two rods become 8 and 9, and an account
        // without rods starts at 1.
        int64_t id = account.rods.empty() ? 0 : account.rods.rbegin()->first;
        for (int count = 0; count < item->Amount; ++count)
            account.rods[++id] = {.row = rod.ID, .level = std::max<uint8_t>(item->EquipLevel, 1)};
    }
    auto opened = std::make_shared<CPackItemInfo>(
        CPackItemInfo{.PackID = packID, .ItemInfos = contents.Items(), .IsTutorialPack = isTutorial});
    // The client reads every opened pack as an ordinary one, so a tutorial pack comes as a package of one.
    if (!isTutorial) return Tell(GS2CProtocol_NotifyOpenPackInfo{opened});
    auto package = std::make_shared<CPackageItemInfo>();
    package->SubItemInfos.emplace_back(new CPackageSubItemInfo{.OrderID = 1, .PackItemInfo = opened});
    Tell(GS2CProtocol_NotifyOpenPackageInfo{package});
}

int32_t Player::PackOfVariation(int32_t group) const {
    const auto* rows = realm.tables.FindRefPackVariationGroup(group);
    if (!rows || account.licences.empty()) return 0;
    // Licences are ordered by map id, so the last is the highest map. Lower maps are not tried:
    // with maps 1 and 2 open and a row for map 1 only, the result is 0, which means no pack.
    const uint8_t highest = account.licences.rbegin()->first;
    for (const CRefPackVariationGroup* row : *rows) {
        if (row->MapID == highest) return row->PackID;
    }
    return 0;
}

void Player::GrantOrOpen(EItemType type, int32_t key, int32_t amount) {
    switch (type) {
        case EItemType::PACK: return OpenPack(key);
        case EItemType::PACK_VARIATION: {
            const int32_t pack = PackOfVariation(key);
            Require(pack != 0, EErrorCode::FAILED_TO_CREATE_ITEM);
            return OpenPack(pack);
        }
        case EItemType::TUTORIAL_PACK: return OpenPack(key, true);
        default: return Grant(type, key, amount);
    }
}

// Four winning-pack slots: one ready, one unlocking, one locked and one empty; a full flag gauge; one free pack ready
// and the other recharging.
void Player::MakePackOwner() {
    constexpr uint8_t kShortUnlock = 1, kLongUnlock = 2;
    constexpr int32_t kWoodPack = 2, kSilverPack = 3;
    const DateTime now = realm.clock.UtcNow();
    // Starts the unlock at nearly the earliest date there is, so that it is long over. The locked
    // slot below sets no start at all.
    account.winningPacks[0] = {.pack = kWoodPack, .costType = kShortUnlock, .unlockStarted = DateTime().Ticks() + 1};
    account.winningPacks[1] = {.pack = kSilverPack,
                               .costType = kLongUnlock,
                               .unlockStarted = (now - TimeSpan::FromMinutes(kUnlockingForMinutes)).Ticks()};
    account.winningPacks[2] = {.pack = kWoodPack, .costType = kShortUnlock};
    account.winningPacks[3] = {};
    // A missing configuration row reads as 0 and becomes 1 flag, while 25 would become 10.
    account.flagPack.flags = std::clamp(realm.Config("FlagAmountForPack"), 1, 10);
    // A time of 0 is long past, so this pack is ready at once. The other slot holds the moment it
    // will be ready: 12:00 when this runs at 10:00.
    account.freePacks[0] = 0;
    account.freePacks[1] = (now + TimeSpan::FromHours(kFreePackRechargeHours)).Ticks();
}

}  // namespace sandbox
