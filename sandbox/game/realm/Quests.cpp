/*
 * Decides whether a deed moves a quest on, and by how much. A fixed table ties each supported
 * quest type to a deed and a mode of play, while the reference tables name up to three conditions,
 * whose values stand in the quest's own row. `Apply` asks `Counts` first and hands the progress
 * back unchanged when the deed does not count. Nothing is stored here: the caller passes the old
 * progress in and keeps the new one.
 */
#include "sandbox/game/realm/Quests.h"

#include <algorithm>
#include <array>

#include "messages/Enums.h"

namespace sandbox {
namespace {

/// Which mode of play a quest kind counts catches in.
enum class Mode : uint8_t { Any, Single, Battle };

struct QuestKind {
    EQuestType type;
    Deed::Kind deed;
    Mode mode = Mode::Any;
};

using enum EQuestType;
// A type that is not listed here never counts, whatever the reference tables say of it. Types that
// share a deed and a mode are told apart by their conditions alone.
constexpr std::array kKinds{
    QuestKind{GET_FISH_ANY, Deed::Kind::Catch},
    QuestKind{GET_FISH_FISHID, Deed::Kind::Catch},
    QuestKind{GET_FISH_MAP, Deed::Kind::Catch},
    QuestKind{GET_FISH_GRADE_MAP, Deed::Kind::Catch},
    QuestKind{GET_FISH_STAR, Deed::Kind::Catch},
    QuestKind{GET_FISH_MAP_STAR, Deed::Kind::Catch},
    QuestKind{GET_FISH_STAR_FISHID, Deed::Kind::Catch},
    QuestKind{GET_FISH_POINT_FISHID, Deed::Kind::Catch},
    QuestKind{GET_FISH_MAP_POINT_GRADE, Deed::Kind::Catch},
    QuestKind{GET_FISH_MAP_STAR_GRADE, Deed::Kind::Catch},
    QuestKind{GET_FISH_EQUIP_LURE_FISHID, Deed::Kind::Catch},
    QuestKind{GET_FISH_FISHID_TUTORIAL, Deed::Kind::Catch},
    QuestKind{RECORD_FISH_GRADE_MAP, Deed::Kind::Catch},
    QuestKind{RECORD_FISH_FISHID, Deed::Kind::Catch},
    QuestKind{RECORD_FISH_MAPID, Deed::Kind::Catch},
    QuestKind{USE_BOOSTER_ID, Deed::Kind::Catch},
    QuestKind{INSTANT_GET_FISH_ANY, Deed::Kind::Catch, Mode::Single},
    QuestKind{INSTANT_GET_FISH_FISHID, Deed::Kind::Catch, Mode::Single},
    QuestKind{INSTANT_GET_FISH_MAP_GRADE, Deed::Kind::Catch, Mode::Single},
    QuestKind{BATTLE_GET_FISH_STAR_FISHID, Deed::Kind::Catch, Mode::Battle},
    QuestKind{BATTLE_GET_FISH_POINT_FISHID, Deed::Kind::Catch, Mode::Battle},
    QuestKind{BATTLE_RECORD_FISH_MAP_FISHID, Deed::Kind::Catch, Mode::Battle},
    QuestKind{BATTLE_RECORD_FISH_MAP_GRADE, Deed::Kind::Catch, Mode::Battle},
    QuestKind{JOIN_BATTLE, Deed::Kind::BattleJoined},
    QuestKind{WIN_BATTLE, Deed::Kind::BattleWon},
    QuestKind{BATTLE_WIN, Deed::Kind::BattleWon},
    QuestKind{BATTLE_WIN_MAP, Deed::Kind::BattleWon},
    QuestKind{BATTLE_WIN_FISHID, Deed::Kind::BattleWon},
    QuestKind{JOIN_RUSH, Deed::Kind::RushJoined},
    QuestKind{JOIN_MASTERS, Deed::Kind::MastersJoined},
    QuestKind{OPEN_WINNINGPACK, Deed::Kind::WinningPackOpened},
};

// Null for a type without an entry. The pointer leads into a constant table, so it stays valid.
const QuestKind* FindKind(int32_t type) {
    const auto found = std::ranges::find(kKinds, static_cast<EQuestType>(type), &QuestKind::type);
    return found == kKinds.end() ? nullptr : &*found;
}

bool Meets(EQuestConditionType condition, int32_t value, const Deed& deed) {
    using enum EQuestConditionType;
    switch (condition) {
        // An unused condition holds whatever its value is, so a type with one condition can leave
        // the other two empty.
        case NONE: return true;
        case MAP: return deed.map == value;
        case FISH_GRADE: return deed.grade == value;
        case FISH_ID: return deed.fish == value;
        // Stars and points are lower bounds, while map, grade and fish must match exactly: a value
        // of 3 accepts 3, 4 or 5 stars but only grade 3.
        case FISH_STAR: return deed.stars >= value;
        case FISH_POINT: return deed.points >= value;
        case EQUIP_MAPID: return deed.rodMap == value;
        case BOOSTERID: return std::ranges::find(deed.boosters, value) != deed.boosters.end();
        // An unknown condition fails, so the quest stands still rather than counting every deed.
        default: return false;
    }
}

}  // namespace

bool QuestEvaluator::Counts(const CRefQuest& quest, const Deed& deed) const {
    const QuestKind* kind = FindKind(quest.QuestType);
    const CRefQuestType* type = m_tables.FindRefQuestType(quest.QuestType);
    if (!kind || !type || kind->deed != deed.kind) return false;
    // `Any` passes both tests, so such a quest counts catches in and out of battle.
    if ((kind->mode == Mode::Single && deed.inBattle) || (kind->mode == Mode::Battle && !deed.inBattle)) return false;
    // The type's row says what to compare and the quest's row with which value, paired by
    // position.
    const std::array conditions{std::pair{type->ConditionType1, quest.ConditionValue1},
                                std::pair{type->ConditionType2, quest.ConditionValue2},
                                std::pair{type->ConditionType3, quest.ConditionValue3}};
    return std::ranges::all_of(conditions, [&deed](const auto& condition) {
        return Meets(static_cast<EQuestConditionType>(condition.first), condition.second, deed);
    });
}

QuestProgress QuestEvaluator::Apply(const CRefQuest& quest, QuestProgress progress, const Deed& deed) const {
    if (!Counts(quest, deed)) return progress;
    const auto goal = static_cast<EQuestGoalType>(quest.GoalType);
    if (goal == EQuestGoalType::RECORD) {
        // With 300 points held, a catch of 250 leaves 300 and one of 420 makes it 420.
        progress.value = std::max(progress.value, deed.points);
    } else {
        ++progress.value;
    }
    // Without this test a target of 0 would be met by the first deed that counts.
    const bool hasTarget = goal != EQuestGoalType::ENDLESS_PROGRESS && quest.TargetValue > 0;
    // Once complete, a quest stays so. With a target of 3, going from 2 to 3 completes it, and
    // later deeds still move the value.
    progress.complete = progress.complete || (hasTarget && progress.value >= quest.TargetValue);
    return progress;
}

}  // namespace sandbox
