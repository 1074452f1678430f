/*
 * Runs the joining of events and the claiming of their rewards. Join files a round under the
 * account's unsettled rounds; once that round has ended, CheckReward turns the player's place into
 * a debt in the realm's ledger and tells the client of it. A later claim finds the debt by its
 * reason text, marks it claimed and grants the item. The reason text is thus the link between
 * booking, notice and claim, and its writers and readers have to agree on it. PrepareEvents fills
 * rankings, ledger and account with past rounds so that there is something to claim.
 */
#include <fmt/format.h>

#include "messages/Catalogue.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/EventSeasons.h"
#include "sandbox/game/realm/Quests.h"
#include "sandbox/game/rules/Quests.h"
#include "sandbox/game/rules/Rules.h"
#include "sandbox/game/rules/Tutorial.h"

namespace sandbox {
namespace {

using enum EEventType;

// RoundOf tries these boards only, so a ranking debt of a board that is not listed here would
// never be announced to the client.
constexpr Board kRankedBoards[] = {Board::Rush, Board::Masters, Board::BeginnerMasters, Board::Quest,
                                   Board::WeeklyQuest};
/// Where the previous seasons of the quests leave their milestone rewards in the events scenario.
constexpr uint8_t kUnlockMap = 1;
/// Those rewards: a milestone of each season's own track, its goal and the package that it pays.
struct LeftMilestone {
    // The goal is the key under which a notice lists the reward; the ledger does not store it,
    // only the package.
    int32_t goal;
    int32_t package;
};
// PrepareEvents looks up both packages in the tables before it owes them.
constexpr LeftMilestone kSeasonMilestone{100, 9014}, kUnlockMilestone{60, 9033};

// The reverse of EventOf. An event without a board gives nullopt, on which ReceiveEventReward
// refuses the claim.
std::optional<Board> BoardOf(EEventType type) {
    switch (type) {
        case RUSH: return Board::Rush;
        case MASTERS: return Board::Masters;
        case BEGINNER_MASTERS: return Board::BeginnerMasters;
        case NORMALQUEST: return Board::Quest;
        case WEEKLYQUEST: return Board::WeeklyQuest;
        default: return std::nullopt;
    }
}

// The switch has no default; NONE is left for a value that matches none of its cases.
EEventType EventOf(Board board) {
    switch (board) {
        case Board::Rush: return RUSH;
        case Board::Masters: return MASTERS;
        case Board::BeginnerMasters: return BEGINNER_MASTERS;
        case Board::Quest: return NORMALQUEST;
        case Board::WeeklyQuest: return WEEKLYQUEST;
    }
    return NONE;
}

// PrepareEvents owes under this text, and CheckReward and ReceiveEventReward search for the very
// same text. It holds the number of the event type, not that of a season.
std::string MilestoneReason(EEventType type) { return fmt::format("quest season {}", static_cast<int>(type)); }
// CheckUnlockReward reads the map back out of this text with its own sscanf pattern, so a change
// of the wording has to be made in both places.
std::string UnlockReason(int32_t map) { return fmt::format("unlock season {}", map); }

// Compares the whole text and takes the first match. The debt is returned as a copy, so a claim
// that changes the ledger afterwards does not affect it.
std::optional<Owed> FindUnclaimed(const Player& player, const std::string& reason) {
    for (const Owed& owed : player.realm.ledger.Unclaimed(player.account.pid)) {
        if (owed.reason == reason) return owed;
    }
    return std::nullopt;
}

/// Which round of which board a ranking reward of the ledger is for.
std::optional<std::pair<Board, int32_t>> RoundOf(const Owed& owed) {
    for (const Board board : kRankedBoards) {
        // The stem is the reason for round 0 without its last character. That works as long as the
        // reason ends in the plain round number: if round 0 read "x 0", the stem would be "x ",
        // and "x 17" would give round 17.
        const std::string prefix = RankingReason(board, 0);
        const std::string_view stem = std::string_view(prefix).substr(0, prefix.size() - 1);
        if (!owed.reason.starts_with(stem)) continue;
        int32_t round = 0;
        // A matching stem without a number behind it does not end the search; the next board is
        // tried.
        if (std::sscanf(owed.reason.c_str() + stem.size(), "%d", &round) == 1) return std::pair{board, round};
    }
    return std::nullopt;
}

/// A round ends on the calendar of its board; a masters season is a round of its own.
DateTime RoundEnd(const Realm& realm, Board board, int32_t round) { return realm.calendar.At(board, round).end; }

std::optional<std::tuple<EItemType, int32_t, int32_t>> RewardOf(const Realm& realm, Board board, int32_t round,
                                                                int32_t rank) {
    // The lambda is generic because the reward tables may have different row types. A null row,
    // meaning no reward for that rank, becomes nullopt.
    const auto item = [](const auto* row) -> std::optional<std::tuple<EItemType, int32_t, int32_t>> {
        if (!row) return std::nullopt;
        return std::tuple{static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount};
    };
    switch (board) {
        case Board::Rush: return item(realm.seasons.RushReward(round, rank));
        case Board::Masters: return item(realm.seasons.MastersReward(round, rank));
        case Board::BeginnerMasters: return item(realm.seasons.BeginnerReward(rank));
        case Board::Quest: return QuestRankingReward(realm, NORMALQUEST, round, rank);
        case Board::WeeklyQuest: return QuestRankingReward(realm, WEEKLYQUEST, round, rank);
        default: return std::nullopt;
    }
}

/// Books the rewards of the rounds that the player joined and that have ended since; a round without a place or a
/// reward for it books nothing.
void BookRankingRewards(Player& player) {
    Realm& realm = player.realm;
    const DateTime now = realm.clock.UtcNow();
    for (auto& [key, rounds] : player.account.events.unsettled) {
        const auto board = static_cast<Board>(key);
        // The predicate does the booking as well: it returns true once a round is dealt with,
        // which removes it from the list, so a later check cannot owe the same round twice.
        std::erase_if(rounds, [&](int32_t round) {
            // A round that has not ended stays for a later check, as its ranks can still change.
            // One that ends exactly now is settled.
            if (RoundEnd(realm, board, round) > now) return false;
            const auto place = realm.rankings.Find(board, round, player.account.pid);
            const auto reward = place ? RewardOf(realm, board, round, place->rank) : std::nullopt;
            if (reward) {
                const auto [type, itemKey, amount] = *reward;
                // This only records the debt. The item reaches the player when they claim it
                // through Pay.
                realm.ledger.Owe(player.account.pid, RankingReason(board, round), type, itemKey, amount);
            }
            return true;
        });
    }
    // Emptied boards are removed after the loop, because erasing a map entry while the loop stands
    // on it would invalidate its iterator.
    std::erase_if(player.account.events.unsettled, [](const auto& entry) { return entry.second.empty(); });
}

// The ledger keeps the item but not the rank, so the rank is looked up again in the ranking; a
// player without a place there gets rank 0.
std::shared_ptr<CEventRankingRewardInfo> Describe(const Realm& realm, int64_t pid, Board board, int32_t round,
                                                  EItemType type, int32_t key, int32_t amount) {
    const auto place = realm.rankings.Find(board, round, pid);
    return std::make_shared<CEventRankingRewardInfo>(
        CEventRankingRewardInfo{.EventType = EventOf(board),
                                .Rank = place ? place->rank : 0,
                                .ItemInfo = std::make_shared<CRewardItemInfo>(CRewardItemInfo{type, key, amount}),
                                .RoundID = round});
}

/// Every ranking reward that waits for the player, oldest first.
GS2CProtocol_NotifyEventRankingRewardInfo RankingRewards(const Player& player) {
    GS2CProtocol_NotifyEventRankingRewardInfo notice;
    for (const Owed& owed : player.realm.ledger.Unclaimed(player.account.pid)) {
        // The ledger also holds milestone debts. RoundOf finds no board for those, and they are
        // left out of this notice.
        if (const auto round = RoundOf(owed)) {
            notice.RewardInfos.push_back(Describe(player.realm, player.account.pid, round->first, round->second,
                                                  owed.type, owed.key, owed.amount));
        }
    }
    return notice;
}

/// The stale-reward scenario: the oldest ranking reward that the player was paid comes again, as from a server that
/// lost track of it, and its claim is refused.
void PrependStaleReward(const Player& player, GS2CProtocol_NotifyEventRankingRewardInfo& notice) {
    const auto claimed = player.realm.ledger.Claimed(player.account.pid);
    for (const Owed& owed : claimed) {
        if (const auto round = RoundOf(owed)) {
            // Goes to the front, ahead of the rewards that can still be claimed. A claim of it
            // finds no unclaimed debt with that reason, and Pay refuses it.
            notice.RewardInfos.insert(notice.RewardInfos.begin(),
                                      Describe(player.realm, player.account.pid, round->first, round->second, owed.type,
                                               owed.key, owed.amount));
            return;
        }
    }
}

// Keeps two records for a board: the one round joined last, and the list of rounds still to be
// settled. Joining round 8 after round 7 replaces the first but leaves 7 in the list, so its
// reward can still be booked.
void Enter(Player& player, Board board, int32_t round) {
    EventEntries& events = player.account.events;
    int32_t& joined = events.joined[static_cast<uint8_t>(board)];
    // A join of the round that the player is in already changes nothing.
    if (joined == round) return;
    joined = round;
    events.unsettled[static_cast<uint8_t>(board)].push_back(round);
    // Both kinds of masters count as the same deed. It is counted after the check above, so
    // repeated requests for one round do not advance a quest.
    CountDeed(player, {.kind = board == Board::Rush ? Deed::Kind::RushJoined : Deed::Kind::MastersJoined});
}

void Join(Player& player, const C2GSProtocol_JoinEventReq& request, GS2CProtocol_JoinEventAck& ack) {
    using enum EErrorCode;
    ack.EventType = request.EventType;
    const Realm& realm = player.realm;
    const DateTime now = realm.clock.UtcNow();
    switch (request.EventType) {
        case RUSH: {
            Require(player.account.standing.level >= realm.RushConfig("RushUnlockLevel"), EVENT_NOT_FOUND_EVENT);
            const Season season = realm.seasons.Rush(now);
            Require(season.state == ESeasonState::RUNNING, EVENT_NOT_JOIN_TIME);
            // Entry closes the configured minutes before the end. With 10 minutes and an end at
            // 12:00, a join at 11:49 passes and one at 11:50 is refused.
            Require(now < season.end.AddMinutes(-realm.RushConfig("RoundEnterPreventTime")), EVENT_SEASON_ENDING);
            // The id has to come from the calendar, since RoundEnd later looks up the end of the
            // round by this number.
            return Enter(player, Board::Rush, realm.calendar.Current(Board::Rush).id);
        }
        case MASTERS: {
            // PlaysBeginnerMasters splits the players between the two masters events: whoever
            // passes here is refused by BEGINNER_MASTERS, and the reverse.
            Require(!PlaysBeginnerMasters(player), EVENT_NOT_FOUND_EVENT);
            const Season season = realm.seasons.Masters(now);
            Require(now < season.end.AddMinutes(-realm.MastersConfig("RoundEnterPreventTime")), EVENT_SEASON_ENDING);
            return Enter(player, Board::Masters, season.number);
        }
        case BEGINNER_MASTERS:
            Require(PlaysBeginnerMasters(player), EVENT_NOT_FOUND_EVENT);
            // A player in the tutorial gets in only if the tutorial has come to its masters part;
            // after the tutorial this check is no hurdle.
            Require(!IsInTutorial(player) || ReachesTutorialMasters(player.account.tutorial), EVENT_NOT_FOUND_EVENT);
            return Enter(player, Board::BeginnerMasters, realm.seasons.BeginnerMasters(now).number);
        // The remaining event types go to the quest rules, and a false from there becomes the
        // refusal.
        default: Require(JoinQuestEvent(player, request.EventType), EVENT_NOT_FOUND_EVENT);
    }
}

/// The client asks after each round and at the lobby's first entry: the ranking rewards of every event come, and at
/// that entry also the milestone rewards of the quests' previous season.
void CheckReward(Player& player, const C2GSProtocol_NotifyEventCheckReward& request) {
    // Has to run before the rewards are collected, or a round that ended since the last check
    // would be missing from this notice.
    BookRankingRewards(player);
    GS2CProtocol_NotifyEventRankingRewardInfo rewards = RankingRewards(player);
    if (request.EventType == NONE && player.realm.scenarios.Has("stale-reward")) PrependStaleReward(player, rewards);
    if (!rewards.RewardInfos.empty()) player.Tell(std::move(rewards));
    NotifyQuestLeftovers(player, request.EventType);
    // NONE marks the lobby's first entry; a check after a round names its event and stops here.
    if (request.EventType != NONE) return;
    for (const EEventType type : {NORMALQUEST, WEEKLYQUEST}) {
        if (const auto owed = FindUnclaimed(player, MilestoneReason(type))) {
            GS2CProtocol_NotifyEventMilestoneRewardInfo notice{.EventType = type, .SeasonID = 1, .GroupID = 1};
            // The map runs from goal to package, so the client gets 100 with the key of the
            // package that is owed.
            notice.RewardInfos[kSeasonMilestone.goal] = owed->key;
            player.Tell(std::move(notice));
        }
    }
}

void CheckUnlockReward(Player& player) {
    NotifyMapLeftovers(player);
    for (const Owed& owed : player.realm.ledger.Unclaimed(player.account.pid)) {
        int32_t map = 0;
        // Debts with another reason do not match the pattern and are passed over. A matching one
        // gets a notice of its own, since a notice names a single map.
        if (std::sscanf(owed.reason.c_str(), "unlock season %d", &map) != 1) continue;
        GS2CProtocol_NotifyUnlockEventMilestoneRewardInfo notice{.MapID = map};
        notice.RewardInfos[kUnlockMilestone.goal] = owed.key;
        player.Tell(std::move(notice));
    }
}

// Takes the optional straight from FindUnclaimed, so that a reward that is absent or already
// claimed is refused in one place.
void Pay(Player& player, const std::optional<Owed>& owed) {
    Require(owed.has_value(), EErrorCode::EVENT_NOT_FOUND_REWARD);
    // The claim comes before the grant: if the ledger does not confirm it, the request is refused
    // and nothing is handed out.
    const auto claimed = player.realm.ledger.Claim(player.account.pid, owed->id);
    Require(claimed.has_value(), EErrorCode::EVENT_NOT_FOUND_REWARD);
    // The key of a package debt names the package for GrantPackage, which gets no amount; other
    // items are granted with the amount of the debt.
    if (claimed->type == EItemType::PACKAGE) return GrantPackage(player, claimed->key);
    player.Grant(claimed->type, claimed->key, claimed->amount);
}

void ReceiveEventReward(Player& player, const C2GSProtocol_ReceiveEventRewardReq& request,
                        GS2CProtocol_ReceiveEventRewardAck& ack) {
    ack.EventType = request.EventType;
    ack.RewardType = request.RewardType;
    const auto board = BoardOf(request.EventType);
    Require(board.has_value(), EErrorCode::EVENT_NOT_FOUND_REWARD);
    switch (request.RewardType) {
        case EEventRewardType::RANKING:
            // Guards the cast below. A larger number would wrap, so that 4294967299 would become 3
            // and claim the reward of round 3.
            Require(std::in_range<int32_t>(request.RoundID), EErrorCode::EVENT_NOT_FOUND_REWARD);
            return Pay(player, FindUnclaimed(player, RankingReason(*board, static_cast<int32_t>(request.RoundID))));
        case EEventRewardType::MILESTONE:
            // What the quest rules still hold for the event is paid first; the ledger is asked
            // only when they had nothing to pay.
            if (ReceiveQuestLeftover(player, request.EventType)) return;
            return Pay(player, FindUnclaimed(player, MilestoneReason(request.EventType)));
        default: throw Refusal{EErrorCode::EVENT_NOT_FOUND_REWARD};
    }
}

void ReceiveUnlockEventReward(Player& player, const C2GSProtocol_ReceiveUnlockEventRewardReq& request,
                              GS2CProtocol_ReceiveUnlockEventRewardAck& ack) {
    ack.MapID = request.MapID;
    // Same order as for the quest milestones: the map's own leftover first, then the debt in the
    // ledger.
    if (ReceiveMapLeftover(player, request.MapID)) return;
    Pay(player, FindUnclaimed(player, UnlockReason(request.MapID)));
}

}  // namespace

// Sets up an account whose past rounds are ready to be settled. The ranking rewards are not owed
// here, except for the stale one: the rounds are listed as unsettled, and the first CheckReward
// books them.
void PrepareEvents(Player& player) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    const DateTime now = realm.clock.UtcNow();
    // Join refuses the rush below this level. A player who is already higher keeps their level.
    player.SetLevel(std::max(player.account.standing.level, realm.RushConfig("RushUnlockLevel")));

