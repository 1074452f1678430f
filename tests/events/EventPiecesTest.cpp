/*
 * Checks the small parts that event screens are built from, in two groups. The goal-rank rule is
 * tested as a plain function over bands held in memory, without a screen. The ranking row and the
 * quest bubble are instantiated from their layouts under the UI root, filled through their
 * setters, and then read back through the labels and sprites they show. The quest test replaces
 * the quest tables first, because the descriptions are looked up by quest id.
 */
#include <gmock/gmock.h>

#include "engine/content/AssetLibrary.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/screens/EventGoals.h"
#include "events/screens/rush/UIFishRushRankingSlot.h"
#include "messages/QuestMessages.h"
#include "messages/RankingMessages.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/events/UIPopupSelectEventInfo.h"

namespace {

// Stands in for a reward table row: TargetRank is a template over the row type, so the two rank
// fields are enough here.
struct Band {
    uint8_t RankStart = 0;
    int RankEnd = 0;
};

TEST(EventGoals, TheRankToReachIsTheWorstOfTheBandAboveOrOfTheLastBand) {
    // The row list holds pointers to these bands, so they have to outlive it.
    const Band first{1, 1}, second{2, 3}, third{4, 10}, last{11, 30};
    const RowList<Band> bands{&first, &second, &third, &last};
    struct Case {
        int rank;
        std::optional<int> target;
    };
    // Rank 5 lies in 4 to 10, so the target is 3, the end of 2 to 3. Rank 30 still belongs to 11
    // to 30 and aims at 10. Rank 50, past the bands, and rank 0 both get 30, while rank 1 has no
    // band above it.
    for (const Case& each : std::vector<Case>{{5, 3}, {2, 1}, {1, std::nullopt}, {50, 30}, {0, 30}, {30, 10}}) {
        EXPECT_EQ(EventGoals::TargetRank(&bands, each.rank), each.target) << each.rank;
    }
    const RowList<Band> none;
    EXPECT_EQ(EventGoals::TargetRank(&none, 5), std::nullopt);
    // The row type is spelled out because it cannot be deduced from a null pointer.
    EXPECT_EQ(EventGoals::TargetRank<Band>(nullptr, 5), std::nullopt);
}

struct EventPiecesTest : ScreenFixture {
    EventPiecesTest() : ScreenFixture("veteran") {}

