#pragma once

#include <optional>

#include "refdata/tables/RowList.h"

namespace EventGoals {

/// The rank to reach for the next better reward: the worst rank of the band above the player's, or the last band's
/// when no band holds the rank; none in the best band, or without bands.
template <class Row>
std::optional<int> TargetRank(const RowList<Row>* rows, int rank) {
    if (!rows || rows->empty()) return std::nullopt;
    const Row* previous = nullptr;
    for (const Row* row : *rows) {
        if (row->RankStart <= rank && rank <= row->RankEnd) {
            if (!previous) return std::nullopt;
            return previous->RankEnd;
        }
        previous = row;
    }
    return rows->back()->RankEnd;
}

/// The points of whoever holds the rank to reach, when the loaded ranking has them.
template <class Row, class Manager>
std::optional<int> NextGoalPoint(const RowList<Row>* rows, int rank, const Manager& manager) {
    const std::optional<int> target = TargetRank(rows, rank);
    if (!target) return std::nullopt;
    const auto holder = manager.GetRecordUser(*target);
    if (!holder) return std::nullopt;
    return holder->Point;
}

}  // namespace EventGoals
