/*
 * Turns a moment or a number into a season of the ranked events and finds the table rows that
 * belong to it. Times come from the calendar, rows from the reference tables, and nothing is kept
 * between calls. A date becomes a season number counted from 1, the number picks a row in turn,
 * and that row leads to the goal fish and to the group where a rank's reward is looked up.
 */
#include "sandbox/game/realm/Seasons.h"

#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace sandbox {
namespace {

/// The row of the season with that number, when the rows are taken in turn.
template <class Row, class Map>
const Row* InTurn(const Map& groups, int32_t number) {
    std::vector<const Row*> rows;
    for (const auto& [id, group] : groups) rows.insert(rows.end(), group.begin(), group.end());
    if (rows.empty() || number < 1) return nullptr;
    // With 3 rows, numbers 1 to 3 take rows 0 to 2, and number 4 starts again at row 0.
    return rows[static_cast<size_t>(number - 1) % rows.size()];
}

// Both ends of a row's span belong to it, and the first row that fits wins. A missing group, or a
// rank outside all spans, gives null.
template <class Row>
const Row* ForRank(const RowList<Row>* rows, int32_t rank) {
    if (!rows || rank < 1) return nullptr;
    for (const Row* row : *rows) {
        if (row->RankStart <= rank && rank <= row->RankEnd) return row;
    }
    return nullptr;
}

int MastersConfig(const CReferenceManager& tables, const std::string& key) {
    const CRefMastersConfig* row = tables.FindRefMastersConfig(key);
    return row ? ParseNumber<int>(row->Value).value_or(0) : 0;
}

}  // namespace

int32_t Seasons::RushNumber(DateTime at) const {
    const DateTime first = m_calendar.At(Board::Rush, 1).start;
    // A date before the first round is held at zero, so it falls in season 1. A date 36 hours in
    // has one whole day behind it, so it is season 2.
    return static_cast<int32_t>(std::max<int64_t>((at - first).Ticks(), 0) / TimeSpan::FromDays(1).Ticks()) + 1;
}

Season Seasons::Rush(DateTime at) const {
    const int32_t number = RushNumber(at);
    const DateTime day = m_calendar.At(Board::Rush, 1).start.AddDays(number - 1);
    const DateTime stop = day.AddDays(1) - kRushBreak;
    if (at < stop) return {.state = ESeasonState::RUNNING, .start = day, .end = stop, .number = number};
    // In the break the coming season is a day later at both ends and one higher in number.
    return {.state = ESeasonState::BREAK, .start = day.AddDays(1), .end = stop.AddDays(1), .number = number + 1};
}

Season Seasons::Masters(DateTime at) const {
    const Round round = m_calendar.At(Board::Masters, 1);
    // The first round's length stands for that of the others: 15 days into seven-day rounds is two
    // whole rounds, so number 3.
    const int32_t number =
        static_cast<int32_t>(std::max<int64_t>((at - round.start).Ticks(), 0) / (round.end - round.start).Ticks()) + 1;
    const Round season = m_calendar.At(Board::Masters, number);
    return {.state = ESeasonState::RUNNING, .start = season.start, .end = season.end, .number = number};
}

Season Seasons::BeginnerMasters(DateTime at) const {
    const Round first = m_calendar.At(Board::BeginnerMasters, 1);
    const int32_t number =
        static_cast<int32_t>(std::max<int64_t>((at - first.start).Ticks(), 0) / (first.end - first.start).Ticks()) + 1;
    const Round round = m_calendar.At(Board::BeginnerMasters, number);
    return {.state = ESeasonState::RUNNING, .start = round.start, .end = round.end, .number = number};
}

const CRefRushSeason* Seasons::RushRow(int32_t number) const {
    return InTurn<CRefRushSeason>(m_tables.GetRefRushSeasons(), number);
}

const CRefMastersSeason* Seasons::MastersRow(int32_t number) const {
    return InTurn<CRefMastersSeason>(m_tables.GetRefMastersSeasons(), number);
}

int32_t Seasons::RushGoalFish(int32_t round) const {
    const CRefRushSeason* season = RushRow(RushNumber(m_calendar.At(Board::Rush, round).start));
    const auto* rotation = season ? m_tables.FindRefRushFishRotation(season->GoalFishRotationID) : nullptr;
    if (!rotation || rotation->empty() || round < 1) return 0;
    // The turn counts on from the very first round and does not restart with a new season. With 4
    // fish, round 6 takes index 1.
    return (*rotation)[static_cast<size_t>(round - 1) % rotation->size()]->GoalFishID;
}

std::vector<int32_t> Seasons::MastersGoalFish(int32_t number) const {
    std::vector<int32_t> fish;
    const CRefMastersSeason* season = MastersRow(number);
    if (!season) return fish;
    for (const std::string_view piece : Split(std::string_view(season->GoalFishID), ",")) {
        // Pieces that are no number, or that name no known fish, are left out, so the list may
        // come back empty.
        if (const auto id = ParseNumber<int32_t>(Trim(piece)); id && m_tables.FindRefFish(*id)) fish.push_back(*id);
    }
    return fish;
}

const CRefRushReward* Seasons::RushReward(int32_t round, int32_t rank) const {
    const CRefRushSeason* season = RushRow(RushNumber(m_calendar.At(Board::Rush, round).start));
    return season ? ForRank(m_tables.FindRefRushReward(season->RewardGroupID), rank) : nullptr;
}

const CRefMastersReward* Seasons::MastersReward(int32_t season, int32_t rank) const {
    const CRefMastersSeason* row = MastersRow(season);
    return row ? ForRank(m_tables.FindRefMastersReward(row->RewardGroupID), rank) : nullptr;
}

const CRefMastersReward* Seasons::BeginnerReward(int32_t rank) const {
    return ForRank(m_tables.FindRefMastersReward(MastersConfig(m_tables, "BeginnerRoundRewardGorupID")), rank);
}

}  // namespace sandbox
