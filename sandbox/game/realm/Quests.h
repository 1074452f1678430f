#pragma once

#include <cstdint>
#include <vector>

#include "refdata/tables/CReferenceManager.h"

namespace sandbox {

/// Something a player did that quests may count.
struct Deed {
    enum class Kind : uint8_t { Catch, BattleJoined, BattleWon, RushJoined, MastersJoined, WinningPackOpened };

    Kind kind = Kind::Catch;
    bool inBattle = false;
    // Of a catch.
    uint8_t map = 0;
    int32_t fish = 0;
    uint8_t grade = 0;
    uint8_t stars = 0;
    int32_t points = 0;
    /// The map of the rod it was caught with.
    uint8_t rodMap = 0;
    std::vector<uint8_t> boosters;
};

/// How far a player has come with one quest.
struct QuestProgress {
    int32_t value = 0;
    bool complete = false;

    bool operator==(const QuestProgress&) const = default;
};

/// Says which deeds a quest counts, by its kind and the conditions of its row, and what they do to its progress.
class QuestEvaluator {
public:
    /// The tables must outlive it.
    explicit QuestEvaluator(const CReferenceManager& tables) : m_tables(tables) {}

    /// Whether the deed is of the quest's kind and meets each of its conditions. A kind or a condition that no
    /// deed can meet yet, such as a licence's add-on, counts nothing.
    bool Counts(const CRefQuest& quest, const Deed& deed) const;
    /// The progress after the deed: a count or a sum goes up, a record keeps the best points, and a quest is
    /// complete once it reaches its target. Without a target it never is.
    QuestProgress Apply(const CRefQuest& quest, QuestProgress progress, const Deed& deed) const;

private:
    const CReferenceManager& m_tables;
};

}  // namespace sandbox
