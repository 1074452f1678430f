/*
 * Tells players of the rush, masters and beginner masters seasons. The three notice functions read
 * the season from the realm at the clock's present time and set it against the rounds the player
 * has joined. SendEventSeasons compares the player with an earlier account and sends only what
 * changed, or all that applies when that account is null, while AnnounceRound sends without
 * comparing. Both choose between the masters and the beginner notice by PlaysBeginnerMasters.
 */
#include "sandbox/game/EventSeasons.h"

#include <fmt/format.h>

#include "messages/Catalogue.h"
#include "sandbox/game/Account.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/rules/Tutorial.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

int32_t Joined(const Player& player, Board board) {
    const auto& joined = player.account.events.joined;
    const auto found = joined.find(static_cast<uint8_t>(board));
    return found == joined.end() ? 0 : found->second;
}

bool ReachesRush(const Player& player) {
    return player.account.standing.level >= player.realm.RushConfig("RushUnlockLevel");
}

/// The tutorial opens the beginner round after one of its steps, and tells of it then.
bool ReachedMasters(const Player& player, const Account* before) {
    // True only across the step itself: the snapshot has not reached it and the player has.
    // Without a snapshot it is false, and Changed covers that case.
    return before && IsInTutorial(player) && ReachesTutorialMasters(player.account.tutorial) &&
           !ReachesTutorialMasters(before->tutorial);
}

// Looks at one board only, and a missing entry counts as 0: going from no entry to round 5
// compares 0 with 5 and is a change.
bool Changed(const Player& player, const EventEntries* before, Board board) {
    if (!before) return true;
    const auto key = static_cast<uint8_t>(board);
    const auto was = before->joined.find(key);
    return (was == before->joined.end() ? 0 : was->second) != Joined(player, board);
}

}  // namespace

GS2CProtocol_NotifyRushEventInfo RushNotice(const Player& player) {
    const Realm& realm = player.realm;
    const DateTime now = realm.clock.UtcNow();
    const Season season = realm.seasons.Rush(now);
    const CRefRushSeason* row = realm.seasons.RushRow(season.number);
    const Round round = realm.calendar.Current(Board::Rush);
    // A player who never joined is looked up as round 1; the test for more than 0 below keeps that
    // round from passing as one they joined.
    const Round joined = realm.calendar.At(Board::Rush, std::max(Joined(player, Board::Rush), 1));
    const bool isRunning = season.state == ESeasonState::RUNNING;
    GS2CProtocol_NotifyRushEventInfo notice{
        .State = season.state,
        .StartTime = season.start,
        .EndTime = season.end,
        .IsNewSeason = !(joined.start >= season.start && joined.start < season.end && Joined(player, Board::Rush) > 0),
        .SeasonID = row ? row->SeasonID : 0,
        .GroupID = row ? row->GroupID : 0,
        .GoalFishID = isRunning ? realm.seasons.RushGoalFish(round.id) : 0};
    // Round times go out only to a player who has joined the current round; for others the fields
    // keep their defaults.
    if (isRunning && Joined(player, Board::Rush) == round.id) {
        notice.RoundStartTime = round.start;
        notice.RoundEndTime = round.end;
    }
    return notice;
}

GS2CProtocol_NotifyMastersEventInfo MastersNotice(const Player& player) {
    const Realm& realm = player.realm;
    const Season season = realm.seasons.Masters(realm.clock.UtcNow());
    const CRefMastersSeason* row = realm.seasons.MastersRow(season.number);
    return {.State = season.state,
            .StartTime = season.start,
            .EndTime = season.end,
            .IsNewSeason = Joined(player, Board::Masters) != season.number,
            .SeasonID = row ? row->SeasonID : 0,
            .GroupID = row ? row->GroupID : 0};
}

// The goal fish come from the current masters season, not from the beginner round, whose number
// only decides IsNewSeason.
GS2CProtocol_NotifyBeginnerMastersEventInfo BeginnerNotice(const Player& player) {
    const Realm& realm = player.realm;
    const DateTime now = realm.clock.UtcNow();
    const Season round = realm.seasons.BeginnerMasters(now);
    return {.State = round.state,
            .StartTime = round.start,
            .EndTime = round.end,
            .IsNewSeason = Joined(player, Board::BeginnerMasters) != round.number,
            .GoalFishIDs = realm.seasons.MastersGoalFish(realm.seasons.Masters(now).number)};
}

// A player who joined the current round still counts after the tutorial, until the round's number
// moves on.
bool PlaysBeginnerMasters(const Player& player) {
    const Realm& realm = player.realm;
    const bool inRound =
        Joined(player, Board::BeginnerMasters) == realm.seasons.BeginnerMasters(realm.clock.UtcNow()).number;
    return realm.scenarios.Has("beginner-masters") || IsInTutorial(player) || inRound;
}

// Coarser than SendEventSeasons: a change to any board's entry counts, even a board that has no
// notice here.
bool IsEventNews(const Player& player, const Account* before) {
    if (!before) return true;
    const bool reachedRush = before->standing.level < player.realm.RushConfig("RushUnlockLevel") && ReachesRush(player);
    return reachedRush || ReachedMasters(player, before) || before->events.joined != player.account.events.joined;
}

void SendEventSeasons(Session& session, const Player& player, const Account* before) {
    // The rush is for those who have reached its level, and opens to them when they do.
    const bool reachedRush = before && before->standing.level < player.realm.RushConfig("RushUnlockLevel");
    // reachedRush looks only at the old level; ReachesRush supplies the other half. With an unlock
    // level of 10, going from 9 to 10 sends the notice, while going from 10 to 11 sends it only if
    // the joined round changed.
    if (ReachesRush(player) && (reachedRush || Changed(player, before ? &before->events : nullptr, Board::Rush)))
        session.Send(RushNotice(player));
    const EventEntries* events = before ? &before->events : nullptr;
    if (PlaysBeginnerMasters(player)) {
        // In the tutorial but short of that step, the player hears of neither the beginner round
        // nor the masters.
        if (IsInTutorial(player) && !ReachesTutorialMasters(player.account.tutorial)) return;
        if (Changed(player, events, Board::BeginnerMasters) || ReachedMasters(player, before))
            session.Send(BeginnerNotice(player));
    } else if (Changed(player, events, Board::Masters)) {
        session.Send(MastersNotice(player));
    }
}

void AnnounceRound(Session& session, const Player& player, Board board) {
    if (board == Board::Rush) {
        if (ReachesRush(player)) session.Send(RushNotice(player));
    } else if (board == Board::Masters || board == Board::BeginnerMasters) {
        // Which of the two boards was announced does not matter: what the player plays picks the
        // notice.
        if (!PlaysBeginnerMasters(player)) {
            session.Send(MastersNotice(player));
        } else if (!IsInTutorial(player) || ReachesTutorialMasters(player.account.tutorial)) {
            session.Send(BeginnerNotice(player));
        }
    }
}

// Each named board has wording of its own, so equal round numbers stay apart: round 12 gives "rush
// 12" or "masters 12".
std::string RankingReason(Board board, int32_t round) {
    switch (board) {
        case Board::Rush: return fmt::format("rush {}", round);
        case Board::Masters: return fmt::format("masters {}", round);
        case Board::BeginnerMasters: return fmt::format("beginner masters {}", round);
        case Board::Quest: return fmt::format("quests {}", round);
        case Board::WeeklyQuest: return fmt::format("weekly quests {}", round);
        default: return fmt::format("board {} round {}", static_cast<int>(board), round);
    }
}

}  // namespace sandbox