    static std::string Text(SceneObject& root, std::string_view name) {
        return root.Find(name)->GetComponent<Label>()->Text();
    }
    template <class Piece>
    Ref<Piece> Make(std::string_view layout) {
        // The layout hangs under the UI root and gets a moment to run before the piece is looked
        // up in it.
        const Ref<SceneObject> host = Resources().Instantiate(layout, UIRoot::Instance().Object());
        Wait(0.1f);
        return host->GetComponentInChildren<Piece>();
    }
};

TEST_F(EventPiecesTest, ARankingRowShowsItsMedalTheRankAndATwoDigitLevel) {
    const Ref<UIFishRushRankingSlot> row = Make<UIFishRushRankingSlot>("UI/parts/RushRanking");
    SceneObject& root = row->Object();
    const CRankingProfileInfo other{.PID = 77, .Level = 7, .Name = "Heron"};
    struct Case {
        int rank;
        std::string text, sprite;
    };
    // Rank 0 reads as a dash, yet shares its sprite with rank 4, the first place without a medal.
    for (const Case& each : std::vector<Case>{{0, "-", "Img_Ranking_Except"},
                                              {1, "1", "Img_Ranking_Gold"},
                                              {2, "2", "Img_Ranking_Silver"},
                                              {3, "3", "Img_Ranking_Bronze"},
                                              {4, "4", "Img_Ranking_Except"}}) {
        row->SetInfo(each.rank, &other, 1250);
        EXPECT_EQ(Text(root, "LabelRank"), each.text);
        EXPECT_EQ(root.Find("SpriteRank")->GetComponent<Sprite>()->SpriteName(), each.sprite);
    }
    EXPECT_EQ(Text(root, "LabelLevel"), "07");
    EXPECT_EQ(Text(root, "LabelName"), "Heron");
    EXPECT_EQ(Text(root, "LabelPoint"), "1250");
    // The player's own row is named as the platform names the player, whatever the ranking says.
    const CRankingProfileInfo mine{.PID = AccountManager::Instance().PID(), .Level = 12, .Name = "stale"};
    // With the player's own PID only the name is replaced; the level still comes from the profile.
    row->SetInfo(9, &mine, 10);
    EXPECT_NE(Text(root, "LabelName"), "stale");
    EXPECT_EQ(Text(root, "LabelLevel"), "12");
}

TEST_F(EventPiecesTest, TheQuestBubbleWritesOneLineAQuestAndNamesTheFishOfItsConditions) {
    CReferenceManager& tables = CReferenceManager::Instance();
    // Texts that take the target first and the named fish after it stand in for the quests' own.
    tables.RegistRefQuestType({{.QuestType = 1, .QuestDesc = "License_Upgrade_Desc"},
                               {.QuestType = 2, .QuestDesc = "EventReward_RankRange", .ConditionType1 = 3},
                               {.QuestType = 3, .QuestDesc = "EventReward_RankRange", .ConditionType1 = 1}});
    // The test registers no fish, so 101 must already have a row named Bluegill and 999 must have
    // none.
    tables.RegistRefQuest({{.QuestID = 10, .QuestType = 1, .GoalType = 1, .TargetValue = 5},
                           {.QuestID = 11, .QuestType = 2, .GoalType = 2, .TargetValue = 80, .ConditionValue1 = 101},
                           {.QuestID = 12, .QuestType = 2, .GoalType = 3, .TargetValue = 3, .ConditionValue1 = 999},
                           {.QuestID = 13, .QuestType = 3, .GoalType = 4, .TargetValue = 7, .ConditionValue1 = 101},
                           {.QuestID = 14, .QuestType = 3, .GoalType = 0, .TargetValue = 7}});
    // The normal goal reads the "_1" form of its description.
    EXPECT_EQ(UIPopupSelectEventInfo::QuestDescription(10), "Each level needs 5% fewer points");
    EXPECT_EQ(UIPopupSelectEventInfo::QuestDescription(11), "Rank 80–Bluegill");
    // A fish without a row, or a condition of another kind, names nothing.
    EXPECT_EQ(UIPopupSelectEventInfo::QuestDescription(12), "Rank 3–");
    EXPECT_EQ(UIPopupSelectEventInfo::QuestDescription(13), "Rank 7–");
    // Goal type 0 yields an empty text even though the quest and its type are registered; 404 has
    // no quest row at all.
    EXPECT_EQ(UIPopupSelectEventInfo::QuestDescription(14), "");
    EXPECT_EQ(UIPopupSelectEventInfo::QuestDescription(404), "");

    const Ref<UIPopupSelectEventInfo> bubble = Make<UIPopupSelectEventInfo>("UI/parts/QuestInfoBubble");
    const auto quest = [](int id) { return std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = id}); };
    bubble->SetQuestInfo(2, 102, {quest(10), quest(11), quest(12)});
    ASSERT_EQ(bubble->Lines().size(), 3u);
    EXPECT_EQ(bubble->Lines()[1]->GetComponentInChildren<Label>()->Text(), "Rank 80–Bluegill");
    // Two entries after three: the third line hides, while the null entry still keeps its line
    // active. The list's length decides what shows.
    bubble->SetQuestInfo(0, 101, {quest(11), nullptr});
    EXPECT_TRUE(bubble->Lines()[0]->ActiveSelf());
    EXPECT_TRUE(bubble->Lines()[1]->ActiveSelf());
    EXPECT_FALSE(bubble->Lines()[2]->ActiveSelf());
    // A line without a quest keeps what it showed.
    EXPECT_EQ(bubble->Lines()[1]->GetComponentInChildren<Label>()->Text(), "Rank 80–Bluegill");
    ShootFilled("QuestInfoBubble", [&] { bubble->SetQuestInfo(0, 101, {quest(10), quest(11)}); });
    EXPECT_EQ(bubble->SlotIndex(), 0);
    EXPECT_EQ(bubble->FishID(), 101);
}

}  // namespace
