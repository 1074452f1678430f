#include <gmock/gmock.h>

#include "core/LobbyBars.h"
#include "core/popups/NoticePanel.h"
#include "engine/device/Preferences.h"
#include "quests/QuestManager.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/lures/LureLook.h"

namespace {

// Fish of the first map, by the design tables.
constexpr int kLakeLure = 100, kBluegill = 101, kPerch = 102, kBass = 103;

/// What a screen asked of the lobby's bars, in order.
struct RecordingBars final : LobbyBars {
    void ShowBalancesFor(CommonDefine::eMainTabState page) override {
        calls.push_back(page == CommonDefine::eMainTabState::Shop ? "shop balances" : "other balances");
    }
    void ShowBalancesOfCurrentPage() override { calls.push_back("balances of the page"); }
    void PlayCastAnimation(bool) override { calls.push_back("cast animation"); }
    void ShowTopBar(bool visible) override { calls.push_back(visible ? "top bar shown" : "top bar hidden"); }

    std::vector<std::string> calls;
};

struct LurePopupTest : ScreenFixture {
    void Grant(int fish, int cards, int coins = 0) {
        if (cards > 0) Net().CheatAddLure(fish, cards);
        if (coins > 0) Net().CheatAddCoin(coins);
        Wait(1);
    }
    PanelPopupLure& OpenLures() {
        PanelPopupLure& popup = Open<PanelPopupLure>();
        popup.CallbackSelectLure = [this](int fish) { selected.push_back(fish); };
        return popup;
    }
    Ref<SceneObject> Part(PanelPopupLure& popup, std::string_view name) { return popup.Object().Find(name); }
    bool IsShown(PanelPopupLure& popup, std::string_view name) { return Part(popup, name)->ActiveInHierarchy(); }
    std::vector<int> ShownFish(PanelPopupLure& popup) {
        std::vector<int> fish;
        for (const auto& cell : popup.FishCells().Cells()) {
            if (cell->ActiveSelf()) fish.push_back(cell->FishID());
        }
        return fish;
    }
    void TapCell(PanelPopupLure& popup, int fish) {
        const int index = popup.FishCells().FindIndex([fish](const auto& cell) { return cell.FishID() == fish; });
        ASSERT_GE(index, 0);
        TapOn(*popup.FishCells().At(index)->BackBtn());
        Wait(1);
    }
    int Stored(int fish) { return servers.game.Accounts().Find(AccountManager::Instance().PID())->lures[fish].level; }

