/*
 * Plays the result popup over hand-made catch records and reads its labels back by object name.
 * `Open` puts the record into the `GameController` before it plays the panel, so the panel finds
 * its data when it shows. The tests then step until the continue button is active in the hierarchy
 * and only after that read the points and coins, because the numbers count up on the way.
 */
#include <gtest/gtest.h>

#include "app/wiring/FishingWiring.h"
#include "core/PhaseManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Label.h"
#include "fishing/GameController.h"
#include "fishing/screens/PanelResult.h"
#include "messages/FishingMessages.h"
#include "quests/QuestManager.h"
#include "tests/fishing/FishingFixture.h"

namespace {

constexpr int kBluegill = 101;

struct ResultTest : FishingFixture {
    ResultTest() {
        WireFishing();
        PhaseManager::Instance();
        Step();
        result = PanelRegistry::Instance().Get<PanelResult>();
    }
    void Open(std::shared_ptr<CHookFishInfo> info) {
        GameController::Instance().SetResultInfo(std::move(info));
        UIPopupPanelManager::Play(result);
    }
    bool ContinueShown() { return result->Object().Find("m_Continue")->ActiveInHierarchy(); }
    std::string Text(std::string_view name) { return result->Object().Find(name)->GetComponent<Label>()->Text(); }

    Ref<PanelResult> result;
};

TEST_F(ResultTest, NothingToCountStillLetsThePlayerOut) {
    // `Open` is bypassed on purpose: no record is set by this test, and the way out must still
    // appear within two frames.
    UIPopupPanelManager::Play(result);
    Step(2);
    EXPECT_TRUE(ContinueShown());
}

TEST_F(ResultTest, ZeroPointsAndNoCoinsShowTheirFinalValuesAndTheWayOut) {
    Open(std::make_shared<CHookFishInfo>(CHookFishInfo{.FishID = kBluegill, .SizePoint = 0, .StarCnt = 1}));
    ASSERT_TRUE(StepUntil([&] { return ContinueShown(); }, 5));
    EXPECT_EQ(Text("m_PlayerPoint"), "0");
    // The group's own switch is checked here, since the label inside it says nothing about whether
    // the coins are shown.
    EXPECT_FALSE(result->Object().Find("m_CoinGroup")->ActiveSelf());
}

TEST_F(ResultTest, ASmallCatchCountsUpQuicklyToItsExactValues) {
    Open(std::make_shared<CHookFishInfo>(
        CHookFishInfo{.FishID = kBluegill, .SizePoint = 40, .RewardCoin = 30, .StarCnt = 2, .DailyCoinRewardCnt = 3}));
    ASSERT_TRUE(StepUntil([&] { return ContinueShown(); }, 5));
    EXPECT_EQ(Text("m_PlayerPoint"), "40");
    EXPECT_EQ(Text("m_PlayerCoin"), "30");
    // The daily count of 3 from the record stands before the slash.
    EXPECT_EQ(Text("m_CoinRewardLimitCount"), "3/50");
}

TEST_F(ResultTest, ContinueEndsTheQuestHoldInEveryPhase) {
    PhaseManager::Instance().ChangePhase(CommonDefine::Phase::Battle);
    Open(std::make_shared<CHookFishInfo>(CHookFishInfo{.FishID = kBluegill, .SizePoint = 10}));
    // The hold is set after the panel opened, so it is the tap on the continue button that has to
    // clear it.
    QuestManager::Instance().IsResult = true;
    ASSERT_TRUE(StepUntil([&] { return ContinueShown(); }, 5));
    Tap(UIRoot::WorldToScreen(result->Object().Find("m_Continue")->Position()));
    EXPECT_FALSE(QuestManager::Instance().IsResult);
    EXPECT_FALSE(result->ActiveSelf());
    EXPECT_FALSE(GameController::Instance().ResultInfo());
}

}  // namespace
