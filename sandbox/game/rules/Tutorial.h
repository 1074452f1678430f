#pragma once

#include <cstdint>

namespace sandbox {

class Session;
struct Deed;
struct Player;
struct Realm;
struct TutorialBook;

/// Whether the player is still in the tutorial: the beginner-quest event has not ended.
bool IsInTutorial(const Player& player);
/// Whether the beginner masters round is open to the player: from the step after the lure's.
bool ReachesTutorialMasters(const TutorialBook& book);
/// At a login: the steps whose quests or milestone are done count as reported, so that a client that stopped
/// between the news and its report does not wait for a push that has already come. An account stored before the
/// sandbox kept the tutorial comes out of it finished.
void SettleTutorial(Player& player);
/// A new account that has come through the whole tutorial, with nothing more to show for it.
void FinishTutorial(Player& player);
/// A player near the tutorial's end: every group but the last done, the first milestone claimed, two more waiting
/// and the last ahead.
void MakeLateLearner(Player& player);
/// A player who has done every beginner quest and claimed every milestone but the last, which ends the tutorial.
void LeaveLastMilestone(Player& player);
/// Counts what the player did in the beginner quests of the step that they are playing.
void CountTutorialDeed(Player& player, const Deed& deed);
/// The claim of a beginner milestone; the last one ends the beginner-quest event.
void ClaimTutorialMilestone(Player& player, int32_t orderID);
/// How the client hears of the beginner quests: everything at a login (`before` null), otherwise what changed.
void SendTutorialNews(Session& session, const Player& player, const TutorialBook& now, const TutorialBook* before);

}  // namespace sandbox
