/*
 * Tests how the level-up popup lists, orders and picks the rods to be spent, and what the result
 * popup shows afterwards. The fixture strips the shared store down to the player's own rod, and
 * the cases built on it add theirs with Put before they open a popup. Picks are made by tapping
 * rows, while a successful level-up is raised on TackleNews by hand.
 */
#include <gmock/gmock.h>

#include "core/popups/NoticePanel.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "protocol/news/TackleNews.h"
#include "tackle/screens/rods/PanelPopupEquip.h"
#include "tackle/screens/rods/PanelPopupEquipLevelUp.h"
#include "tackle/screens/rods/PanelPopupEquipLevelUpResult.h"
#include "tackle/screens/rods/RodAddOnRows.h"
#include "tests/tackle/MakeRod.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

constexpr uint8_t kDamageAddOn = 1, kSpeedAddOn = 2, kCoinAddOn = 4;

TEST(RodMaterialOrderTest, SpendsLowGradesAndWeakAddOnsFirst) {
    using Popup = PanelPopupEquipLevelUp;
    // Grade weighs more than add-ons: a normal rod with a coin add-on of 9 is still spent before a
    // plain epic one.
    EXPECT_TRUE(Popup::MaterialOrder(*MakeRod(1, 3, EGrade::NORMAL, {{kCoinAddOn, 9}}), *MakeRod(2, 3, EGrade::EPIC)));
    EXPECT_TRUE(Popup::MaterialOrder(*MakeRod(1, 3, EGrade::RARE), *MakeRod(2, 3, EGrade::RARE, {{kCoinAddOn, 1}})));
    // Without a speed add-on a rod counts with the coin value both share: 3 against 5.
    EXPECT_TRUE(Popup::MaterialOrder(*MakeRod(1, 3, EGrade::RARE, {{kCoinAddOn, 3}}),
                                     *MakeRod(2, 3, EGrade::RARE, {{kCoinAddOn, 3}, {kSpeedAddOn, 5}})));
    EXPECT_TRUE(Popup::MaterialOrder(*MakeRod(1, 3, EGrade::RARE, {{kDamageAddOn, 10}}),
                                     *MakeRod(2, 3, EGrade::RARE, {{kDamageAddOn, 90}})));
    // The recommendation weighs add-ons alone.
    EXPECT_TRUE(Popup::RecommendOrder(*MakeRod(1, 3, EGrade::EPIC), *MakeRod(2, 3, EGrade::NORMAL, {{kCoinAddOn, 1}})));
}

struct RodLevelUpTest : ScreenFixture {
    // The veteran's spare rods would stand among those that each case lays out.
    RodLevelUpTest() : ScreenFixture("veteran") { KeepOnlyRod(MyRod()); }

    void Put(std::vector<EquipManager::Rod> rods) {
        // Rods that the list leaves out stay in the store; the Action of a record says whether it
        // is added or changed.
        EquipManager::Instance().SetEquipList(RecordList<CPlayerEquipInfo>(rods.begin(), rods.end()));
    }
    // Finds the rod through the lure in use, so relinking that lure changes the answer. The
    // constructor can call this because the base class has set up the player by then.
    int64_t MyRod() { return EquipManager::Instance().MyLureInfo()->LinkedEquipID; }
    /// Opens the level-up from the rod popup, on the rod of the lure in use.
    PanelPopupEquipLevelUp& OpenLevelUp() {
        PanelPopupEquip& rods = Open<PanelPopupEquip>();
        TapOn(*rods.Object().Find("m_UpgradeBtn"));
        Wait(1);
        const Ref<PanelPopupEquipLevelUp> popup = PanelRegistry::Instance().Get<PanelPopupEquipLevelUp>();
        // The ASSERT macros need a function that returns nothing, so this one can only use EXPECT:
        // a popup that stays closed is reported and the test runs on.
        EXPECT_TRUE(popup->ActiveSelf());
        return *popup;
    }
    std::vector<int64_t> Listed(PanelPopupEquipLevelUp& popup) {
        std::vector<int64_t> ids;
        for (const auto& row : popup.Materials().Cells()) {
            if (row->ActiveSelf()) ids.push_back(row->Equip()->ID);
        }
        return ids;
    }
    void TapMaterial(PanelPopupEquipLevelUp& popup, int64_t id) {
        const int index = popup.Materials().FindIndex(
            [id](const UIEquipMaterialProperty& row) { return row.ActiveSelf() && row.Equip()->ID == id; });
        // FindIndex gives -1 when the rod is not listed. The assertion then leaves this helper,
        // but not the test that called it.
        ASSERT_GE(index, 0);
        TapOn(*popup.Materials().At(index)->Object().Find("m_BtnBack"));
    }
    Ref<NoticePanel> Notice() { return PanelRegistry::Instance().Get<NoticePanel>(); }
    std::string Text(UIPopupPanel& popup, std::string_view name) {
        return popup.Object().Find(name)->GetComponent<Label>()->Text();
    }
};

