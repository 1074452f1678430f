#pragma once

/// When to ask the player for a store review: after some battle wins, or on reaching a certain map.
namespace ReviewPrompt {

/// The store takes reviews, the player's level is high enough and no popup is in front.
bool CheckShowReviewBaseCondition();
/// Asks at the first win count that qualifies and at every interval after it. True when it asked.
bool ShowReviewBattleWin(int winCount);
/// True when it asked.
bool ShowReviewOpenUnlockMap(int unlockMap);
/// The prompt itself, which reads where a bad review would go but shows nothing yet.
void ShowReviewPopup();

}  // namespace ReviewPrompt
