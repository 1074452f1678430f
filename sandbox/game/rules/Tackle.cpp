/*
 * Lets a player choose the lure in use and raise a lure's level for cards and money. Both handlers
 * change the account's lures in place, and the price of a level-up depends on whether the player
 * is in a battle.
 */
#include <algorithm>

#include "messages/TackleMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

constexpr int64_t kPercent = 100;

void UseLure(Player& player, const C2GSProtocol_UseLureReq& request, GS2CProtocol_UseLureAck&) {
    Require(!player.OwnedLure(request.LureID).inUse, EErrorCode::LURE_ALREADY_USING_LURE);
    // One pass marks the chosen lure and clears the others, so no two stay in use.
    for (auto& [fish, lure] : player.account.lures) lure.inUse = fish == request.LureID;
}

/// In a battle there is no shop to fetch coins from, so gold bars make up for them at the shop's rate.
void PayForLevelUp(Player& player, int64_t coins) {
    const bool inBattle = player.realm.rooms.Of(player.account.pid) != nullptr;
    if (!inBattle || player.account.standing.coins >= coins) return player.Pay(ECostType::COIN, coins);
    const int64_t rate = player.realm.ShopConfig("CoinShortageGoldbarExchageRate");
    // The whole price moves to gold bars, not just the missing coins, and is rounded up: a rate of
    // 3 and 250 coins give (750 + 99) / 100 = 8.
    player.Pay(ECostType::GOLDBAR, (rate * coins + kPercent - 1) / kPercent);
}

void LevelUpLure(Player& player, const C2GSProtocol_LevelUpLureReq& request, GS2CProtocol_LevelUpLureAck&) {
    player.TellFirst<&Account::lures, &Account::standing>();
    Lure& lure = player.OwnedLure(request.LureID);
    const CRefFish& fish = Found(player.realm.tables.FindRefFish(request.LureID));
    const CRefLureLevel& next =
        Found(player.FindLureLevel(fish, lure.level + 1), EErrorCode::LURE_CANT_LEVELUP_MAX_LEVEL);
    // Checked before the payment, so that a lack of cards costs nothing.
    Require(lure.cards >= next.UpgradeCardAmount, EErrorCode::LURE_CANT_LEVELUP_NOT_ENOUGH_COUNT);
    PayForLevelUp(player, next.UpgradeCoinAmount);
    lure.cards -= next.UpgradeCardAmount;
    lure.level = next.Level;
    player.AddExperience(next.EXP);
}

}  // namespace

void AddTackleRules(Desk& desk) {
    desk.Answer(UseLure);
    desk.Answer(LevelUpLure);
}

}  // namespace sandbox