    // The rush round before this one, with a place among the first ten.
    constexpr int32_t kRushPoints = 5200, kMastersPoints = 5800;
    const int32_t rushRound = realm.calendar.Current(Board::Rush).id - 1;
    realm.rankings.AddTo(Board::Rush, rushRound, pid, realm.seasons.RushGoalFish(rushRound), kRushPoints, 3);
    // Names the previous round, so that a join of the current one counts as new in Enter.
    player.account.events.joined[static_cast<uint8_t>(Board::Rush)] = rushRound;
    player.account.events.unsettled[static_cast<uint8_t>(Board::Rush)] = {rushRound};
    // This round has a catch of its goal fish already, so that the player stands in its ranking; the client joins it.
    constexpr int32_t kRoundPoints = 120;
    const int32_t round = rushRound + 1;
    // Only the ranking is filled. The round is neither joined nor unsettled yet; Enter adds it
    // when the client joins.
    realm.rankings.AddTo(Board::Rush, round, pid, realm.seasons.RushGoalFish(round), kRoundPoints, 1);

    // Last week's masters season, and this week's not joined yet.
    const int32_t season = realm.seasons.Masters(now).number - 1;
    const std::vector<int32_t> goals = realm.seasons.MastersGoalFish(season);
    // A season without goal fish gets the entry with fish 0, since back() on an empty vector is
    // undefined.
    realm.rankings.AddTo(Board::Masters, season, pid, goals.empty() ? 0 : goals.back(), kMastersPoints, 4);
    player.account.events.unsettled[static_cast<uint8_t>(Board::Masters)] = {season};

