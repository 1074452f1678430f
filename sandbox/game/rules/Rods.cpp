/*
 * Carries out the two requests that improve a rod: raising its level by using up other rods, and
 * drawing a new value for one of its add-ons. Both find the rod through OwnedRod, check the
 * request against the reference tables and then change the player's account in place. They share
 * DrawAddOnValue, which rolls the first value of an add-on gained by a level as well as every
 * later draw.
 */
#include <algorithm>
#include <set>

#include "messages/TackleMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

// Returns a reference into the account, so what the callers write to it changes the player's rod
// itself.
Rod& OwnedRod(Player& player, int64_t id) {
    const auto found = player.account.rods.find(id);
    Require(found != player.account.rods.end(), EErrorCode::EQUIP_NOT_FOUND_EQUIP);
    return found->second;
}

// Null when the rod's group has no row for the level, which LevelUpRod reports as the maximum
// level being reached.
const CRefEquipLevelUpGroup* FindRodLevel(const Player& player, const CRefEquip& rod, int level) {
    for (const CRefEquipLevelUpGroup* row :
         Found(player.realm.tables.FindRefEquipLevelUpGroup(rod.EuipLevelUpGroupID))) {
        if (row->Level == level) return row;
    }
    return nullptr;
}

/// A value of the kind's draw table, kept within the kind's range and never below 1.
int32_t DrawAddOnValue(Player& player, const CRefAddOn& kind) {
    // A kind without a draw table, or a pick that yields no row, falls back to the kind's own
    // minimum and maximum.
    const auto* ranges = player.realm.tables.FindRefAddOnDrawPriorityGroup(kind.AddOnID);
    const CRefAddOnDrawPriorityGroup* range = ranges ? PickByChance(player.realm.random, *ranges) : nullptr;
    const int32_t low = range ? range->RedrawGroupMin : kind.AddOnMin;
    const int32_t high = range ? range->RedrawGroupMax : kind.AddOnMax;
    // The ends are put in order first, and the added 1 lets the higher one be drawn: 3 and 7
    // become Range(3, 8).
    const int32_t value = player.realm.random.Range(std::min(low, high), std::max(low, high) + 1);
    // The upper bound is raised to at least 1 because std::clamp is undefined when its bounds are
    // reversed. With AddOnMax 10, a draw of 12 becomes 10 and a draw of 0 becomes 1.
    return std::clamp(value, 1, std::max(kind.AddOnMax, 1));
}

/// The materials are other rods of the same map and level, of any grade; the lures linked to them move to the rod.
void LevelUpRod(Player& player, const C2GSProtocol_LevelUpEquipReq& request, GS2CProtocol_LevelUpEquipAck&) {
    player.TellFirst<&Account::rods, &Account::lures>();
    const CReferenceManager& tables = player.realm.tables;
    Rod& rod = OwnedRod(player, request.EquipID);
    const CRefEquip& row = Found(tables.FindRefEquip(rod.row), EErrorCode::EQUIP_NOT_FOUND_EQUIP);
    const CRefEquipLevelUpGroup& next =
        Found(FindRodLevel(player, row, rod.level + 1), EErrorCode::EQUIP_CANT_LEVELUP_MAX_LEVEL);
    // The count must match exactly, so three rods where two are needed are refused just as one is.
    Require(request.Materials.size() == next.NeedSameEquipAmount, EErrorCode::EQUIP_CANT_LEVELUP_NOT_ENOUGH_MATERIAL);

    const std::set<int64_t> materials(request.Materials.begin(), request.Materials.end());
    constexpr auto kInvalid = EErrorCode::EQUIP_CANT_LEVELUP_INVALID_EQUIP_MATERIAL;
    // A repeated id shrinks the set, so 5 and 5 give one entry against two sent and are refused.
    // The rod itself may not be listed, since the materials are erased below.
    Require(materials.size() == request.Materials.size() && !materials.contains(request.EquipID), kInvalid);
    for (const int64_t id : materials) {
        const auto material = player.account.rods.find(id);
        Require(material != player.account.rods.end(), kInvalid);
        const CRefEquip* materialRow = tables.FindRefEquip(material->second.row);
        // Compares with the rod's level before the raise, so this loop has to stay above the
        // assignment.
        Require(materialRow && materialRow->MapID == row.MapID && material->second.level == rod.level, kInvalid);
    }

    rod.level = next.Level;
    // AddOnID 0 marks a level that brings no add-on.
    if (next.AddOnID != 0) {
        const CRefAddOn& kind = Found(tables.FindRefAddOn(next.AddOnID), EErrorCode::EQUIP_NOT_FOUND_ADDON);
        rod.addOns.push_back({.kind = kind.AddOnID, .value = DrawAddOnValue(player, kind)});
    }
    for (const int64_t id : materials) player.account.rods.erase(id);
    // Without this, lures would stay linked to rods that no longer exist.
    for (auto& [fish, lure] : player.account.lures) {
        if (materials.contains(lure.rod)) lure.rod = request.EquipID;
    }
}

/// A group draws several times for its price and answers its best; the rod keeps the better of that and its own.
void DrawRodAddOn(Player& player, const C2GSProtocol_DrawEquipAddOnReq& request, GS2CProtocol_DrawEquipAddOnAck& ack) {
    player.TellFirst<&Account::rods, &Account::standing>();
    const CReferenceManager& tables = player.realm.tables;
    Rod& rod = OwnedRod(player, request.EquipID);
    const auto addOn = std::ranges::find(rod.addOns, request.AddOnID, &RodAddOn::kind);
    Require(addOn != rod.addOns.end(), EErrorCode::EQUIP_NOT_FOUND_ADDON);
    const CRefAddOn& kind = Found(tables.FindRefAddOn(request.AddOnID), EErrorCode::EQUIP_NOT_FOUND_ADDON);
    const CRefAddOnDrawCostGroup& cost =
        Found(tables.FindRefAddOnDrawCostGroup(request.AddOnID), EErrorCode::EQUIP_NOT_FOUND_ADDON);

    // At least one draw is made even if the configured group size is zero or negative.
    const int tries = request.IsTryOne ? 1 : std::max(player.realm.Config("AddOnGroupPurchaseAmount"), 1);
    // The group price covers all its draws together. Payment follows the lookups, so a request for
    // an unknown rod or add-on costs nothing.
    player.Pay(static_cast<ECostType>(cost.CostType), request.IsTryOne ? cost.PurchaseCost : cost.GroupPurchaseCost);
    // Draws of 4, 9 and 6 answer 9; a rod that already has 11 keeps 11, though the answer still
    // says 9.
    for (int i = 0; i < tries; ++i) ack.DrawValue = std::max(ack.DrawValue, DrawAddOnValue(player, kind));
    addOn->value = std::max(addOn->value, ack.DrawValue);
}

}  // namespace

void AddRodRules(Desk& desk) {
    desk.Answer(LevelUpRod);
    desk.Answer(DrawRodAddOn);
}

}  // namespace sandbox
