#include <algorithm>

#include "messages/ShopMessages.h"
#include "messages/TackleMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

constexpr int64_t kPercent = 100;

void UseLure(Player& player, const C2GSProtocol_UseLureReq& request, GS2CProtocol_UseLureAck&) {
    Require(!player.OwnedLure(request.LureID).inUse, EErrorCode::LURE_ALREADY_USING_LURE);
    for (auto& [fish, lure] : player.account.lures) lure.inUse = fish == request.LureID;
}

/// In a battle there is no shop to fetch coins from, so gold bars make up for them at the shop's rate.
void PayForLevelUp(Player& player, int64_t coins) {
    const bool inBattle = player.realm.rooms.Of(player.account.pid) != nullptr;
    if (!inBattle || player.account.standing.coins >= coins) return player.Pay(ECostType::COIN, coins);
    const int64_t rate = player.realm.ShopConfig("CoinShortageGoldbarExchageRate");
    player.Pay(ECostType::GOLDBAR, (rate * coins + kPercent - 1) / kPercent);
}

void LevelUpLure(Player& player, const C2GSProtocol_LevelUpLureReq& request, GS2CProtocol_LevelUpLureAck&) {
    player.TellFirst<&Account::lures, &Account::standing>();
    Lure& lure = player.OwnedLure(request.LureID);
    const CRefFish& fish = Found(player.realm.tables.FindRefFish(request.LureID));
    const CRefLureLevel& next =
        Found(player.FindLureLevel(fish, lure.level + 1), EErrorCode::LURE_CANT_LEVELUP_MAX_LEVEL);
    Require(lure.cards >= next.UpgradeCardAmount, EErrorCode::LURE_CANT_LEVELUP_NOT_ENOUGH_COUNT);
    PayForLevelUp(player, next.UpgradeCoinAmount);
    lure.cards -= next.UpgradeCardAmount;
    lure.level = next.Level;
    player.AddExperience(next.EXP);
}

/// Priced as the shop shows it: a lure not yet owned costs extra cards' worth.
void BuyCuration(Player& player, const C2GSProtocol_BuyCurationReq& request, GS2CProtocol_BuyCurationAck&) {
    player.TellFirst<&Account::lures, &Account::standing, &Account::curation>();
    const auto found = player.account.curation.find(request.Slot);
    Require(found != player.account.curation.end(), EErrorCode::OFFER_NOT_FOUND);
    CurationSlot& slot = found->second;
    Require(!slot.purchased, EErrorCode::SHOP_OVER_PURCHASABLE_COUNT);
    const CRefFish& fish = Found(player.realm.tables.FindRefFish(slot.lure), EErrorCode::OFFER_NOT_FOUND);
    const CRefCuration& row = Found(player.realm.tables.FindRefCuration(fish.Grade), EErrorCode::OFFER_NOT_FOUND);
    const int64_t unit = slot.costType == ECostType::COIN ? row.CoinPrice : row.GoldbarPrice;
    const bool owned = player.account.lures.contains(slot.lure);
    player.Pay(slot.costType, unit * (owned ? slot.cards : slot.cards + row.NewFishMultiplier - 1));
    player.Grant(EItemType::LURE, slot.lure, slot.cards);
    slot.purchased = true;
}

}  // namespace

void AddTackleRules(Desk& desk) {
    desk.Answer(UseLure);
    desk.Answer(LevelUpLure);
    desk.Answer(BuyCuration);
}

}  // namespace sandbox
