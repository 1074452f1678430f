#pragma once

#include <cstdint>

namespace sandbox {

struct Cast;
struct Lure;
struct Player;
struct Realm;

/// Moves the battles and searches on: matches, picks for players who did not, starts and ends battles, and plays
/// the scripted opponents. The game's update runs it.
void RunBattles(Realm& realm);

/// The lure of a cast in the player's running battle: their own, which must be in use, or the one they picked, which
/// the battle lends them. Refuses outside a running battle.
Lure BattleLure(Player& player, int32_t lure);
/// What bites in a battle is one of its two fish, so that every fish landed scores: the lure's own, when it is one of
/// them, as often as the lure brings its own fish, and otherwise the other one or either.
int32_t DrawBattleFish(Player& player, int32_t lure, int rightFishPercent);
/// A cast in a battle, after it was drawn: both players hear that the player is fishing. Refuses outside a running
/// battle.
void StartBattleCast(Player& player);
/// The end of a cast in a battle: both hear that the player stopped, and a landed battle fish scores and is shown to
/// the opponent.
void EndBattleCast(Player& player, const Cast& cast, bool landed);

}  // namespace sandbox
