/*
 * Runs the quest events: a normal and a weekly one that go by rounds of the calendar, and one
 * event for each map that ends at its own time. The account's QuestBook holds a run for each, with
 * tallies, points and claimed milestones. CountDeed moves the tallies and recomputes the points,
 * claims read the points, and SendQuestNews compares the book with an earlier one to send only
 * what changed. TendQuests turns rounds over as the clock moves on, and milestones reached but not
 * claimed can still be collected afterwards as leftovers.
 */
#include "sandbox/game/rules/Quests.h"

#include <algorithm>

#include "base/text/Parse.h"
#include "messages/Catalogue.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/realm/Quests.h"
#include "sandbox/game/rules/Rules.h"
#include "sandbox/game/rules/Tutorial.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

using enum EEventType;

// Stands in when the configured length is missing, is no number or is not above zero, so that
// DayLength can be divided by.
constexpr int kDefaultDayMinutes = 24 * 60;
/// How long a map's quest event runs from the moment the player first has it.
constexpr int kMapEventDays = 7;
/// The quest taker's points in the round before the running one.
constexpr int32_t kLastRoundPoints = 5000;
/// How long the day lasts after the first quest taker is made, with the scenario that ends it early.
constexpr TimeSpan kDayChangeAfter = TimeSpan::FromMinutes(4);

/// What the tables say of the season that a run belongs to.
struct QuestSeason {
    // A map's season uses the map's number here.
    int32_t id = 0;
    int32_t group = 0;
    // Key of the quest group list, from which ListsOf gathers the quests.
    int32_t groupList = 0;
    // Key of the milestone rows, which MilestonesOf looks up.
    int32_t milestones = 0;
    // Whether the points of a run also go to the rankings; false for a map.
    bool ranked = false;
    /// The group of the rewards by place.
    int32_t rankingRewards = 0;
};

/// One quest of a season's lists, in the tables' order.
struct Listed {
    // The quest's id, which is also the key of its tally in a run.
    int32_t quest = 0;
    EQuestCategory category = EQuestCategory::SEASON;
    /// Of a daily quest.
    int32_t day = 0;
};

// Every type but the weekly one maps to the normal board, so a map event must not be passed here:
// its points would land in the normal ranking.
Board BoardOf(EEventType type) { return type == WEEKLYQUEST ? Board::WeeklyQuest : Board::Quest; }

// Flattens a table of lists into one row list, in the order of the keys and then of each list.
// SeasonOf picks by position, so this order decides which season a round gets.
template <class Table>
auto AllRows(const Table& table) {
    std::vector<typename Table::mapped_type::value_type> rows;
    for (const auto& [key, list] : table) rows.insert(rows.end(), list.begin(), list.end());
    return rows;
}

/// The season rows take turns, one a round.
std::optional<QuestSeason> SeasonOf(const Realm& realm, EEventType type, int32_t round) {
    // With three rows, round 1 takes index 0, round 3 index 2, and round 4 index 0 again; round 0
    // is treated like round 1. The rows must not be empty, or the remainder would divide by zero,
    // which is why both callers check first.
    const auto pick = [round](const auto& rows) {
        return rows[static_cast<size_t>(std::max(round - 1, 0)) % rows.size()];
    };
    if (type == NORMALQUEST) {
        const auto rows = AllRows(realm.tables.GetRefQuestSeasons());
        if (rows.empty()) return std::nullopt;
        const CRefQuestSeason* row = pick(rows);
        return QuestSeason{row->SeasonID,          row->GroupID,
                           row->QuestGroupList,    row->QuestPointSumRewardID,
                           row->RankingOnOff != 0, row->QuestRankingRewardID};
    }
    const auto rows = AllRows(realm.tables.GetRefWeeklyQuestSeasons());
    if (rows.empty()) return std::nullopt;
    const CRefWeeklyQuestSeason* row = pick(rows);
    return QuestSeason{row->SeasonID,          row->GroupID,
                       row->QuestGroupList,    row->QuestPointSumRewardID,
                       row->RankingOnOff != 0, row->QuestRankingRewardID};
}

// A map has no rounds, so its one row is the season for good. The group is 0 and there are no
// rewards by place.
std::optional<QuestSeason> MapSeason(const Realm& realm, uint8_t map) {
    const CRefUnlockQuestSeasonInfo* row = realm.tables.FindRefUnlockQuestSeasonInfo(map);
    if (!row) return std::nullopt;
    return QuestSeason{map, 0, row->QuestGroupList, row->QuestPointSumRewardID, false};
}

// Without a season or its group list the result is empty, so callers can loop over it unchecked. A
// season quest gets day 0, a daily one the start day of its group, and groups of another category
// are left out.
std::vector<Listed> ListsOf(const Realm& realm, const std::optional<QuestSeason>& season) {
    std::vector<Listed> listed;
    const auto* groups = season ? realm.tables.FindRefQuestGroupList(season->groupList) : nullptr;
    if (!groups) return listed;
    for (const CRefQuestGroupList* group : *groups) {
        const auto category = static_cast<EQuestCategory>(group->QuestType);
        if (category == EQuestCategory::SEASON) {
            if (const auto* rows = realm.tables.FindRefSeasonQuestGroup(group->QuestGroup)) {
                for (const auto* row : *rows) listed.push_back({row->QuestID, category, 0});
            }
        } else if (category == EQuestCategory::DAILY) {
            if (const auto* rows = realm.tables.FindRefDailyQuestListGroup(group->QuestGroup)) {
                for (const auto* row : *rows) listed.push_back({row->QuestID, category, group->DailyQuestStartDay});
            }
        }
    }
    return listed;
}

