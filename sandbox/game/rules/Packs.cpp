/*
 * Opens the player's packs of three kinds and runs the unlocking of the won ones. Each way of
 * opening first checks that the pack is due, then uses up what it costs (a wait, a slot, flags or
 * a payment), and last calls Player::OpenPack for the contents. A won pack is held in a slot, is
 * unlocked there, and can be opened once its timer is ready or at once for a price.
 */
#include <algorithm>

#include "messages/PackMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

/// What every free-pack slot holds, and how long it takes to hold it again.
constexpr int32_t kFreePack = 1;
constexpr double kFreePackRechargeHours = 4;
constexpr int kMostFlags = 10;

/// The client hears first of the lures and balances that a pack gave, then of its slot, then of its contents.
void TellOpened(Player& player) { player.TellFirst<&Account::lures, &Account::standing>(); }

// Gives the account's own slot, not a copy, so a caller can change it in place. A missing slot and
// one whose pack is 0 are refused alike.
PackSlot& HeldSlot(Player& player, uint8_t slot) {
    const auto held = player.account.winningPacks.find(slot);
    Require(held != player.account.winningPacks.end() && held->second.pack != 0,
            EErrorCode::WINNING_PACK_NOT_FOUND_SLOT);
    return held->second;
}

// A configured number outside 1 to 10 gives way to 10: 8 stays 8, while 0 and 12 both become 10.
int FlagsForPack(const Realm& realm) {
    const int flags = realm.Config("FlagAmountForPack");
    return flags >= 1 && flags <= kMostFlags ? flags : kMostFlags;
}

void OpenFree(Player& player, uint8_t slot) {
    const auto held = player.account.freePacks.find(slot);
    const DateTime now = player.realm.clock.UtcNow();
    Require(held != player.account.freePacks.end(), EErrorCode::INVALID);
    Require(DateTime(held->second) <= now, EErrorCode::REWARD_NOT_REWARD_TIME);
    // The wait counts from the opening, not from when the pack fell due: one due at 10:00 but
    // opened at 13:00 is next due at 17:00.
    held->second = (now + TimeSpan::FromHours(kFreePackRechargeHours)).Ticks();
    player.OpenPack(kFreePack);
}

void OpenWinning(Player& player, uint8_t slot) {
    // A copy, since the slot is emptied before the pack is opened, and a reference would then read
    // pack 0.
    const PackSlot pack = HeldSlot(player, slot);
    Require(player.realm.packs.StateOf(pack) == PackTimers::State::Ready, EErrorCode::WINNING_PACK_NOT_OPEN_TIME);
    player.account.winningPacks[slot] = {};
    player.OpenPack(pack.pack);
}

void OpenFlag(Player& player) {
    FlagGauge& gauge = player.account.flagPack;
    const int needed = FlagsForPack(player.realm);
    Require(gauge.flags >= needed, EErrorCode::NOT_ENOUGH_FLAG);
    Require(gauge.opensToday < player.realm.Config("FlagPackDayLimit"), EErrorCode::OVER_OPEN_FLAG_PACK);
    // Flags beyond the price are kept: 13 with 10 needed leave 3.
    gauge.flags -= needed;
    ++gauge.opensToday;
    // The flag pack is that of the player's battle rank.
    const CRefBattleRank* rank = BattleRankOf(player.realm.tables, player.account.standing.trophies);
    // A player without a battle rank gets the row of rank 0.
    const CRefFlagPack& row = Found(player.realm.tables.FindRefFlagPack(rank ? rank->BattleRank : 0));
    const int32_t pack = player.PackOfVariation(row.VariationGroupID);
    Require(pack != 0, EErrorCode::INVALID);
    player.OpenPack(pack);
}

void OpenPack(Player& player, const C2GSProtocol_OpenPackReq& request, GS2CProtocol_OpenPackAck&) {
    TellOpened(player);
    switch (request.PackType) {
        case EPackType::FREE: return OpenFree(player, request.Slot);
        case EPackType::WINNING: return OpenWinning(player, request.Slot);
        case EPackType::FLAG: return OpenFlag(player);
        default: throw Refusal{EErrorCode::INVALID};
    }
}

/// One pack unlocks at a time.
void UnlockWinningPack(Player& player, const C2GSProtocol_UnlockWinningPackReq& request,
                       GS2CProtocol_UnlockWinningPackAck&) {
    PackSlot& slot = HeldSlot(player, request.Slot);
    Require(slot.unlockStarted == 0, EErrorCode::WINNING_PACK_ALREADY_UNLOCK_SLOT);
    const PackTimers& timers = player.realm.packs;
    // Empty slots are passed over, and a pack whose unlocking is over blocks nothing; only one
    // still under way does.
    Require(std::ranges::none_of(player.account.winningPacks,
                                 [&](const auto& each) {
                                     return each.second.pack != 0 &&
                                            timers.StateOf(each.second) == PackTimers::State::Unlocking;
                                 }),
            EErrorCode::WINNING_PACK_ALREADY_UNLOCK_SLOT);
    timers.StartUnlocking(slot);
}

/// Charged as the client reckons the price from the time left.
void ImmediateOpenWinningPack(Player& player, const C2GSProtocol_ImmediateOpenWinningPackReq& request,
                              GS2CProtocol_ImmediateOpenWinningPackAck&) {
    TellOpened(player);
    const PackSlot pack = HeldSlot(player, request.Slot);
    const PackTimers& timers = player.realm.packs;
    // Paid while the slot is still filled, so a payment that throws leaves the pack where it was.
    player.Pay(timers.Currency(pack), timers.PriceNow(pack));
    player.account.winningPacks[request.Slot] = {};
    player.OpenPack(pack.pack);
}

}  // namespace

void AddPackRules(Desk& desk) {
    desk.Answer(OpenPack);
    desk.Answer(UnlockWinningPack);
    desk.Answer(ImmediateOpenWinningPack);
}

}  // namespace sandbox
