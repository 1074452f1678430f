/*
 * Checks two views of a single rod: the info popup, which takes the rod from EquippopupSelect, and
 * the tooltip, which gets an index and a rod through SetInfo. Both are drawn again for a rod with
 * fewer add-ons, so that rows left over from the rod before would show up. The rods come straight
 * from MakeRod and are not put into the store.
 */
#include <gmock/gmock.h>

#include "core/util/UIUtility.h"
#include "engine/content/AssetLibrary.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "tackle/screens/rods/PanelPopupEquipInfo.h"
#include "tackle/screens/rods/RodAddOnRows.h"
#include "tests/tackle/MakeRod.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/rods/UIPopupSelectEquipInfo.h"

namespace {

struct RodInfoTest : ScreenFixture {
    RodInfoTest() : ScreenFixture("veteran") {}

    std::string Text(SceneObject& root, std::string_view name) {
        return root.Find(name)->GetComponent<Label>()->Text();
    }
};

TEST_F(RodInfoTest, ThePopupColoursTheRodByItsGradeAndRedrawsItsRowsForEachRod) {
    EquipManager::Instance().EquippopupSelect = MakeRod(901, 4, EGrade::EPIC, {{1, 15}, {2, 3}, {4, 5}});
    PanelPopupEquipInfo& popup = Open<PanelPopupEquipInfo>();
    SceneObject& root = popup.Object();
    EXPECT_EQ(Text(root, "m_EquipName"), "Willow Rod");
    EXPECT_EQ(Text(root, "m_EquipGrade"), "(Epic)");
    EXPECT_EQ(Text(root, "m_EquipLevel"), "4");
    EXPECT_EQ(root.Find("m_EquipBack")->GetComponent<Sprite>()->GetColor(), Color::FromBytes(171, 64, 203));
    EXPECT_EQ(root.Find("m_EquipBack2")->GetComponent<Sprite>()->GetColor(), Color::FromBytes(233, 98, 230));
    EXPECT_EQ(root.Find("m_LevelBack")->GetComponent<Sprite>()->GetColor(), UIUtility::GetGradeBackColor(EGrade::EPIC));
    EXPECT_FALSE(root.Find("m_DmgNextLabel")->ActiveSelf());
    EXPECT_THAT(Faults(root), testing::IsEmpty());
    Shoot("PanelPopupEquipInfo");
    popup.OutNow();
    Wait(0.5f);

    // From three add-ons to one: the first row stays open, the second turns into the locked row
    // and the third is hidden. root is reused, so both openings have to share one object.
    EquipManager::Instance().EquippopupSelect = MakeRod(901, 2, EGrade::NORMAL, {{4, 5}});
    Open<PanelPopupEquipInfo>();
    const auto& rows = root.Find("m_AddOns")->GetComponent<RodAddOnRows>()->Rows().Cells();
    EXPECT_FALSE(rows[0]->Object().Find("m_LockGroup")->ActiveSelf());
    EXPECT_TRUE(rows[1]->Object().Find("m_LockGroup")->ActiveSelf());
    EXPECT_FALSE(rows[2]->ActiveSelf());
}

TEST_F(RodInfoTest, TheTooltipReadsTheRodAndStandsByTheSlotItWasHeldOn) {
    const Ref<SceneObject> host = Resources().Instantiate("UI/parts/RodTooltip", UIRoot::Instance().Object());
    const Ref<UIPopupSelectEquipInfo> tooltip = host->GetComponent<UIPopupSelectEquipInfo>();
    Wait(0.1f);
    const EquipManager::Rod three = MakeRod(901, 1, EGrade::RARE, {{1, 15}, {2, 3}, {4, 5}});
    tooltip->SetInfo(2, three.get());
    Wait(0.1f);
    // A level 1 rod of the lake does 90 to 130 damage, shown as the mean 110.0, and its speed of
    // 20000 reads as 200.
    EXPECT_EQ(Text(*host, "lbDamage"), "110.0");
    EXPECT_EQ(Text(*host, "lbAtackSpeedBonus"), "200");
    const Ref<SceneObject> contents = host->Find("tfContents");
    EXPECT_EQ(contents->Parent(), host->Find("tfAddOnPos").Get());
    EXPECT_FLOAT_EQ(contents->LocalPosition().y, 2 * 36.0f);
    // Kind 1 carries a grade, so its text is built from colour tags around the name and the grade;
    // kind 2 shows a plain name.
    EXPECT_EQ(Text(tooltip->Slots()[0]->Object(), "m_LabelInfo"), "[4E4E4E]Damage [-][0B9EDE](Rare)[-]");
    EXPECT_EQ(Text(tooltip->Slots()[1]->Object(), "m_LabelInfo"), "Reel speed");
    EXPECT_THAT(Faults(*host), testing::IsEmpty());
    Shoot("RodTooltip");

    // The first slot keeps the base anchor; a rod with fewer add-ons hides the slots it does not need.
    tooltip->SetInfo(0, MakeRod(901, 1, EGrade::RARE, {{4, 5}}).get());
    EXPECT_EQ(contents->Parent(), host->Find("tfBasePos").Get());
    // The count stays at 3 for a rod with one add-on, because slots are kept and switched off, not
    // removed.
    EXPECT_EQ(tooltip->AddOnCount(), 3);
    EXPECT_FALSE(tooltip->Slots()[1]->ActiveSelf());
    // Without add-ons the contents go to the base anchor even for index 3.
    tooltip->SetInfo(3, MakeRod(901, 1, EGrade::RARE, {}).get());
    EXPECT_FALSE(host->Find("goAddOnGroup")->ActiveSelf());
    EXPECT_EQ(contents->Parent(), host->Find("tfBasePos").Get());
}

}  // namespace