TimeSpan DayLength(const Realm& realm) {
    const CRefQuestConfig* row = realm.tables.FindRefQuestConfig("DailyQuestDurationMin");
    // A missing row and a value that does not parse both become 0, which the next line turns into
    // the default.
    const int minutes = row ? ParseNumber<int>(row->Value).value_or(0) : 0;
    return TimeSpan::FromMinutes(minutes > 0 ? minutes : kDefaultDayMinutes);
}

/// The day of the round that the clock is in, from 1.
int32_t DayOf(const Realm& realm, const Round& round) {
    const int64_t length = DayLength(realm).Ticks();
    // The shift moves the clock, not the round. With days of 1440 minutes and no shift, 1500
    // minutes into the round gives 1500 / 1440 + 1, day 2; a time before the start counts as day
    // 1.
    const TimeSpan since = realm.clock.UtcNow() + realm.questDayShift - round.start;
    return static_cast<int32_t>(std::max<int64_t>(since.Ticks(), 0) / length) + 1;
}

DateTime DayEnd(const Realm& realm, const Round& round, int32_t day) {
    // The shift is taken off again because DayOf adds it to the clock: with days of 24 hours and a
    // shift of 2, day 1 ends 22 hours after the start. The last day cannot outlast its round.
    const DateTime end = round.start + TimeSpan(DayLength(realm).Ticks() * day) - realm.questDayShift;
    return std::min(end, round.end);
}

/// Moves the quests' days on so that the day of the normal quests ends `kDayChangeAfter` from now; the day stays
/// the one it was.
void EndTheDaySoon(Realm& realm) {
    const int64_t length = DayLength(realm).Ticks();
    const Round round = realm.calendar.Current(Board::Quest);
    const int64_t into = std::max<int64_t>((realm.clock.UtcNow() - round.start).Ticks(), 0) % length;
    // With days of 1440 minutes and 600 of them gone, the shift is 1440 - 600 - 4 = 836, so the
    // shifted clock reads minute 1436, four before the day's end.
    const int64_t shift = length - into - kDayChangeAfter.Ticks();
    realm.questDayShift = TimeSpan(shift >= 0 ? shift : shift + length);
}

/// What a quest adds to its event's points: a count pays once it is reached, a progress by the step.
int32_t PointsOf(const CRefQuest& quest, const QuestTally& tally) {
    // The division is between whole numbers on purpose: with a target of 3 and 10 points, a NORMAL
    // tally of 2 pays 0 and one of 3 pays 10, while a PROGRESS tally of 2 pays 20. Other goal
    // types give no points.
    switch (static_cast<EQuestGoalType>(quest.GoalType)) {
        case EQuestGoalType::NORMAL:
            return quest.TargetValue > 0 ? tally.value / quest.TargetValue * quest.QuestPoint : 0;
        case EQuestGoalType::PROGRESS:
        case EQuestGoalType::ENDLESS_PROGRESS: return tally.value * quest.QuestPoint;
        default: return 0;
    }
}

// Sums the points anew from all tallies instead of adding to the old total, so calling it again
// cannot pay a quest twice. A quest that the tables no longer know counts for nothing.
int32_t PointsOf(const Realm& realm, const QuestRun& run) {
    int32_t points = 0;
    for (const auto& [id, tally] : run.quests) {
        if (const CRefQuest* quest = realm.tables.FindRefQuest(id)) points += PointsOf(*quest, tally);
    }
    return points;
}

// Only the weekly type reaches the weekly run; any other gives the normal one, so callers sort out
// map events beforehand.
QuestRun& RunOf(QuestBook& book, EEventType type) { return type == WEEKLYQUEST ? book.weekly : book.normal; }
const QuestRun& RunOf(const QuestBook& book, EEventType type) {
    return type == WEEKLYQUEST ? book.weekly : book.normal;
}

// Null both without a season and without rows for it, so callers test the result before looping.
const RowList<CRefQuestPointSumReward>* MilestonesOf(const Realm& realm, const std::optional<QuestSeason>& season) {
    return season ? realm.tables.FindRefQuestPointSumReward(season->milestones) : nullptr;
}

/// The milestones whose goals the points reached and that were not claimed, as package ids by goal.
std::map<int32_t, int32_t> Unclaimed(const Realm& realm, const std::optional<QuestSeason>& season,
                                     const QuestRun& run) {
    // Keyed by goal, so the goals of a season need to differ from one another.
    std::map<int32_t, int32_t> rewards;
    if (const auto* rows = MilestonesOf(realm, season)) {
        for (const auto* row : *rows) {
            // Reaching the goal exactly is enough. Claims are remembered by OrderID, not by goal
            // or package.
            if (row->QuestPointSumGoal <= run.points && !run.received.contains(row->OrderID))
                rewards[row->QuestPointSumGoal] = row->PackageID;
        }
    }
    return rewards;
}

