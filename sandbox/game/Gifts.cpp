#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

constexpr int32_t kGiftCoins = 500;
constexpr int32_t kGiftGoldBars = 20;
constexpr int32_t kGiftCards = 3;
constexpr int32_t kPerchLure = 102;
constexpr int32_t kAccuracyBooster = 1;
constexpr int32_t kWillowRod = 1;
/// A lure of the sea, which no scenario opens: its gift is refused.
constexpr int32_t kSeaLure = 302;
constexpr int32_t kFreePack = 1;
constexpr int32_t kFirstPack = 1;
/// The level-up pack that the scenario's level-up gifts carry.
constexpr int32_t kLevelPack = 7;
/// The level that the scenario's player has reached, and whose level-up and the one before it wait as gifts.
constexpr int32_t kShoppersLevel = 3;
/// The packs of the maps, one for each highest open map.
constexpr int32_t kMapPacks = 2;
/// The lake, whose licence a veteran holds but not yet as premium.
constexpr int32_t kLake = 1;
constexpr double kGiftDays = 3;

}  // namespace

void Player::LeaveGift(Gift gift) {
    const int64_t id = account.gifts.empty() ? 1 : account.gifts.rbegin()->first + 1;
    gift.created = realm.clock.UtcNow().Ticks();
    account.gifts[id] = std::move(gift);
}

// A gift of every type, one of them ending in days and the rest without end; the level-up gifts are of the last two
// levels that the player has reached, and come out of their level order, so that the popups sort them. Two gifts are
// packs, one of them the tutorial's, the sea's lure is refused while the sea is closed, and the last makes the lake's
// licence premium.
void Player::LeaveShopGifts() {
    using enum EPopUpGiftType;
    if (account.standing.level < kShoppersLevel) SetLevel(kShoppersLevel);
    const int64_t expires = (realm.clock.UtcNow() + TimeSpan::FromDays(kGiftDays)).Ticks();
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::COIN, .amount = kGiftCoins});
    LeaveGift({.type = RESTORE_ITEM, .itemType = EItemType::GOLDBAR, .amount = kGiftGoldBars, .expires = expires});
    LeaveGift({.type = QUEST_RANKING_REWARD, .itemType = EItemType::LURE, .itemKey = kPerchLure, .amount = kGiftCards});
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::BOOSTER, .itemKey = kAccuracyBooster, .amount = 2});
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::EQUIP, .itemKey = kWillowRod, .amount = 1});
    for (const int32_t level : {kShoppersLevel, kShoppersLevel - 1}) {
        LeaveGift({.type = LEVELUP,
                   .itemType = EItemType::PACK,
                   .itemKey = kLevelPack,
                   .amount = 1,
                   .comment = std::to_string(level)});
    }
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::PACK, .itemKey = kFreePack, .amount = 1});
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::TUTORIAL_PACK, .itemKey = kFirstPack, .amount = 1});
    LeaveGift({.type = QUEST_RANKING_REWARD, .itemType = EItemType::LURE, .itemKey = kSeaLure, .amount = 1});
    LeaveGift({.type = UNLOCK_REWARD,
               .itemType = EItemType::PACK_VARIATION,
               .itemKey = kMapPacks,
               .amount = 1,
               .comment = std::to_string(account.licences.empty() ? 1 : account.licences.rbegin()->first)});
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::PREMIUM_LICENSE, .itemKey = kLake, .amount = 1});
}

void Player::LeaveProgressGifts(int32_t level, const std::map<uint8_t, ELicense>& mapsBefore) {
    if (const CRefPlayerLevel* row = realm.tables.FindRefPlayerLevel(level); row && row->RewardPackID > 0) {
        LeaveGift({.type = EPopUpGiftType::LEVELUP,
                   .itemType = EItemType::PACK,
                   .itemKey = row->RewardPackID,
                   .amount = 1,
                   .comment = std::to_string(level)});
    }
    for (const auto& [map, licence] : account.licences) {
        if (mapsBefore.contains(map)) continue;
        LeaveGift({.type = EPopUpGiftType::UNLOCK_REWARD,
                   .itemType = EItemType::PACK_VARIATION,
                   .itemKey = kMapPacks,
                   .amount = 1,
                   .comment = std::to_string(map)});
    }
}

}  // namespace sandbox
