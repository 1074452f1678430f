/*
 * Tests the rod screen: the order of its list, the way stats and add-ons are written, and the tie
 * between list, selection and lures. The selected rod lives in EquipManager, while the popup keeps
 * cells that it switches on and off, so the cases compare both sides after taps and refreshes.
 * When the store changes under an open popup, Put or Remove comes first and the level-up event of
 * TackleNews second, since the event makes the popup redraw. The first two tests need no screen.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/news/TackleNews.h"
#include "tackle/screens/rods/PanelPopupEquip.h"
#include "tackle/screens/rods/RodAddOnRows.h"
#include "tests/tackle/MakeRod.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/rods/RodLook.h"

namespace {

// Add-on kinds by how they read.
constexpr uint8_t kGradeAddOn = 1, kCoinAddOn = 4, kExpAddOn = 7;

TEST(RodOrderTest, PutsHigherLevelsAndGradesFirstAndRodsWithoutAddOnsLastAmongEquals) {
    struct Case {
        const char* what;
        EquipManager::Rod first, second;
    };
    const Case cases[] = {
        {"level before grade", MakeRod(1, 5, EGrade::NORMAL), MakeRod(2, 3, EGrade::EPIC)},
        {"grade within a level", MakeRod(1, 5, EGrade::EPIC), MakeRod(2, 5, EGrade::NORMAL)},
        {"the better first add-on", MakeRod(1, 5, EGrade::RARE, {{2, 300}}), MakeRod(2, 5, EGrade::RARE, {{2, 45}})},
        {"add-ons before none", MakeRod(1, 5, EGrade::RARE, {{2, 1}}), MakeRod(2, 5, EGrade::RARE)},
    };
    for (const Case& c : cases) {
        // Checked both ways round, because a comparison that says yes to both orders would break
        // the sort.
        EXPECT_TRUE(PanelPopupEquip::RodOrder(*c.first, *c.second)) << c.what;
        EXPECT_FALSE(PanelPopupEquip::RodOrder(*c.second, *c.first)) << c.what;
    }
    // Two rods without add-ons are equal, so that the order stays a strict weak one.
    EXPECT_FALSE(PanelPopupEquip::RodOrder(*MakeRod(1, 5, EGrade::RARE), *MakeRod(2, 5, EGrade::RARE)));
}

TEST(RodLookTest, ReadsAddOnValuesByKindAndFillsBarsOfFlatGroups) {
    // Kinds 1 and 5 are stored in tenths of a percent, so 15 reads as 1.5%. Kinds 2 and 7 are in
    // whole percent, so the same 15 reads as 15%.
    EXPECT_EQ(RodLook::ValueText(1, 15), "+1.5%");
    EXPECT_EQ(RodLook::ValueText(5, 150), "+15.0%");
    EXPECT_EQ(RodLook::ValueText(2, 15), "+15%");
    EXPECT_EQ(RodLook::ValueText(7, 3), "+3%");
    // The bar starts at 0.3 and fills the other 0.7 by the share of the range: (160 - 110) / (320
    // - 110) = 0.238, and 0.3 + 0.238 * 0.7 = 0.4667.
    EXPECT_NEAR(RodLook::Bar(160, 110, 320), 0.4667f, 1e-4f);
    EXPECT_FLOAT_EQ(RodLook::Bar(500, 0, 1000), 0.65f);
    // Every level alike: no division by zero, a full bar.
    EXPECT_FLOAT_EQ(RodLook::Bar(200, 200, 200), 1.0f);
    // Each of the seven kinds has an icon of its own.
    std::set<std::string> icons;
    // The set drops duplicates, so seven entries mean seven different names.
    for (uint8_t kind = 1; kind <= 7; ++kind) icons.insert(RodLook::AddOnIcon(kind));
    EXPECT_EQ(icons.size(), 7u);
}

struct RodPopupTest : ScreenFixture {
    // The veteran's spare rods would stand among those that each case lays out.
    RodPopupTest() : ScreenFixture("veteran") { KeepOnlyRod(MyRod()); }

    // Rods that the list leaves out stay in the store. A new record for a known id takes the place
    // of the old one, as when 901 is put again at level 4.
    void Put(std::vector<EquipManager::Rod> rods) {
        RecordList<CPlayerEquipInfo> records(rods.begin(), rods.end());
        EquipManager::Instance().SetEquipList(records);
    }
    // Level and grade are mere fillers here; the removal goes by the id and the Action.
    void Remove(int64_t id) {
        auto gone = MakeRod(id, 1, EGrade::NORMAL);
        gone->Action = EEquipAction::REMOVE;
        Put({gone});
    }
    PanelPopupEquip& OpenRods() { return Open<PanelPopupEquip>(); }
    Ref<SceneObject> Part(PanelPopupEquip& popup, std::string_view name) { return popup.Object().Find(name); }
    // Gives -1 if no visible cell shows the rod. Visibility is tested first, since a hidden cell
    // may still hold the rod it showed last.
    int CellOf(PanelPopupEquip& popup, int64_t id) {
        return popup.RodCells().FindIndex(
            [id](const UIEquipListProperty& cell) { return cell.ActiveSelf() && cell.Equip()->ID == id; });
    }
    void TapRod(PanelPopupEquip& popup, int64_t id) {
        const int index = CellOf(popup, id);
        ASSERT_GE(index, 0);
        TapOn(popup.RodCells().At(index)->Object());
    }
    // The indexes count hidden cells too, so that they can be compared with CellOf and
    // SelectedRodIndex.
    std::vector<int> Highlighted(PanelPopupEquip& popup) {
        std::vector<int> cells;
        for (size_t i = 0; i < popup.RodCells().Cells().size(); ++i) {
            const auto& cell = popup.RodCells().Cells()[i];
            if (cell->ActiveSelf() && cell->Object().Find("m_SelectObj")->ActiveSelf()) cells.push_back(int(i));
        }
        return cells;
    }
    int64_t MyRod() { return EquipManager::Instance().MyLureInfo()->LinkedEquipID; }
};

TEST_F(RodPopupTest, OpensOnTheMapOfTheLureInUseWithItsRodSelectedAndMarked) {
    ASSERT_NE(MyRod(), 0);
    Put({MakeRod(901, 1, EGrade::NORMAL)});
    PanelPopupEquip& popup = OpenRods();
    EXPECT_EQ(popup.MapID(), 1);
    ASSERT_EQ(EquipManager::Instance().EquippopupSelect->ID, MyRod());
    const int mine = CellOf(popup, MyRod());
    EXPECT_EQ(popup.SelectedRodIndex(), mine);
    EXPECT_THAT(Highlighted(popup), testing::ElementsAre(mine));
    for (const auto& cell : popup.RodCells().Cells()) {
        const bool isMine = cell->Equip()->ID == MyRod();
        // The yellow line marks the rod of the lure in use. The black one marks another rod once
        // that is selected, so none shows right after opening.
        EXPECT_EQ(cell->Object().Find("m_CheckLineYellow")->ActiveSelf(), isMine);
        EXPECT_FALSE(cell->Object().Find("m_CheckLineBlack")->ActiveSelf());
    }
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    // The names and figures of the rod's stats stay clear of the bars, in both languages.
    const auto statsClearOfBars = [&] {
        const Ref<SceneObject> stats = Part(popup, "m_Stats");
        ASSERT_TRUE(stats);
        for (const auto& label : stats->GetComponentsInChildren<Label>()) {
            if (!label->IsVisible() || label->Text().empty()) continue;
            const UIRect text = label->ScreenRect();
            for (const auto& bar : stats->GetComponentsInChildren<ProgressBar>()) {
                const UIRect rect = bar->ScreenRect();
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Edges that just touch count as apart.
                const bool apart = text.max.x <= rect.min.x || text.min.x >= rect.max.x || text.max.y <= rect.min.y ||
                                   text.min.y >= rect.max.y;
                EXPECT_TRUE(apart) << label->Text();
            }
        }
    };
    statsClearOfBars();
    Localization::Instance().SetCurrentLanguage("Korean");
    Wait(0.5f);
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    // The lambda reads the rectangles afresh, so this call measures the Korean texts.
    statsClearOfBars();
    Shoot("PanelPopupEquip");
}

TEST_F(RodPopupTest, TheHighlightFollowsTheSelectedRodThroughRefreshesAndTabs) {
    Put({MakeRod(901, 1, EGrade::NORMAL), MakeRod(902, 2, EGrade::NORMAL)});
    PanelPopupEquip& popup = OpenRods();
    TapRod(popup, 901);
    ASSERT_EQ(EquipManager::Instance().EquippopupSelect->ID, 901);
    EXPECT_TRUE(popup.RodCells().At(CellOf(popup, 901))->Object().Find("m_CheckLineBlack")->ActiveSelf());

    // Levelled past the others, the rod moves to the front of the list and the highlight goes with it.
    Put({MakeRod(901, 4, EGrade::NORMAL)});
    // The new level is in the store by now, but the open list is not reordered until this event.
    TackleNews::Instance().EquipLevelUpDelegateEvent();
    EXPECT_EQ(CellOf(popup, 901), 0);
    EXPECT_EQ(popup.SelectedRodIndex(), 0);
    EXPECT_THAT(Highlighted(popup), testing::ElementsAre(0));

    // One button swaps the rod list for the lures and the other brings it back; the selection has
    // to survive both.
    TapOn(*Part(popup, "m_EquipToggleBtn"));
    EXPECT_FALSE(Part(popup, "m_EquipListGroup")->ActiveSelf());
    TapOn(*Part(popup, "m_EquipListToggleBtn"));
    EXPECT_EQ(EquipManager::Instance().EquippopupSelect->ID, 901);
    EXPECT_THAT(Highlighted(popup), testing::ElementsAre(CellOf(popup, 901)));
}

TEST_F(RodPopupTest, ARodSpentWhileSelectedLeavesNoSelectionAndNoHiddenCellCounts) {
    Put({MakeRod(901, 1, EGrade::NORMAL), MakeRod(902, 1, EGrade::NORMAL)});
    PanelPopupEquip& popup = OpenRods();
    TapRod(popup, 902);
    Remove(902);
    TackleNews::Instance().EquipLevelUpDelegateEvent();
    // The spent rod must not linger as the selection: with a null selection there is nothing to
    // upgrade, and the index falls to -1.
    EXPECT_EQ(EquipManager::Instance().EquippopupSelect, nullptr);
    EXPECT_FALSE(popup.CanUpgrade());
    EXPECT_EQ(popup.SelectedRodIndex(), -1);
    EXPECT_THAT(Highlighted(popup), testing::IsEmpty());
    // The hidden cell that showed the spent rod is never found again.
    EXPECT_EQ(CellOf(popup, 902), -1);
}

TEST_F(RodPopupTest, AGradeWithoutRodsSaysSoAndTheUpgradeButtonCountsMaterials) {
    const int64_t mine = MyRod();
    const auto level = EquipManager::Instance().GetEquipInfo(mine)->Level;
    PanelPopupEquip& popup = OpenRods();
    const auto materials = [&] { return Part(popup, "m_LevelUPAmount")->GetComponent<Label>()->Text(); };
    const auto back = [&] { return Part(popup, "m_UpgradeBtn")->GetComponent<Sprite>()->SpriteName(); };
    EXPECT_EQ(back(), "Btn_Gray");
    Put({MakeRod(901, level, EGrade::EPIC), MakeRod(902, level, EGrade::NORMAL)});
    TackleNews::Instance().EquipLevelUpDelegateEvent();
    // Goes to 901 and back, so that the button is drawn for the player's own rod with the new
    // materials in the store.
    TapRod(popup, 901);
    TapRod(popup, mine);
    EXPECT_TRUE(popup.CanUpgrade());
    EXPECT_EQ(back(), "Btn_Yellow");
    // 901 and 902 share the level of the own rod, so both count whatever their grade, which gives
    // 2 of the 2 needed.
    EXPECT_THAT(materials(), testing::EndsWith("2/2"));

    TapOn(*Part(popup, "m_SortBtn"));
    // The grade buttons are siblings in the order of EGrade, so the grade's value serves as the
    // child index. Another child placed before them would shift it.
    TapOn(*Part(popup, "m_SortTypeBtn")->Parent()->Child(int(EGrade::LEGENDARY)));
    EXPECT_FALSE(Part(popup, "m_SortPanel")->ActiveSelf());
    EXPECT_EQ(popup.SortType(), EGrade::LEGENDARY);
    const Ref<Label> note = Part(popup, "m_EquipListEmpty")->GetComponent<Label>();
    EXPECT_TRUE(note->IsVisible());
    EXPECT_EQ(note->Text(), "No Legendary rods on this map yet");
}

TEST_F(RodPopupTest, AddOnRowsReadByKindWithALockedRowForWhatIsToCome) {
    Put({MakeRod(901, 1, EGrade::RARE, {{kGradeAddOn, 15}, {kExpAddOn, 5}, {kCoinAddOn, 3}}),
         MakeRod(902, 1, EGrade::NORMAL, {{kCoinAddOn, 2}})});
    PanelPopupEquip& popup = OpenRods();
    TapRod(popup, 901);
    EXPECT_EQ(Part(popup, "m_AddOnCount")->GetComponent<Label>()->Text(), "3/7");
    const auto& rows = popup.Object().Find("m_AddOns")->GetComponent<RodAddOnRows>()->Rows().Cells();
    // Rows 0 to 3 are indexed below: three add-ons and the locked row after them.
    ASSERT_GE(rows.size(), 4u);
    const auto text = [&](int row, std::string_view label) {
        return rows[row]->Object().Find(label)->GetComponent<Label>()->Text();
    };
    const auto shown = [&](int row, std::string_view part) { return rows[row]->Object().Find(part)->ActiveSelf(); };
    // Kind 1 uses a group of its own with the grade beside the value, while the next row, of kind
    // 7, uses the plain label.
    EXPECT_TRUE(shown(0, "m_UnLockTargetGroup"));
    EXPECT_EQ(text(0, "m_LabevalueTargetlInfo"), "+1.5%");
    EXPECT_EQ(text(0, "m_LabelTargetInfo2"), "(Rare)");
    EXPECT_EQ(rows[0]->Object().Find("m_LabelTargetInfo2")->GetComponent<Label>()->GetColor(),
              Color::FromHex(0x0B9EDE));
    EXPECT_FALSE(shown(1, "m_LineObj"));
    EXPECT_EQ(text(1, "m_LabevaluelInfo"), "+5%");
    EXPECT_TRUE(shown(2, "m_LineObj"));
    EXPECT_TRUE(shown(3, "m_LockGroup"));
    // The size is tested first, as a fifth row need not exist; if there is one, it has to be
    // hidden.
    EXPECT_FALSE(rows.size() > 4 && rows[4]->ActiveSelf());

    // The same rows drawn for a rod with one add-on: the second row turns into the locked one.
    TapRod(popup, 902);
    EXPECT_TRUE(shown(1, "m_LockGroup"));
    EXPECT_FALSE(rows[2]->ActiveSelf());
}

TEST_F(RodPopupTest, TappingALureMarksTheLuresOfItsRodAndSelectsThatRod) {
    Put({MakeRod(901, 1, EGrade::NORMAL)});
    PanelPopupEquip& popup = OpenRods();
    // 901 is selected first, so that the tap on the lure really has to move the selection to the
    // own rod.
    TapRod(popup, 901);
    TapOn(*Part(popup, "m_EquipToggleBtn"));
    const auto& cells = popup.LureCells().Cells();
    ASSERT_FALSE(cells.empty());
    const auto mine =
        std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c->LinkEquipID() == MyRod(); });
    ASSERT_NE(mine, cells.end());
    TapOn((*mine)->Object());
    EXPECT_EQ(EquipManager::Instance().EquippopupSelect->ID, MyRod());
    // Marks go by the linked rod and not by the tapped cell, so several lures can be marked at
    // once.
    for (const auto& cell : cells) {
        if (!cell->ActiveSelf()) continue;
        EXPECT_EQ(cell->IsMarked(), cell->LinkEquipID() == MyRod()) << Localize(cell->Info()->Name);
        // Each lure shows its own fish, not an outline that stands for any.
        EXPECT_TRUE(cell->Object().Find("m_FishIcon")->GetComponent<TextureWidget>()->GetTexture())
            << Localize(cell->Info()->Name);
    }
    Shoot("PanelPopupEquip_Lures");
}

}  // namespace