/// A new round of a normal or weekly event; what the last one reached and left unclaimed waits for a claim.
void StartRound(Player& player, EEventType type) {
    // The old run must be read before it is overwritten: its round names the season whose
    // milestones apply, and its points and claims decide what is left over.
    const Round round = player.realm.calendar.Current(BoardOf(type));
    QuestRun& run = RunOf(player.account.quests, type);
    // Round 0 means that the player has not had a round yet, so there is nothing to carry over.
    if (run.round != 0) {
        const auto last = SeasonOf(player.realm, type, run.round);
        auto rewards = Unclaimed(player.realm, last, run);
        if (last && !rewards.empty())
            player.account.quests.leftovers[type] = {last->id, last->group, std::move(rewards)};
    }
    // Replaces the whole run, so the tallies, points and claims of the last round do not reach
    // into the new one.
    run = {.round = round.id, .day = DayOf(player.realm, round)};
}

/// The round's place is rewarded once the round has ended.
void UpdateRank(Player& player, EEventType type, int32_t before) {
    // Adds only the gain to the rankings: a run that went from 30 to 50 points adds 20. Without a
    // gain, or in an unranked season, nothing is recorded.
    const QuestRun& run = RunOf(player.account.quests, type);
    const auto season = SeasonOf(player.realm, type, run.round);
    if (!season || !season->ranked || run.points <= before) return;
    player.realm.rankings.Add(BoardOf(type), player.account.pid, 0, run.points - before, 0);
    std::vector<int32_t>& unsettled = player.account.events.unsettled[static_cast<uint8_t>(BoardOf(type))];
    // The round is noted once, however often points come in, so that it is not settled twice.
    if (std::ranges::find(unsettled, run.round) == unsettled.end()) unsettled.push_back(run.round);
}

/// With `stale-reward`, the first claim of a quest reward finds it gone, as when another device took it.
void RefuseStaleClaim(Player& player) {
    if (!player.realm.scenarios.Has("stale-reward")) return;
    // The insertion succeeds only the first time for an account, so a second try goes through.
    // Callers place this after their own checks and before they change anything, which leaves the
    // reward there for that second try.
    if (player.realm.staleQuestClaims.insert(player.account.pid).second)
        throw Refusal{EErrorCode::EVENT_NOT_FOUND_REWARD};
}

// The time is checked besides the flag, because the flag is set only when the quests are next
// tended or settled. A run that ends exactly now is over.
bool IsRunning(const Realm& realm, const QuestRun& run) {
    return !run.ended && run.ends > realm.clock.UtcNow().Ticks();
}

// The news

std::shared_ptr<CPlayerQuest> Describe(const Realm& realm, EEventType type, const Listed& listed, const QuestRun& run) {
    // A quest without a tally is shown at zero and in process, and one without a row gets goal
    // type 0, so a listed quest always yields a record.
    const CRefQuest* row = realm.tables.FindRefQuest(listed.quest);
    const auto found = run.quests.find(listed.quest);
    const QuestTally tally = found == run.quests.end() ? QuestTally{} : found->second;
    return std::make_shared<CPlayerQuest>(
        CPlayerQuest{.QuestID = listed.quest,
                     .EventType = type,
                     .Category = listed.category,
                     .GoalType = static_cast<EQuestGoalType>(row ? row->GoalType : 0),
                     .Value = tally.value,
                     .State = tally.complete ? EQuestState::COMPLETE : EQuestState::IN_PROCESS});
}

RecordList<CQuestMileStoneInfo> MilestoneRecords(const Realm& realm, const std::optional<QuestSeason>& season,
                                                 const QuestRun& run) {
    // Claimed milestones stay in the list with their mark set.
    RecordList<CQuestMileStoneInfo> records;
    if (const auto* rows = MilestonesOf(realm, season)) {
        for (const auto* row : *rows) {
            records.emplace_back(new CQuestMileStoneInfo{row->OrderID, row->QuestPointSumGoal, row->PackageID,
                                                         run.received.contains(row->OrderID)});
        }
    }
    return records;
}

/// The quests whose progress differs from before, among those the player has been given.
RecordList<CPlayerQuest> Advanced(const Realm& realm, EEventType type, const std::vector<Listed>& lists,
                                  const QuestRun& now, const QuestRun& before) {
    // A missing earlier tally counts as an empty one, so a first step shows as progress. Daily
    // quests of days still to come are held back, as the client has not been given them.
    RecordList<CPlayerQuest> advanced;
    for (const Listed& listed : lists) {
        if (listed.category == EQuestCategory::DAILY && listed.day > now.day) continue;
        const auto a = now.quests.find(listed.quest);
        const auto b = before.quests.find(listed.quest);
        const QuestTally was = b == before.quests.end() ? QuestTally{} : b->second;
        if (a != now.quests.end() && a->second != was) advanced.push_back(Describe(realm, type, listed, now));
    }
    return advanced;
}

