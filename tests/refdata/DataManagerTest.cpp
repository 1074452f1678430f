/*
 * Fills the shared CReferenceManager with short tables and checks what DataManager makes of them:
 * converted settings, derived game values, answers that depend on the player, and shop and quest
 * lists. Fill only loads a table's text; the tests of derived values and lists call Load
 * afterwards, and values already derived change only after a Clear and another Load.
 */
#include <gtest/gtest.h>

#include "core/CommonDefine.h"
#include "refdata/DataManager.h"
#include "refdata/PlayerProgress.h"

namespace {

// Fixed answers that the expectations below count on: maps up to 2 are open, the lure of fish 11
// is the only one owned, and there are 100 coins and 5 gold bars.
struct TwoMapPlayer : PlayerProgress {
    bool IsMapCheck(uint8_t mapID) const override { return mapID <= 2; }
    int MaxUnLockMap() const override { return 2; }
    bool HasLure(int fishID) const override { return fishID == 11; }
    int64_t Coin() const override { return 100; }
    int64_t Goldbar() const override { return 5; }
};

struct DataManagerTest : testing::Test {
    void Fill(std::string_view table, std::string_view text) {
        ASSERT_TRUE(CReferenceManager::Instance().LoadTable(table, text));
    }

    // Declared before `data`, so the world exists when the DataManager instance is looked up.
    World world;
    DataManager& data = DataManager::Instance();
};

TEST_F(DataManagerTest, ConvertsConfigurationValues) {
    Fill("RefCommonConfig", "Half;3.5##Grouped; 1,000.5e1 ##Big;300##Empty;##FishSelectSizeRate2;150");
    // A value that does not convert to the asked type gives 0, not a rounded or cut one: 3.5 as an
    // int, 300 as a uint8_t. As a float, " 1,000.5e1 " loses its spaces and comma and gives 1000.5
    // * 10 = 10005.
    EXPECT_EQ(data.GetCommonConfig<int>("Half"), 0);
    EXPECT_EQ(data.GetCommonConfig<float>("Half"), 3.5f);
    EXPECT_EQ(data.GetCommonConfig<float>("Grouped"), 10005.f);
    EXPECT_EQ(data.GetCommonConfig<uint8_t>("Big"), 0);
    EXPECT_FALSE(data.GetCommonConfig<std::string>("Empty").IsAbsent());
    EXPECT_TRUE(data.GetCommonConfig<std::string>("big").IsAbsent());
    EXPECT_FLOAT_EQ(data.GetFishSize(2), 1.5f);
    // Size 2 is its rate over 100, 150 / 100 = 1.5; size 3 has no row and gets 0.01.
    EXPECT_FLOAT_EQ(data.GetFishSize(3), 0.01f);
}

TEST_F(DataManagerTest, DerivesItsValuesOncePerClear) {
    Fill("RefCommonConfig", "HookPeriod;90##FeverTime;2500##TotalRankCooltime;10##Tutorial_Shortcut1;3, 5,,x,7");
    Fill("RefFish", "1;;;1;1;1;1;300##2;;;1;1;1;1;120");
    data.Load();
    const auto& values = CommonDefine::Values();
    EXPECT_EQ(values.FeverTime, 2.5f);
    // One more than the 10 in the table; the player's own cooldown has no row and comes out as 1.
    EXPECT_EQ(values.TotalRankCooltime, 11);
    EXPECT_EQ(values.MyRankCooltime, 1);
    EXPECT_EQ(values.FishMaxHP, 300);

    Fill("RefCommonConfig", "HookPeriod;180");
    data.Load();
    // Still 90 / 60 = 1.5, since a second Load without a Clear derives nothing anew. After the
    // Clear below it is 180 / 60 = 3.
    EXPECT_EQ(values.HookPeriod, 1.5f);
    data.Clear();
    data.Load();
    EXPECT_EQ(values.HookPeriod, 3);
    EXPECT_TRUE(data.IsTutorialShortcut1(5));
    // The empty and the unreadable piece of "3, 5,,x,7" must not turn into a shortcut 0.
    EXPECT_FALSE(data.IsTutorialShortcut1(0));
}

TEST_F(DataManagerTest, AnswersForThePlayer) {
    Fill("RefMap", "1;;;0;0;;;;;9##2;;;0;0;;;;;4##3");
    Fill("RefFish", "11;;;1;1;2##12;;;1;1;1##21;;;2;1;1");
    Fill("RefLicense", "1;1;1;100##2;2;2;6##3;3;3;0");
    Fill("RefPackVariationGroup", "7;1;70##7;2;71");
    Fill("RefPack", "70##71");
    // Without a PlayerProgress in the world there is no map list, so this check has to come before
    // the Emplace.
    EXPECT_FALSE(data.GetMapListInfo());
    world.Emplace<PlayerProgress, TwoMapPlayer>();

    uint8_t first = 0, last = 0;
    data.GetMapFirstLastID(first, last);
    // The maps are ordered by their last cell, 4 for map 2 and 9 for map 1, not by id; map 3 is
    // not open.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(data.GetMapDefaultFish(1)->FishID, 12);
    EXPECT_EQ(data.GetFishMapListInfo(1, true)->size(), 1u);
    EXPECT_FALSE(data.GetFishMapListInfo(2, true));
    EXPECT_EQ(data.GetMapUnlockPack(7)->PackID, 71);

    int currency = -1;
    // License 1 costs exactly the 100 coins held. License 2 asks for 6 gold bars of the 5 held,
    // and the currency is reported despite the refusal. License 3 is refused even at a cost of 0
    // and sets the currency to 0.
    EXPECT_TRUE(data.CanUpgradeLicenseCost(1, currency));
    EXPECT_FALSE(data.CanUpgradeLicenseCost(2, currency));
    EXPECT_EQ(currency, 2);
    EXPECT_FALSE(data.CanUpgradeLicenseCost(3, currency));
    EXPECT_EQ(currency, 0);
}

TEST_F(DataManagerTest, IndexesTheShopInViewOrder) {
    Fill("RefShopSection", "1;5;7##2;2;7##3;2;1");
    Fill("RefShopProduct", "10;2##11;1;0;0;0;0;3;99;gold.small##12;3");
    data.Load();
    std::vector<int> order;
    for (const auto& [id, section] : data.DicSectionInfos()) order.push_back(id);
    // Sorted by the second cell: sections 2 and 3 share the value 2 and stay in this order, and
    // section 1 follows with 5.
    EXPECT_EQ(order, (std::vector{2, 3, 1}));
    EXPECT_EQ(data.GetPopupShopList(7)->front()->ID, 11);
    EXPECT_EQ(data.GetPopupShopList(1), nullptr);
    EXPECT_EQ(data.GetProductInfo("gold.small")->ID, 11);
    EXPECT_EQ(data.GetProductInfo(""), nullptr);

    data.Clear();
    EXPECT_EQ(data.GetPopupShopList(7), nullptr);
}

TEST_F(DataManagerTest, FollowsAQuestSeasonToItsLists) {
    Fill("RefQuestSeason", "1;1;0;0;0;;0##1;2;0;30;40;Name;50");
    Fill("RefWeeklyQuestSeason", "1;2;0;51;31");
    Fill("RefQuestRankingReward", "0;9##30;1##31;2");
    Fill("RefQuestPointSumReward", "40;3##40;1##40;2");
    Fill("RefQuestGroupList", "50;2;60##51;1;61");
    Fill("RefSeasonQuestGroup", "60;0;8##60;0;404##60;0;7##60;0;8");
    Fill("RefQuest", "7##8");
    data.Load();

    EXPECT_EQ(data.GetListQuestPointSumReward(1, 2)->front()->OrderID, 1);
    // The first season row has 0 as its ranking list, which means no list, even though the reward
    // table has a row with id 0.
    EXPECT_EQ(data.GetListQuestRankingReward(1, 1, 1), nullptr);
    EXPECT_EQ(data.GetListQuestRankingReward(2, 1, 2)->front()->RankStart, 1);
    EXPECT_EQ(data.GetQuestRankingReward(1, 2, 2), nullptr);
    // With 3 as the last argument the list comes from the weekly season row, 31 here, and the
    // group list below is its 51.
    EXPECT_EQ(data.GetQuestRankingReward(1, 2, 3)->front()->RankStart, 2);
    EXPECT_EQ(data.GetQuestGroupList(1, 2, 3)->front()->QuestGroup, 61);
    const auto quests = data.GetQuestList(2, 60, 0);
    // Group 60 lists 8, 404, 7 and 8: 404 has no quest row and the second 8 is a repeat, which
    // leaves 8 and 7 in list order.
    EXPECT_EQ(quests.size(), 2u);
    EXPECT_EQ(quests.begin()->first, 8);
}

}  // namespace
