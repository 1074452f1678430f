/*
 * Scans the battles for a player's side, and derives from that and the searches the state that the
 * client is told.
 */
#include "sandbox/game/realm/Battles.h"

namespace sandbox {

Battle* Battles::Of(int64_t pid) {
    for (auto& [room, battle] : battles) {
        for (const BattleSide& side : battle.sides) {
            // Over with no result left for this side, so the player is done with it and the scan
            // goes on.
            const bool gone = battle.stage == Battle::Stage::Over && !side.result;
            if (side.pid == pid && !side.scripted && !gone) return &battle;
        }
    }
    return nullptr;
}

EPlayerState Battles::StateOf(int64_t pid) {
    if (searches.contains(pid)) return EPlayerState::MATCHING;
    const Battle* battle = Of(pid);
    if (!battle || battle->stage == Battle::Stage::Over) return EPlayerState::IDLE;
    return battle->stage == Battle::Stage::Matched ? EPlayerState::MATCHING : EPlayerState::FISHING;
}

}  // namespace sandbox