// Sends the news of a normal or weekly event, with the message types as parameters because the two
// events differ only in these. Without an earlier run everything is sent; otherwise the header,
// the quests and the milestones each go out only if their part of the run changed.
template <class Header, class Lists, class Milestones>
void SendSeasonNews(Session& session, const Realm& realm, EEventType type, const QuestRun& now,
                    const QuestRun* before) {
    const Round round = realm.calendar.At(BoardOf(type), now.round);
    const auto season = SeasonOf(realm, type, now.round);
    if (now.round == 0 || !season) return;
    // Stands first in the conditions below, so that `before` is not read when it is null. It means
    // new to this client, unlike the run's own `fresh`, which lasts until the player joins the
    // event.
    const bool fresh = !before || before->round != now.round;
    if (fresh || before->dayPending != now.dayPending || before->fresh != now.fresh) {
        session.Send(Header{.State = ESeasonState::RUNNING,
                            .SeasonID = season->id,
                            .GroupID = season->group,
                            .StartTime = round.start,
                            .EndTime = round.end,
                            .IsNewSeason = now.fresh,
                            .IsRankingOn = season->ranked,
                            .DailyQuestEndTime = DayEnd(realm, round, now.day),
                            .IsDailyQuestChanged = now.dayPending});
    }
    const std::vector<Listed> lists = ListsOf(realm, season);
    // A new day sends the full lists again, as further daily quests come into view; within a day
    // the progress is enough.
    if (fresh || before->day != now.day) {
        Lists notice{.QuestPoint = now.points, .DailyQuestStartDay = now.day};
        // The bare index creates an empty entry, so on day 3 the days 1, 2 and 3 are all present,
        // even one without quests.
        for (int32_t day = 1; day <= now.day; ++day) notice.DailyQuestList[day];
        for (const Listed& listed : lists) {
            if (listed.category == EQuestCategory::SEASON) {
                // Season quests are listed whatever the day.
                notice.SeasonQuestList.push_back(Describe(realm, type, listed, now));
            } else if (listed.day <= now.day && listed.day >= 1) {
                notice.DailyQuestList[listed.day].push_back(Describe(realm, type, listed, now));
            }
        }
        session.Send(notice);
    } else if (auto advanced = Advanced(realm, type, lists, now, *before); !advanced.empty()) {
        session.Send(GS2CProtocol_NotifyQuestProgress{
            std::move(advanced), std::make_shared<CQuestEventInfo>(CQuestEventInfo{type, 0, now.points})});
    }
    // Points alone do not resend the milestones; only a claim changes these records.
    if (fresh || before->received != now.received) session.Send(Milestones{MilestoneRecords(realm, season, now)});
}

// Gathers the news of all maps into one message of each kind, and leaves progress as one message
// per map. The header goes out ahead of the lists, the milestones and the progress.
void SendMapNews(Session& session, const Realm& realm, const QuestBook& now, const QuestBook* before) {
    GS2CProtocol_NotifyUnlockQuestEventInfo headers;
    GS2CProtocol_NotifyUnlockQuestInfo lists;
    GS2CProtocol_NotifyUnlockQuestMileStoneInfo milestones;
    std::vector<GS2CProtocol_NotifyQuestProgress> progress;
    for (const auto& [map, run] : now.maps) {
        // The end of `now.maps` only gives the expression its type when there is no earlier book;
        // the next line tests `before` first and never uses it then.
        const auto found = before ? before->maps.find(map) : now.maps.end();
        const QuestRun* was = before && found != before->maps.end() ? &found->second : nullptr;
        const auto season = MapSeason(realm, map);
        if (!season) continue;
        // Covers a new map, a changed end time and the moment when the run is marked as ended.
        if (!was || was->ended != run.ended || was->ends != run.ends) {
            headers.UnlockQuestEventInfos.emplace_back(new CUnlockQuestEventInfo{
                run.ended ? ESeasonState::END : ESeasonState::RUNNING, map, DateTime(run.ends)});
        }
        const std::vector<Listed> listed = ListsOf(realm, season);
        // A map that the client has not seen gets its full list; a known one only reports the
        // quests that moved.
        if (!was) {
            auto info = std::make_shared<CUnlockQuestInfo>(CUnlockQuestInfo{.MapID = map, .QuestPoint = run.points});
            for (const Listed& quest : listed) info->QuestList.push_back(Describe(realm, UNLOCKQUEST, quest, run));
            lists.UnlockQuestInfos.push_back(info);
        } else if (auto advanced = Advanced(realm, UNLOCKQUEST, listed, run, *was); !advanced.empty()) {
            progress.push_back({std::move(advanced),
                                std::make_shared<CQuestEventInfo>(CQuestEventInfo{UNLOCKQUEST, map, run.points})});
        }
        if (!was || was->received != run.received)
            milestones.UnlockMileStoneInfos[map] = MilestoneRecords(realm, season, run);
    }
    // Without an earlier book the three messages are sent even when empty; later only those with
    // something in them.
    if (!before || !headers.UnlockQuestEventInfos.empty()) session.Send(headers);
    if (!before || !lists.UnlockQuestInfos.empty()) session.Send(lists);
    if (!before || !milestones.UnlockMileStoneInfos.empty()) session.Send(milestones);
    for (const auto& notice : progress) session.Send(notice);
}

