#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

constexpr int32_t kGiftCoins = 500;
constexpr int32_t kGiftGoldBars = 20;
constexpr int32_t kGiftCards = 3;
constexpr int32_t kPerchLure = 102;
constexpr int32_t kAccuracyBooster = 1;
constexpr int32_t kWillowRod = 1;
/// The pack that a level-up and a map unlock leave in the scenario.
constexpr int32_t kGiftPack = 1;
constexpr double kGiftDays = 3;

}  // namespace

void Player::LeaveGift(Gift gift) {
    const int64_t id = account.gifts.empty() ? 1 : account.gifts.rbegin()->first + 1;
    gift.created = realm.clock.UtcNow().Ticks();
    account.gifts[id] = std::move(gift);
}

// A gift of every type, one of them ending in days and the rest without end; the level-up gifts come out of their
// level order, so that the popups sort them.
void Player::LeaveShopGifts() {
    using enum EPopUpGiftType;
    const int64_t expires = (realm.clock.UtcNow() + TimeSpan::FromDays(kGiftDays)).Ticks();
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::COIN, .amount = kGiftCoins});
    LeaveGift({.type = RESTORE_ITEM, .itemType = EItemType::GOLDBAR, .amount = kGiftGoldBars, .expires = expires});
    LeaveGift({.type = QUEST_RANKING_REWARD, .itemType = EItemType::LURE, .itemKey = kPerchLure, .amount = kGiftCards});
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::BOOSTER, .itemKey = kAccuracyBooster, .amount = 2});
    LeaveGift({.type = GM_SERVICE, .itemType = EItemType::EQUIP, .itemKey = kWillowRod, .amount = 1});
    LeaveGift({.type = LEVELUP, .itemType = EItemType::PACK, .itemKey = kGiftPack, .amount = 1, .comment = "6"});
    LeaveGift({.type = LEVELUP, .itemType = EItemType::PACK, .itemKey = kGiftPack, .amount = 1, .comment = "5"});
    LeaveGift({.type = UNLOCK_REWARD, .itemType = EItemType::PACK, .itemKey = kGiftPack, .amount = 1, .comment = "2"});
}

}  // namespace sandbox
