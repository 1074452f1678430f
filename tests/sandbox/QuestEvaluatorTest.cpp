/*
 * Checks how QuestEvaluator matches a deed, such as a catch or a won battle, against a quest row.
 * Counts decides whether the deed is of the quest's kind and meets its conditions; Apply returns
 * new progress from the old one by the row's goal type. The quest type table gives each condition
 * value its meaning, so a quest row can only be judged together with its type's row.
 */
#include <gmock/gmock.h>

#include "messages/Enums.h"
#include "sandbox/game/realm/Quests.h"

namespace sandbox {
namespace {

constexpr auto kMap = static_cast<uint8_t>(EQuestConditionType::MAP);
constexpr auto kGrade = static_cast<uint8_t>(EQuestConditionType::FISH_GRADE);
constexpr auto kFish = static_cast<uint8_t>(EQuestConditionType::FISH_ID);
constexpr auto kStars = static_cast<uint8_t>(EQuestConditionType::FISH_STAR);
constexpr auto kAddOn = static_cast<uint8_t>(EQuestConditionType::LICENSE_ADDONCLASS01);

int32_t Type(EQuestType type) { return static_cast<int32_t>(type); }
uint8_t Goal(EQuestGoalType goal) { return static_cast<uint8_t>(goal); }

struct QuestEvaluatorTest : testing::Test {
    // ConditionType1 says what a quest's ConditionValue1 is compared with, and ConditionType2 does
    // the same for ConditionValue2. GET_FISH_ANY is not registered, and a quest of that type
    // counts nothing below.
    QuestEvaluatorTest() {
        tables.RegistRefQuestType({
            {.QuestType = Type(EQuestType::GET_FISH_GRADE_MAP), .ConditionType1 = kGrade, .ConditionType2 = kMap},
            {.QuestType = Type(EQuestType::GET_FISH_STAR_FISHID), .ConditionType1 = kStars, .ConditionType2 = kFish},
            {.QuestType = Type(EQuestType::RECORD_FISH_FISHID), .ConditionType1 = kFish},
            {.QuestType = Type(EQuestType::BATTLE_GET_FISH_STAR_FISHID), .ConditionType1 = kStars},
            {.QuestType = Type(EQuestType::INSTANT_GET_FISH_ANY)},
            {.QuestType = Type(EQuestType::LICENSE_REDRAW_ADDONCLASS01VALUE), .ConditionType1 = kAddOn},
            {.QuestType = Type(EQuestType::WIN_BATTLE)},
        });
    }

    CReferenceManager tables;
    // Built after `tables` but before the constructor body registers the rows, so it must look
    // them up when asked and not when it is built.
    QuestEvaluator quests{tables};
    // The deed most cases use: a catch outside a battle, on map 1, of fish 107 with grade 2 and 3
    // stars.
    const Deed carp{.map = 1, .fish = 107, .grade = 2, .stars = 3, .points = 340};
};

TEST_F(QuestEvaluatorTest, ADeedCountsWhereItIsOfTheKindAndMeetsEveryCondition) {
    const auto quest = [](EQuestType type, int32_t first, int32_t second = 0) {
        return CRefQuest{.QuestType = Type(type), .ConditionValue1 = first, .ConditionValue2 = second};
    };
    // Differs from the carp in this flag alone, so a changed answer can only come from being in a
    // battle.
    Deed inBattle = carp;
    inBattle.inBattle = true;
    // The quest's values follow the order of its type's conditions: {2, 1} for GET_FISH_GRADE_MAP
    // means grade 2 on map 1, and changing either number makes the carp fail.
    const struct {
        CRefQuest quest;
        Deed deed;
        bool counts;
    } cases[] = {
        {quest(EQuestType::GET_FISH_GRADE_MAP, 2, 1), carp, true},
        {quest(EQuestType::GET_FISH_GRADE_MAP, 2, 2), carp, false},
        {quest(EQuestType::GET_FISH_GRADE_MAP, 3, 1), carp, false},
        // Stars are at least so many.
        {quest(EQuestType::GET_FISH_STAR_FISHID, 3, 107), carp, true},
        {quest(EQuestType::GET_FISH_STAR_FISHID, 4, 107), carp, false},
        {quest(EQuestType::BATTLE_GET_FISH_STAR_FISHID, 1), carp, false},
        {quest(EQuestType::BATTLE_GET_FISH_STAR_FISHID, 1), inBattle, true},
        {quest(EQuestType::INSTANT_GET_FISH_ANY, 0), inBattle, false},
        // What no deed can tell yet counts nothing, and a kind of deed counts only for its own kind.
        {quest(EQuestType::LICENSE_REDRAW_ADDONCLASS01VALUE, 1), carp, false},
        {quest(EQuestType::GET_FISH_ANY, 0), carp, false},
        {quest(EQuestType::WIN_BATTLE, 0), carp, false},
        {quest(EQuestType::WIN_BATTLE, 0), Deed{.kind = Deed::Kind::BattleWon}, true},
    };
    for (const auto& [row, deed, counts] : cases) {
        EXPECT_EQ(quests.Counts(row, deed), counts) << "quest type " << row.QuestType;
    }
}

TEST_F(QuestEvaluatorTest, ProgressFollowsTheGoal) {
    const auto quest = [](EQuestType type, EQuestGoalType goal, int32_t target, int32_t fish = 0) {
        return CRefQuest{
            .QuestType = Type(type), .GoalType = Goal(goal), .TargetValue = target, .ConditionValue1 = fish};
    };
    // A normal goal adds one for each deed that counts: 0 to 1, then 2, which meets the target and
    // completes the quest.
    const CRefQuest count = quest(EQuestType::INSTANT_GET_FISH_ANY, EQuestGoalType::NORMAL, 2);
    const QuestProgress once = quests.Apply(count, {}, carp);
    EXPECT_EQ(once, (QuestProgress{.value = 1}));
    EXPECT_EQ(quests.Apply(count, once, carp), (QuestProgress{.value = 2, .complete = true}));

    const CRefQuest record = quest(EQuestType::RECORD_FISH_FISHID, EQuestGoalType::RECORD, 400, 107);
    Deed bigger = carp;
    bigger.points = 410;
    const QuestProgress best = quests.Apply(record, {}, carp);
    EXPECT_EQ(best, (QuestProgress{.value = 340}));
    // A record goal keeps the best points. 340 is short of 400, 410 completes it, and the smaller
    // catch afterwards takes neither the value nor the completion away.
    EXPECT_EQ(quests.Apply(record, quests.Apply(record, best, bigger), carp),
              (QuestProgress{.value = 410, .complete = true}));

    const CRefQuest endless = quest(EQuestType::INSTANT_GET_FISH_ANY, EQuestGoalType::ENDLESS_PROGRESS, 1);
    // An endless goal goes on counting past its target of 1, from 5 to 6, and is not marked
    // complete.
    EXPECT_EQ(quests.Apply(endless, {.value = 5}, carp), (QuestProgress{.value = 6}));
    // A deed that does not count leaves the progress as it was.
    EXPECT_EQ(quests.Apply(record, best, Deed{.fish = 200, .points = 900}), best);
}

}  // namespace
}  // namespace sandbox
