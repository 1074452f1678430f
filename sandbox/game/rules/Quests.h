#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "messages/Enums.h"
#include "sandbox/game/realm/Calendar.h"

struct CRefQuestRankingReward;

namespace sandbox {

class Desk;
struct Realm;
class Session;
struct Deed;
struct Player;
struct QuestBook;
struct Realm;

/// Brings the player's quest events up to the server clock at a login: a new season starts afresh and a new day
/// brings its daily quests, without the notice that a player who is logged in gets.
void SettleQuests(Player& player);
/// Quests in every state that the quest screens show: see `Quests.cpp`.
void MakeQuestTaker(Player& player);
/// Grants a package's rows; the client is told of them after the answer.
void GrantPackage(Player& player, int32_t packageID);
/// Counts what the player did in each quest of the running events that it meets, the beginner quests too.
void CountDeed(Player& player, const Deed& deed);
/// Whether the quest is one of the player's running events and still in process; a battle search for any other is a
/// plain one.
bool IsQuestInProcess(const Player& player, int32_t questID);
// The quests' side of the events' requests, which the events' rules hand on. Each answers whether it was the
// quests' to take.
bool JoinQuestEvent(Player& player, EEventType type);
/// What a place in the ranking of a normal or weekly quest round pays: item type, key and amount; none for a place
/// beyond the season's bands, or a season without a ranking.
std::optional<std::tuple<EItemType, int32_t, int32_t>> QuestRankingReward(const Realm& realm, EEventType type,
                                                                          int32_t round, int32_t rank);
/// The milestone rewards of the normal and weekly seasons that ended unclaimed; `NONE` for both.
void NotifyQuestLeftovers(Player& player, EEventType type);
bool ReceiveQuestLeftover(Player& player, EEventType type);
/// The milestone rewards of the maps' events that ended unclaimed.
void NotifyMapLeftovers(Player& player);
bool ReceiveMapLeftover(Player& player, uint8_t map);
/// The reward of a place in a round of the normal or the weekly quests, by the round's season; null for none.
const CRefQuestRankingReward* QuestRankingReward(const Realm& realm, Board board, int32_t round, int32_t rank);
/// How the client hears of the quest events: everything at a login (`before` null), otherwise what changed.
void SendQuestNews(Session& session, const Player& player, const QuestBook& now, const QuestBook* before);

}  // namespace sandbox