GS2CProtocol_NotifyEventMilestoneRewardInfo LeftoverNotice(EEventType type, const QuestLeftover& leftover) {
    GS2CProtocol_NotifyEventMilestoneRewardInfo notice{
        .EventType = type, .SeasonID = leftover.season, .GroupID = leftover.group};
    for (const auto& [goal, package] : leftover.rewards) notice.RewardInfos[goal] = package;
    return notice;
}

// The rules

QuestRun* ClaimedRun(Player& player, EEventType type, uint8_t map) {
    QuestBook& book = player.account.quests;
    if (type == NORMALQUEST || type == WEEKLYQUEST) return &RunOf(book, type);
    if (type != UNLOCKQUEST) return nullptr;
    const auto found = book.maps.find(map);
    return found == book.maps.end() || !IsRunning(player.realm, found->second) ? nullptr : &found->second;
}

void ClaimMilestone(Player& player, const C2GSProtocol_QuestMilestoneRewardReq& request,
                    GS2CProtocol_QuestMilestoneRewardAck& ack) {
    ack.EventType = request.EventType;
    // The beginner quests keep their milestones with the tutorial, so none of the runs here is
    // touched.
    if (request.EventType == BEGINNER_QUEST) return ClaimTutorialMilestone(player, request.RewardOrderID);
    QuestRun& run = Found(ClaimedRun(player, request.EventType, request.ID), EErrorCode::EVENT_NOT_FOUND_EVENT);
    const auto season = request.EventType == UNLOCKQUEST ? MapSeason(player.realm, request.ID)
                                                         : SeasonOf(player.realm, request.EventType, run.round);
    const auto& milestone =
        Found(FindRow(MilestonesOf(player.realm, season), &CRefQuestPointSumReward::OrderID, request.RewardOrderID),
              EErrorCode::QUEST_NOT_FOUND_QUEST_TYPE);
    Require(!run.received.contains(milestone.OrderID), EErrorCode::QUEST_ALREADY_GET_REWARD);
    Require(run.points >= milestone.QuestPointSumGoal, EErrorCode::QUEST_NOT_ENOUGH_POINT);
    // The checks on the milestone come first, so a claim that would fail anyway does not use up
    // the one staged refusal.
    RefuseStaleClaim(player);
    // Marked by OrderID, which the check above reads, so that a repeated claim is refused.
    run.received.insert(milestone.OrderID);
    GrantPackage(player, milestone.PackageID);
}

void ResetDaily(Player& player, const C2GSProtocol_ResetDailyQuestReq& request, GS2CProtocol_ResetDailyQuestAck& ack) {
    ack.EventType = request.EventType;
    Require(request.EventType == NORMALQUEST || request.EventType == WEEKLYQUEST,
            EErrorCode::QUEST_NOT_FOUND_QUEST_TYPE);
    QuestRun& run = RunOf(player.account.quests, request.EventType);
    const Round round = player.realm.calendar.Current(BoardOf(request.EventType));
    // If the round has turned but the run has not followed, the day cannot be reset, as it would
    // be counted in the wrong round.
    Require(run.round == round.id, EErrorCode::EVENT_NOT_FOUND_SEASON);
    // Asked twice, the day is already new.
    run.day = DayOf(player.realm, round);
    // Clearing the mark and moving the day on make SendSeasonNews send a new header and the full
    // lists.
    run.dayPending = false;
}

// The clock

bool QuestsDue(const Realm& realm, const Account& account) {
    // Tells, without changing anything, whether TendQuests has work to do, so the conditions of
    // the two must be kept in step.
    const QuestBook& book = account.quests;
    for (const EEventType type : {NORMALQUEST, WEEKLYQUEST}) {
        const QuestRun& run = RunOf(book, type);
        const Round round = realm.calendar.Current(BoardOf(type));
        // A day already announced is not due again; otherwise the quests would stay due until the
        // client asks for the new day.
        if (run.round != round.id || (!run.dayPending && run.day != DayOf(realm, round))) return true;
    }
    return std::ranges::any_of(book.maps, [&realm](const auto& entry) {
        // The flag keeps an ended map from being due for ever.
        return !entry.second.ended && entry.second.ends <= realm.clock.UtcNow().Ticks();
    });
}

/// A new season starts at once; a new day is only announced, and comes when the client asks for it.
void TendQuests(Player& player) {
    for (const EEventType type : {NORMALQUEST, WEEKLYQUEST}) {
        QuestRun& run = RunOf(player.account.quests, type);
        const Round round = player.realm.calendar.Current(BoardOf(type));
        if (run.round != round.id) {
            StartRound(player, type);
        } else if (run.day != DayOf(player.realm, round)) {
            // The run keeps its old day here, so deeds still count for the old daily quests until
            // ResetDaily moves it on.
            run.dayPending = true;
        }
    }
    for (auto& [map, run] : player.account.quests.maps) {
        if (run.ends <= player.realm.clock.UtcNow().Ticks()) run.ended = true;
    }
}

}  // namespace