TEST_F(RodLevelUpTest, ListsRodsOfTheSameMapAndLevelAndPicksNoMoreThanTheLevelAsks) {
    const int level = EquipManager::Instance().GetEquipInfo(MyRod())->Level;
    Put({MakeRod(901, level, EGrade::EPIC), MakeRod(902, level, EGrade::NORMAL), MakeRod(903, level, EGrade::RARE),
         MakeRod(904, level + 1, EGrade::NORMAL)});
    PanelPopupEquipLevelUp& popup = OpenLevelUp();
    ASSERT_EQ(popup.Needed(), 2);
    // Three different grades are listed, so grade is no bar. 904 is left out for being one level
    // higher, and the own rod because it is the one being levelled.
    EXPECT_THAT(Listed(popup), testing::IsSupersetOf({902, 903, 901}));
    EXPECT_THAT(Listed(popup), testing::Not(testing::Contains(904)));
    EXPECT_THAT(Listed(popup), testing::Not(testing::Contains(MyRod())));
    // The escape takes exactly four hex digits, so the 0 after it is the count of picked rods: a
    // no-break space, then 0/2.
    EXPECT_EQ(Text(popup, "m_LevelUPAmount"), "Level up\u00a00/2");

    TapMaterial(popup, 902);
    TapMaterial(popup, 901);
    EXPECT_EQ(popup.Object().Find("m_UpgradeBtn")->GetComponent<Sprite>()->SpriteName(), "Btn_Yellow");
    EXPECT_FALSE(popup.Object().Find("m_RecommendBtn")->ActiveSelf());
    TapMaterial(popup, 903);
    EXPECT_TRUE(Notice()->ActiveSelf());
    EXPECT_THAT(Faults(Notice()->Object()), testing::IsEmpty());
    EXPECT_THAT(popup.Picked(), testing::ElementsAre(902, 901));
    TapOn(*Notice()->Object().Find("m_CenterOkBtn"));

    TapMaterial(popup, 902);
    EXPECT_THAT(popup.Picked(), testing::ElementsAre(901));
    EXPECT_EQ(popup.Object().Find("m_UpgradeBtn")->GetComponent<Sprite>()->SpriteName(), "Btn_Gray");
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupEquipLevelUp");
}

TEST_F(RodLevelUpTest, RecommendsFreeRodsFirstAndAsksBeforeSpendingACarriedOne) {
    const int level = EquipManager::Instance().GetEquipInfo(MyRod())->Level;
    // The lure in use carries the player's rod; another lure is made to carry 902.
    Put({MakeRod(902, level, EGrade::NORMAL), MakeRod(903, level, EGrade::NORMAL, {{kCoinAddOn, 5}})});
    auto lure = std::make_shared<CPlayerLureInfo>(*EquipManager::Instance().MyLureInfoList().begin()->second);
    // The lure to be relinked must not be the one in use, or MyRod would become 902. Stepping to
    // the next entry needs a player with at least two lures.
    if (lure->IsUsing)
        lure = std::make_shared<CPlayerLureInfo>(*std::next(EquipManager::Instance().MyLureInfoList().begin())->second);
    lure->LinkedEquipID = 902;
    EquipManager::Instance().SetLureInfo({lure});
    PanelPopupEquipLevelUp& popup = OpenLevelUp();
    TapOn(*popup.Object().Find("m_RecommendBtn"));
    // 902 is the cheaper rod, but a lure carries it, so the free one comes first.
    EXPECT_THAT(popup.Picked(), testing::ElementsAre(903, 902));
    // One of the two picks is linked to a lure, so the tap leads to a question first, and
    // cancelling it keeps the popup open.
    TapOn(*popup.Object().Find("m_UpgradeBtn"));
    ASSERT_TRUE(Notice()->ActiveSelf());
    TapOn(*Notice()->Object().Find("m_CenterCancelBtn"));
    EXPECT_TRUE(popup.ActiveSelf());
}