    // The stale-reward scenario's: a round further back, whose reward was paid long ago.
    if (realm.scenarios.Has("stale-reward")) {
        // With round 12 running, the round above is 11 and this one is 10, so the paid reward does
        // not collide with the one still to be booked.
        const int32_t paid = rushRound - 1;
        realm.rankings.AddTo(Board::Rush, paid, pid, realm.seasons.RushGoalFish(paid), kRushPoints, 3);
        // The place is read without a check because AddTo has just entered the player in this
        // round.
        if (const auto reward = RewardOf(realm, Board::Rush, paid, realm.rankings.Find(Board::Rush, paid, pid)->rank)) {
            const auto [type, key, amount] = *reward;
            // Owe returns the id that Claim needs. The debt is opened and closed at once without a
            // Grant, which puts it among the claimed ones, where PrependStaleReward looks.
            realm.ledger.Claim(pid, realm.ledger.Owe(pid, RankingReason(Board::Rush, paid), type, key, amount));
        }
    }

    // The quests' previous seasons left a milestone reward each: a package, as every milestone pays.
    for (const auto& [reason, milestone] : {std::pair{MilestoneReason(NORMALQUEST), kSeasonMilestone},
                                            std::pair{UnlockReason(kUnlockMap), kUnlockMilestone}}) {
        Found(realm.tables.FindRefPackage(milestone.package));
        realm.ledger.Owe(pid, reason, EItemType::PACKAGE, milestone.package, 1);
    }
}

void AddEventRules(Desk& desk) {
    desk.Answer(Join);
    desk.Hear(CheckReward);
    // This message is registered by its id, and its handler takes the player alone.
    desk.Hear(C2GSProtocol::NotifyUnlockEventCheckReward, CheckUnlockReward);
    desk.Answer(ReceiveEventReward);
    desk.Answer(ReceiveUnlockEventReward);
}

}  // namespace sandbox