// Grants every item of a package in OrderID order and tells the client of the package as a whole.
// An unknown or empty package is refused before anything is granted.
void GrantPackage(Player& player, int32_t packageID) {
    const auto* found = player.realm.tables.FindRefPackage(packageID);
    Require(found && !found->empty(), EErrorCode::FAILED_TO_CREATE_ITEM);
    // A copy, because the sort works in place and the tables are shared and constant.
    RowList<CRefPackage> rows = *found;
    SortRows(rows, &CRefPackage::OrderID);
    auto info = std::make_shared<CPackageItemInfo>(CPackageItemInfo{.PackageID = packageID});
    for (const CRefPackage* row : rows) {
        const auto type = static_cast<EItemType>(row->ItemType);
        player.Grant(type, row->ItemKey, row->ItemAmount);
        info->SubItemInfos.emplace_back(
            new CPackageSubItemInfo{.OrderID = row->OrderID,
                                    .ItemInfo = std::make_shared<CRewardItemInfo>(CRewardItemInfo{
                                        .Type = type, .Key = row->ItemKey, .Amount = row->ItemAmount})});
    }
    // Told late, after the loop has granted all the items that the notice lists.
    player.TellLate(GS2CProtocol_NotifyOpenPackageInfo{info});
}

// Brings the runs up to the clock in one go. Unlike TendQuests, it takes a new day at once instead
// of announcing it, so no day is left pending.
void SettleQuests(Player& player) {
    for (const EEventType type : {NORMALQUEST, WEEKLYQUEST}) {
        QuestRun& run = RunOf(player.account.quests, type);
        const Round round = player.realm.calendar.Current(BoardOf(type));
        if (run.round != round.id) StartRound(player, type);
        run.day = DayOf(player.realm, round);
        run.dayPending = false;
    }
    for (auto& [map, run] : player.account.quests.maps) {
        if (run.ends <= player.realm.clock.UtcNow().Ticks()) run.ended = true;
    }
}

// Today's first daily quest and a season quest are under way, the second daily one is done, and so is a season
// quest; the normal event has its first milestone claimed and its second waiting, the weekly one its first claimed and
// the next ahead. The lake's map event has points for a milestone that nobody claims before it ends, three game
// minutes after the account was made; the river's runs for a week. With `day-change` the day ends a few game minutes
// after the first quest taker is made.
void MakeQuestTaker(Player& player) {
    if (!player.realm.scenarios.Has("veteran")) player.MakeVeteran();
    // Must come before SettleQuests, which works out the day from the shift. The shift is set only
    // while it is zero, so a second quest taker does not move the day again.
    if (player.realm.scenarios.Has("day-change") && player.realm.questDayShift == TimeSpan{})
        EndTheDaySoon(player.realm);
    SettleQuests(player);
    Realm& realm = player.realm;
    QuestBook& book = player.account.quests;
    // Fills a run in a fixed order: tallies, then the points they make, then the first milestone
    // if those points reach it, then the ranking.
    const auto fill = [&](EEventType type, QuestRun& run, const std::optional<QuestSeason>& season) {
        for (const Listed& listed : ListsOf(realm, season)) {
            const CRefQuest* quest = realm.tables.FindRefQuest(listed.quest);
            if (!quest || (listed.category == EQuestCategory::DAILY && listed.day > run.day)) continue;
            // At least 1, so that a finished quest never has an empty tally.
            const int32_t target = std::max(quest->TargetValue, 1);
            // The last digit of the id decides the state: 4002 gives 2 and is finished, 4001 gives
            // 1 and is only begun, and other digits stay untouched. A daily quest of an earlier
            // day is finished with digit 1 too.
            const int32_t index = quest->QuestID % 10;
            QuestTally tally;
            if (static_cast<EQuestGoalType>(quest->GoalType) == EQuestGoalType::RECORD) {
                tally.value = 120;
            } else if (index == 2 || (listed.category == EQuestCategory::DAILY && listed.day < run.day && index == 1)) {
                tally = {target, true};
            } else if (index == 1) {
                // One step, but short of the target: a target of 5 gives 1, while a target of 1
                // gives 0 and so no tally at all.
                tally.value = std::min(1, target - 1);
            }
            if (tally.value > 0) run.quests[listed.quest] = tally;
        }
        run.points = PointsOf(realm, run);
        if (const auto* rows = MilestonesOf(realm, season); rows && !rows->empty()) {
            // Only the first row is claimed; a further milestone that the points reach stays open.
            if (run.points >= rows->front()->QuestPointSumGoal) run.received.insert(rows->front()->OrderID);
        }
        // The player counts as having joined the event already.
        run.fresh = false;
        // A map has no ranking, and BoardOf would take it for the normal event. The starting 0
        // enters all the points.
        if (type != UNLOCKQUEST) UpdateRank(player, type, 0);
    };
    fill(NORMALQUEST, book.normal, SeasonOf(realm, NORMALQUEST, book.normal.round));
    fill(WEEKLYQUEST, book.weekly, SeasonOf(realm, WEEKLYQUEST, book.weekly.round));
    // With `quest-ranked`, last week's normal quests ended with a place among the first ten, whose reward waits for
    // the lobby.
    if (const int32_t last = book.normal.round - 1; last > 0 && realm.scenarios.Has("quest-ranked")) {
        realm.rankings.AddTo(Board::Quest, last, player.account.pid, 0, kLastRoundPoints, 0);
        // Marks the round as still to be settled, as UpdateRank does for a round with points.
        player.account.events.unsettled[static_cast<uint8_t>(Board::Quest)].push_back(last);
    }
    const DateTime now = realm.clock.UtcNow();
    // Each licence brings a map event, under the same number.
    for (const auto& [map, licence] : player.account.licences) {
        QuestRun& run = book.maps[map];
        run.ends = (map == 1 ? now + TimeSpan::FromMinutes(3) : now + TimeSpan::FromDays(kMapEventDays)).Ticks();
        fill(UNLOCKQUEST, run, MapSeason(realm, map));
        if (map == 1) {
            // Enough for a second milestone, left for the season's end.
            run.quests[4001] = {3, true};
            run.quests[4002] = {2, true};
            // Needed again, since `fill` summed the points before these two tallies were set. The
            // claims are not looked at again, so a milestone reached only now stays unclaimed.
            run.points = PointsOf(realm, run);
        }
    }
}