TEST_F(RodLevelUpTest, TheResultShowsTheNewLevelWithTheSpeedGainAndMarksTheNewAddOn) {
    const int64_t mine = MyRod();
    EquipManager::Instance().EquippopupSelect = EquipManager::Instance().GetEquipInfo(mine);
    const auto levelled = MakeRod(mine, 3, EGrade::NORMAL, {{kCoinAddOn, 2}, {kSpeedAddOn, 4}});
    // MakeRod stamps its records ADD, so a change to a rod that the store already holds has to be
    // marked here.
    levelled->Action = EEquipAction::MODIFY;
    Put({levelled});
    PanelPopupEquipLevelUpResult& popup = Open<PanelPopupEquipLevelUpResult>();
    // The lake's rows: damage 90-130 at 1, 112-161 at 3 and 133-192 at 5; speed 20000, 20500, 21000 ... 22000.
    EXPECT_EQ(Text(popup, "m_EquipLevel"), "3");
    EXPECT_EQ(Text(popup, "m_EquipLevelResult"), "Your rod reached Lv 3!");
    // The mean of 112 and 161 is 136.5, but the half is dropped before the text is formatted.
    EXPECT_EQ(Text(popup, "m_DmgLabel"), "136.0");
    // The speed's label and main bar keep the old level, and the bar over them shows the gain.
    EXPECT_EQ(Text(popup, "m_SpeedLabel"), "205");
    EXPECT_EQ(Text(popup, "m_DmgNextLabel"), "");
    const auto bar = [&](std::string_view name) {
        return popup.Object().Find(name)->GetComponent<ProgressBar>()->Value();
    };
    EXPECT_FLOAT_EQ(bar("m_DmgProgressBar"), bar("m_DmgNextProgressBar"));
    // A bar runs from 0.3 to 1 over the speeds 20000 to 22000. Level 2 at 20500 gives 0.475, and
    // level 3 at 21000 gives 0.65.
    EXPECT_NEAR(bar("m_SpeedProgressBar"), 0.3f + 500.0f / 2000 * 0.7f, 1e-5f);
    EXPECT_NEAR(bar("m_SpeedNextProgressBar"), 0.3f + 1000.0f / 2000 * 0.7f, 1e-5f);
    EXPECT_EQ(Text(popup, "m_AddOnCount"), "2/7");
    const auto& rows = popup.Object().Find("m_AddOns")->GetComponent<RodAddOnRows>()->Rows().Cells();
    EXPECT_FALSE(rows[0]->Object().Find("m_LockGroup")->ActiveSelf());
    // The rod has two add-ons by now, yet the second row still shows its lock group.
    EXPECT_TRUE(rows[1]->Object().Find("m_LockGroup")->ActiveSelf());
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupEquipLevelUpResult");
}

TEST_F(RodLevelUpTest, ASuccessfulLevelUpOpensTheResultAndClosesTheLevelUp) {
    const int level = EquipManager::Instance().GetEquipInfo(MyRod())->Level;
    Put({MakeRod(902, level, EGrade::NORMAL), MakeRod(903, level, EGrade::NORMAL)});
    PanelPopupEquipLevelUp& popup = OpenLevelUp();
    // Raised directly, with no pick and no tap on the upgrade button, so the test covers just how
    // the popups answer the event.
    TackleNews::Instance().EquipLevelUpDelegateEvent();
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_TRUE(PanelRegistry::Instance().Get<PanelPopupEquipLevelUpResult>()->ActiveSelf());
}

}  // namespace
