#pragma once

#include <vector>

#include "messages/Enums.h"
#include "refdata/tables/CReferenceManager.h"
#include "sandbox/game/realm/Calendar.h"

namespace sandbox {

/// A season of a ranked event, as its notice tells it.
struct Season {
    ESeasonState state = ESeasonState::NONE;
    DateTime start;
    DateTime end;
    /// Counts from 1 at the calendar's start; the season's row of the tables follows from it.
    int32_t number = 0;
};

/// The seasons of the rush and the masters on the calendar, with what the tables say of each. A rush season is a day
/// of rounds that stops for the last hours before midnight; a masters season is a round of the weekly board, and the
/// beginner round one of the daily board.
class Seasons {
public:
    static constexpr TimeSpan kRushBreak = TimeSpan::FromHours(2);

    /// The tables may be loaded later; they must outlive it.
    Seasons(const CReferenceManager& tables, const Calendar& calendar) : m_tables(tables), m_calendar(calendar) {}

    /// During a break, the season to come.
    Season Rush(DateTime at) const;
    Season Masters(DateTime at) const;
    Season BeginnerMasters(DateTime at) const;

    /// Null when the tables have none; the seasons take the rows in turn.
    const CRefRushSeason* RushRow(int32_t number) const;
    const CRefMastersSeason* MastersRow(int32_t number) const;

    /// The fish that a rush round is on, in turn through its season's rotation; 0 without one.
    int32_t RushGoalFish(int32_t round) const;
    /// Those of a masters season's row, or of the running season for the beginner round.
    std::vector<int32_t> MastersGoalFish(int32_t number) const;

    /// The reward of a place in a round that has ended; null for none.
    const CRefRushReward* RushReward(int32_t round, int32_t rank) const;
    const CRefMastersReward* MastersReward(int32_t season, int32_t rank) const;
    const CRefMastersReward* BeginnerReward(int32_t rank) const;

private:
    int32_t RushNumber(DateTime at) const;

    const CReferenceManager& m_tables;
    const Calendar& m_calendar;
};

}  // namespace sandbox