// Applies one deed to every quest that is open to it: those of the normal and weekly runs, of the
// maps still running, and last the tutorial's. Each run's points are then summed anew.
void CountDeed(Player& player, const Deed& deed) {
    Realm& realm = player.realm;
    const QuestEvaluator evaluator(realm.tables);
    QuestBook& book = player.account.quests;
    const auto count = [&](QuestRun& run, const std::optional<QuestSeason>& season) {
        for (const Listed& listed : ListsOf(realm, season)) {
            // Only today's daily quests move; those of earlier days stay as they were left.
            if (listed.category == EQuestCategory::DAILY && listed.day != run.day) continue;
            const CRefQuest* quest = realm.tables.FindRefQuest(listed.quest);
            if (!quest) continue;
            // The index creates the tally if there is none; an entry that is still empty after the
            // deed is erased below, so the run keeps only quests with progress.
            QuestTally& tally = run.quests[listed.quest];
            // A finished quest takes no more deeds, so its value and points stand still.
            if (tally.complete) continue;
            const QuestProgress progress = evaluator.Apply(*quest, {tally.value, tally.complete}, deed);
            tally = {progress.value, progress.complete};
            const auto goal = static_cast<EQuestGoalType>(quest->GoalType);
            // Holds the value at the target: a tally of 4 raised by 3 against a target of 5
            // becomes 5. An endless progress is not capped, so it goes on earning points by the
            // step.
            if ((goal == EQuestGoalType::NORMAL || goal == EQuestGoalType::PROGRESS) && quest->TargetValue > 0)
                tally.value = std::min(tally.value, quest->TargetValue);
            if (tally == QuestTally{}) run.quests.erase(listed.quest);
        }
        run.points = PointsOf(realm, run);
    };
    for (const EEventType type : {NORMALQUEST, WEEKLYQUEST}) {
        QuestRun& run = RunOf(book, type);
        // Taken before counting, so that UpdateRank can enter just the gain.
        const int32_t before = run.points;
        // The season is that of the run's own round, which may lag behind the calendar until the
        // quests are tended.
        count(run, SeasonOf(realm, type, run.round));
        UpdateRank(player, type, before);
    }
    for (auto& [map, run] : book.maps) {
        if (IsRunning(realm, run)) count(run, MapSeason(realm, map));
    }
    CountTutorialDeed(player, deed);
}

// Finds the reward for a place in a given round, or null if the season, its rewards or a matching
// row is missing. Any board but the weekly one is read as the normal event.
const CRefQuestRankingReward* QuestRankingReward(const Realm& realm, Board board, int32_t round, int32_t rank) {
    const auto season = SeasonOf(realm, board == Board::WeeklyQuest ? WEEKLYQUEST : NORMALQUEST, round);
    const auto* rows = season ? realm.tables.FindRefQuestRankingReward(season->rankingRewards) : nullptr;
    if (!rows || rank < 1) return nullptr;
    const auto found = std::ranges::find_if(
        *rows, [rank](const CRefQuestRankingReward* row) { return row->RankStart <= rank && rank <= row->RankEnd; });
    return found == rows->end() ? nullptr : *found;
}

// True if the quest can still be worked on in any event: it is listed, not complete, and open now.
// A daily quest has to be of the run's present day, and a map's event has to be running.
bool IsQuestInProcess(const Player& player, int32_t questID) {
    const Realm& realm = player.realm;
    const QuestBook& book = player.account.quests;
    const auto inProcess = [&](const QuestRun& run, const std::optional<QuestSeason>& season) {
        for (const Listed& listed : ListsOf(realm, season)) {
            if (listed.quest != questID || (listed.category == EQuestCategory::DAILY && listed.day != run.day))
                continue;
            const auto found = run.quests.find(questID);
            // No tally means that the quest is listed but not begun, which counts as in process.
            return found == run.quests.end() || !found->second.complete;
        }
        return false;
    };
    if (inProcess(book.normal, SeasonOf(realm, NORMALQUEST, book.normal.round)) ||
        inProcess(book.weekly, SeasonOf(realm, WEEKLYQUEST, book.weekly.round)))
        return true;
    return std::ranges::any_of(book.maps, [&](const auto& entry) {
        return IsRunning(realm, entry.second) && inProcess(entry.second, MapSeason(realm, entry.first));
    });
}

