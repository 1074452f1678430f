#pragma once

#include <cstdint>
#include <string>

#include "messages/EventMessages.h"
#include "sandbox/game/realm/Calendar.h"

namespace sandbox {

class Session;
struct Account;
struct Catch;
struct Player;
struct Realm;

/// The notices of the rush and of the masters, or of the beginner round in its place, as the player stands in them.
GS2CProtocol_NotifyRushEventInfo RushNotice(const Player& player);
GS2CProtocol_NotifyMastersEventInfo MastersNotice(const Player& player);
GS2CProtocol_NotifyBeginnerMastersEventInfo BeginnerNotice(const Player& player);
/// Whether the player is in the beginner round rather than the masters season: during the tutorial and until the
/// round joined in it ends, or all along with `beginner-masters`.
bool PlaysBeginnerMasters(const Player& player);

/// Whether the player is to hear of the seasons again: at a login, on joining a round, and on reaching the rush's
/// level.
bool IsEventNews(const Player& player, const Account* before);
/// Tells every season without `before`, as at a login; else those of the boards that the player joined since, and the
/// rush's once the player reaches its level.
void SendEventSeasons(Session& session, const Player& player, const Account* before);

/// Tells the player of the season of the board whose round has just begun, as the server does at every round's start:
/// the rush's to those who have reached it, the masters' or the beginner round's to those who play it.
void AnnounceRound(Session& session, const Player& player, Board board);

/// Counts a landed fish in each running round that the player joined and whose goal it is, and tells the client of
/// the rankings that changed once the answer is out.
void RankCatch(Player& player, const Catch& landed);

/// The ledger's name for the ranking reward of a round.
std::string RankingReason(Board board, int32_t round);

/// A player of the events scenario: past the rush's level, with a round of each event behind them whose rewards wait.
void PrepareEvents(Player& player);

}  // namespace sandbox
