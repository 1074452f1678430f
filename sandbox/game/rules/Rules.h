#pragma once

class Clock;

namespace sandbox {

class Desk;
class GameServer;

// One for each file of this folder.
/// Searches, rooms, lure picks, chat and give-ups of battles; `RunBattles` moves them on.
void AddBattleRules(Desk& desk);
void AddCommandRules(Desk& desk);
/// Joining the rush and the masters, their reward checks, and the claims of event rewards.
void AddEventRules(Desk& desk);
void AddFishingRules(Desk& desk);
/// Claims of the gifts that wait for the player.
void AddGiftRules(Desk& desk);
/// Premium upgrades and the add-ons in licence slots.
void AddLicenceRules(Desk& desk);
void AddLinkingRules(Desk& desk);
void AddOptionRules(Desk& desk);
/// Opening free, winning and flag packs, and unlocking winning packs.
void AddPackRules(Desk& desk);
/// The rankings of the running rounds, and each player's place in them.
void AddRankingRules(Desk& desk);
/// Rod level-ups and add-on redraws.
void AddRodRules(Desk& desk);
void AddShopRules(Desk& desk);
/// Lures, and the lure curation of the shop.
void AddTackleRules(Desk& desk);
/// Quest milestones, daily quests, season rewards and the seasons' clock.
void AddQuestRules(Desk& desk);
/// The steps of the tutorial that the client reports.
void AddTutorialRules(Desk& desk);
/// Plain, valid answers for the features in which nothing is going on: some rankings.
void AddQuietAnswers(GameServer& server);

}  // namespace sandbox