// Sends what changed between two states of the book, or all of it when there is no earlier one, as
// at a login. The rules therefore only change the account and leave these messages to the
// comparison.
void SendQuestNews(Session& session, const Player& player, const QuestBook& now, const QuestBook* before) {
    const Realm& realm = player.realm;
    SendSeasonNews<GS2CProtocol_NotifyQuestEventInfo, GS2CProtocol_NotifyQuestInfo,
                   GS2CProtocol_NotifyQuestMileStoneInfo>(session, realm, NORMALQUEST, now.normal,
                                                          before ? &before->normal : nullptr);
    SendSeasonNews<GS2CProtocol_NotifyWeeklyQuestEventInfo, GS2CProtocol_NotifyWeeklyQuestInfo,
                   GS2CProtocol_NotifyWeeklyQuestMileStoneInfo>(session, realm, WEEKLYQUEST, now.weekly,
                                                                before ? &before->weekly : nullptr);
    SendMapNews(session, realm, now, before);
    for (const auto& [type, leftover] : now.leftovers) {
        // A leftover that was there before has been told already.
        if (before && before->leftovers.contains(type)) continue;
        // A player who is logged in hears of it when the season turns; one who logs in asks for it.
        if (before) session.Send(LeftoverNotice(type, leftover));
    }
}

// Clearing the mark is all that joining does; the changed mark makes SendSeasonNews send the
// header again. False tells the caller that the event is not one of the two handled here.
bool JoinQuestEvent(Player& player, EEventType type) {
    if (type != NORMALQUEST && type != WEEKLYQUEST) return false;
    RunOf(player.account.quests, type).fresh = false;
    return true;
}

// NONE asks for both events, and another type only for itself. Telling takes nothing away, so the
// leftovers can be asked for again until they are claimed.
void NotifyQuestLeftovers(Player& player, EEventType type) {
    for (const EEventType each : {NORMALQUEST, WEEKLYQUEST}) {
        if (type != NONE && type != each) continue;
        const auto found = player.account.quests.leftovers.find(each);
        if (found != player.account.quests.leftovers.end()) player.Tell(LeftoverNotice(each, found->second));
    }
}

// Grants all leftover packages of an event at once; false means that there are none.
bool ReceiveQuestLeftover(Player& player, EEventType type) {
    auto& leftovers = player.account.quests.leftovers;
    const auto found = leftovers.find(type);
    if (found == leftovers.end()) return false;
    RefuseStaleClaim(player);
    for (const auto& [goal, package] : found->second.rewards) GrantPackage(player, package);
    // Erased only after the loop, which reads the rewards from the entry itself.
    leftovers.erase(found);
    return true;
}

// A map's run is not replaced by a next round, so its leftovers are worked out from the run each
// time instead of being stored. Maps with nothing left are passed over.
void NotifyMapLeftovers(Player& player) {
    for (const auto& [map, run] : player.account.quests.maps) {
        if (!run.ended) continue;
        GS2CProtocol_NotifyUnlockEventMilestoneRewardInfo notice{.MapID = map};
        for (const auto& [goal, package] : Unclaimed(player.realm, MapSeason(player.realm, map), run))
            notice.RewardInfos[goal] = package;
        if (!notice.RewardInfos.empty()) player.Tell(std::move(notice));
    }
}

bool ReceiveMapLeftover(Player& player, uint8_t map) {
    auto& maps = player.account.quests.maps;
    const auto found = maps.find(map);
    // While the event runs, its milestones are claimed one at a time through ClaimMilestone.
    if (found == maps.end() || !found->second.ended) return false;
    QuestRun& run = found->second;
    const auto season = MapSeason(player.realm, map);
    // Collected before the claims are marked, since Unclaimed leaves out what is marked as
    // received.
    const auto rewards = Unclaimed(player.realm, season, run);
    if (rewards.empty()) return false;
    RefuseStaleClaim(player);
    // The rows are surely there, as the rewards came from them and are not empty. Marking each one
    // keeps a second call from finding anything to grant.
    for (const auto* row : *MilestonesOf(player.realm, season)) {
        if (rewards.contains(row->QuestPointSumGoal)) run.received.insert(row->OrderID);
    }
    for (const auto& [goal, package] : rewards) GrantPackage(player, package);
    return true;
}

// QuestsDue and TendQuests are handed over as a pair: the first asks whether the clock has changed
// anything, and the second carries it out.
void AddQuestRules(Desk& desk) {
    desk.Answer(ClaimMilestone);
    desk.Answer(ResetDaily);
    desk.Tend(QuestsDue, TendQuests);
}

}  // namespace sandbox
