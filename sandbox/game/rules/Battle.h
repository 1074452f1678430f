#pragma once

#include <cstdint>

namespace sandbox {

struct Cast;
struct Player;
struct Realm;

/// Moves the battles and searches on: matches, picks for players who did not, starts and ends battles, and plays
/// the scripted opponents. The game's update runs it.
void RunBattles(Realm& realm);

/// A cast in a battle, after it was drawn: both players hear that the player is fishing. Refuses outside a running
/// battle.
void StartBattleCast(Player& player);
/// The end of a cast in a battle: both hear that the player stopped, and a landed battle fish scores and is shown to
/// the opponent.
void EndBattleCast(Player& player, const Cast& cast, bool landed);

}  // namespace sandbox