    std::vector<int> selected;
};

TEST_F(LurePopupTest, ListsTheMapsLuresByGradeAndNameWithTheMapLureLast) {
    PanelPopupLure& popup = OpenLures();
    const std::vector<int> fish = ShownFish(popup);
    ASSERT_FALSE(fish.empty());
    EXPECT_EQ(fish.back(), kLakeLure);
    for (size_t i = 1; i + 1 < fish.size(); ++i) {
        const CRefFish &before = *DataManager::Instance().GetFishInfo(fish[i - 1]),
                       &after = *DataManager::Instance().GetFishInfo(fish[i]);
        EXPECT_TRUE(before.Grade > after.Grade ||
                    (before.Grade == after.Grade && Localize(before.Name) <= Localize(after.Name)))
            << fish[i - 1] << " before " << fish[i];
    }
    // The lure in use is centred rather than the one remembered for its map.
    EXPECT_EQ(popup.SelectedFish()->FishID, kLakeLure);
    // The last card in use stands at the list's end, and the list's room is filled with cards, not empty places.
    constexpr size_t kCardsInView = 5;
    const UIRect list = Part(popup, "m_FishScroll")->GetComponent<Widget>()->ScreenRect();
    std::vector<int> inView;
    for (const auto& cell : popup.FishCells().Cells()) {
        const UIRect rect = cell->GetComponent<Widget>()->ScreenRect();
        if (cell->ActiveSelf() && rect.min.x >= list.min.x - 0.5f && rect.max.x <= list.max.x + 0.5f)
            inView.push_back(cell->FishID());
    }
    EXPECT_EQ(inView.size(), std::min(fish.size(), kCardsInView));
    EXPECT_EQ(inView.back(), kLakeLure);
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupLure");
}

TEST_F(LurePopupTest, AQuestFishIsCentredOverTheLureInUseAndTheRememberedOne) {
    Preferences::Instance().SetInt("MAPUSEFISH1", kPerch);
    QuestManager::Instance().QuestFishID = kBass;
    PanelPopupLure& popup = OpenLures();
    EXPECT_EQ(popup.SelectedFish()->FishID, kBass);
    EXPECT_TRUE(IsShown(popup, "m_GoShopBtn"));
    EXPECT_FALSE(IsShown(popup, "m_SingleEquipBtn"));
}

TEST_F(LurePopupTest, UsingAnotherLureAsksTheServerAndRemembersItForTheMap) {
    Grant(kBluegill, 1);
    PanelPopupLure& popup = OpenLures();
    TapCell(popup, kBluegill);
    ASSERT_EQ(popup.SelectedFish()->FishID, kBluegill);
    // Reported at the tap, and again when the list has the cell in its centre.
    EXPECT_THAT(selected, testing::ElementsAre(kBluegill, kBluegill));

    TapOn(*Part(popup, "m_SingleEquipBtn"));
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(EquipManager::Instance().MyLureInfo()->ID, kBluegill);
    EXPECT_EQ(Preferences::Instance().GetInt("MAPUSEFISH1"), kBluegill);

    // The use button on the lure in use closes without a request, and runs the waiting action once.
    Open<PanelPopupLure>();
    int confirmed = 0;
    popup.OnForceClickFish(*DataManager::Instance().GetFishInfo(kBluegill), [&] { ++confirmed; });
    Wait(1);
    TapOn(*Part(popup, "m_SingleEquipBtn"));
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(LurePopupTest, ALevelUpPlaysItsSequenceAndEndsAtTheResultButton) {
    const RecordingBars& bars = world.Emplace<LobbyBars, RecordingBars>();
    // Level 2 of the bluegill needs 2 cards and 50 coins.
    Grant(kBluegill, 3, 100);
    PanelPopupLure& popup = OpenLures();
    popup.OnForceClickFish(*DataManager::Instance().GetFishInfo(kBluegill), nullptr);
    Wait(1);
    ASSERT_TRUE(IsShown(popup, "m_UpgradeBtn"));
    TapOn(*Part(popup, "m_UpgradeBtn"));
    ASSERT_TRUE(WaitFor([&] { return IsShown(popup, "m_UpgradeResultBtn"); }));
    EXPECT_TRUE(popup.IsUpgrading());
    EXPECT_EQ(Stored(kBluegill), 2);
    Shoot("PanelPopupLure-LevelUp");

    // The back key ends the sequence and leaves the popup open; a second one closes it.
    Input::Instance().PressKey(Key::Back);
    Wait(0.5f);
    EXPECT_FALSE(popup.IsUpgrading());
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_FALSE(IsShown(popup, "m_UpgradeResultBtn"));
    EXPECT_EQ(Part(popup, "m_CardCount")->GetComponent<Label>()->Text(), "1/4");
    Input::Instance().PressKey(Key::Back);
    Wait(0.5f);
    EXPECT_FALSE(popup.ActiveSelf());
    // The bars show the shop's balances while the popup is open, and the top bar steps aside for the sequence.
    EXPECT_THAT(bars.calls,
                testing::ElementsAre("shop balances", "top bar hidden", "top bar shown", "balances of the page"));
}

TEST_F(LurePopupTest, ALevelUpWithoutTheCoinsOffersTheShopAndSendsNothing) {
    Grant(kBluegill, 3);
    GS2CProtocol_NotifyPlayerInfo poor{.PID = AccountManager::Instance().PID(), .Level = 1, .Coin = 10};
    AccountManager::Instance().SetPlayerInfo(poor);
    PanelPopupLure& popup = OpenLures();
    popup.OnForceClickFish(*DataManager::Instance().GetFishInfo(kBluegill), nullptr);
    Wait(1);
    TapOn(*Part(popup, "m_UpgradeBtn"));
    EXPECT_TRUE(PanelRegistry::Instance().Get<NoticePanel>()->ActiveSelf());
    EXPECT_EQ(Stored(kBluegill), 1);
}

TEST_F(LurePopupTest, ALureShortOfCardsOffersOnlyItsUse) {
    Grant(kBluegill, 1, 1000);
    PanelPopupLure& popup = OpenLures();
    popup.OnForceClickFish(*DataManager::Instance().GetFishInfo(kBluegill), nullptr);
    Wait(1);
    EXPECT_FALSE(IsShown(popup, "m_UpgradeBtnGroup"));
    EXPECT_TRUE(IsShown(popup, "m_SingleEquipBtn"));
    EXPECT_EQ(Part(popup, "m_CardCount")->GetComponent<Label>()->Text(), "1/2");
}

/// Rows that the sequence cannot use must still bring the result button, or the player is stuck behind the backing.
TEST_F(LurePopupTest, ALevelUpReachesTheResultButtonWhateverItsRows) {
    const std::pair<const char*, const char*> cases[] = {
        // A player level that needs no experience, and a next lure level that needs no cards.
        {"RefPlayerLevel", "1;0;0##2;0;0##3;0;0"},
        {"RefLureLevel",
         "1;1;1;0;60;110;200;30;60;0##1;2;2;50;63;120;210;33;66;5##1;3;0;120;66;130;220;36;72;10"
         "##1;4;6;250;69;140;230;39;78;15"},
        // No rows at all for the lure's group once it has levelled up.
        {"RefLureLevel", "2;1;1;0;60;110;200;30;60;0"},
    };
    Grant(kBluegill, 20, 500);
    PanelPopupLure& popup = OpenLures();
    for (const auto& [table, rows] : cases) {
        SCOPED_TRACE(rows);
        popup.OnForceClickFish(*DataManager::Instance().GetFishInfo(kBluegill), nullptr);
        Wait(1);
        ASSERT_TRUE(IsShown(popup, "m_UpgradeBtn"));
        TapOn(*Part(popup, "m_UpgradeBtn"));
        ASSERT_TRUE(CReferenceManager::Instance().LoadTable(table, rows));
        EXPECT_TRUE(WaitFor([&] { return IsShown(popup, "m_UpgradeResultBtn"); }));
        TapOn(*Part(popup, "m_UpgradeResultBtn"));
    }
}

TEST_F(LurePopupTest, TheStatTooltipHidesFiveSecondsAfterTheLastPress) {
    Grant(kBluegill, 1);
    PanelPopupLure& popup = OpenLures();
    popup.OnForceClickFish(*DataManager::Instance().GetFishInfo(kBluegill), nullptr);
    Wait(1);
    TapOn(*Part(popup, "BtnAddOnLenth"));
    EXPECT_TRUE(IsShown(popup, "m_UILureAddOnTooltip"));
    Shoot("PanelPopupLure-Tooltip");
    Wait(3);
    TapOn(*Part(popup, "BtnOffAddOn"));
    EXPECT_FALSE(IsShown(popup, "m_UILureAddOnTooltip"));
    TapOn(*Part(popup, "BtnAddOnHp"));
    Wait(4);
    EXPECT_TRUE(IsShown(popup, "m_UILureAddOnTooltip"));
    Wait(1.5f);
    EXPECT_FALSE(IsShown(popup, "m_UILureAddOnTooltip"));
}

}  // namespace
