/*
 * Tests the popup that lists the lures linked to the selected rod, and the order in which it ranks
 * fish. Link writes lures and a rod into the shared EquipManager and selects the rod, so it has to
 * run before the popup opens. Shown then counts the cells that are switched on. The ordering test
 * needs no popup and hands its own rows to the comparison.
 */
#include <gmock/gmock.h>

#include "refdata/tables/FishRows.h"
#include "tackle/screens/rods/PanelPopupMountedFish.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

CRefFish Fish(const char* name, int grade, int lureType) {
    return {.Name = name, .MapID = 1, .Grade = uint8_t(grade), .LureType = uint8_t(lureType)};
}

struct MountedFishTest : ScreenFixture {
    MountedFishTest() : ScreenFixture("veteran") {}

    /// Links the first `count` lures of the player to one rod and selects it.
    void Link(size_t count) {
        RecordList<CPlayerLureInfo> lures;
        size_t i = 0;
        for (const auto& [id, lure] : EquipManager::Instance().MyLureInfoList()) {
            auto changed = std::make_shared<CPlayerLureInfo>(*lure);
            // With a count of 2 the first two lures get kRod and the rest get 0, so links left by
            // an earlier call are cleared too.
            changed->LinkedEquipID = i++ < count ? kRod : 0;
            lures.push_back(changed);
        }
        EquipManager::Instance().SetLureInfo(lures);
        auto rod = std::make_shared<CPlayerEquipInfo>(
            CPlayerEquipInfo{.Action = EEquipAction::ADD, .ID = kRod, .RefID = 1, .Level = 1, .Grade = EGrade::NORMAL});
        EquipManager::Instance().SetEquipList({rod});
        EquipManager::Instance().EquippopupSelect = rod;
    }
    size_t Shown(PanelPopupMountedFish& popup) {
        const auto& cells = popup.Entries().Cells();
        return std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return cell->ActiveSelf(); });
    }

    static constexpr int64_t kRod = 901;
};

TEST_F(MountedFishTest, ReopeningShowsOnlyTheLuresThatStillCarryTheRod) {
    ASSERT_GE(EquipManager::Instance().MyLureInfoList().size(), 5u);
    Link(5);
    PanelPopupMountedFish& popup = Open<PanelPopupMountedFish>();
    EXPECT_EQ(Shown(popup), 5u);
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupMountedFish");
    popup.OutNow();
    Wait(0.5f);
    Link(2);
    // Three of the five cells have to be switched off here. The reference from the first opening
    // is used on, so the test relies on Open giving back the same panel.
    Open<PanelPopupMountedFish>();
    EXPECT_EQ(Shown(popup), 2u);
}

TEST_F(MountedFishTest, RunsFromTheHighestGradeDownWithTheMapsOwnLureLast) {
    const CRefFish rare = Fish("Equip_Title", 3, 2), epic = Fish("Epic", 4, 2), mapLure = Fish("Map", 1, 1),
                   fixed = Fish("Fixed", 1, 2), otherRare = Fish("Equip_Damage", 3, 2);
    // Within a grade the translated names decide: "Damage" before "Rods".
    std::vector<const CRefFish*> fish{&mapLure, &rare, &fixed, &epic, &otherRare};
    // A stable sort keeps ties in input order, and rare enters before otherRare, so their swap in
    // the result shows that the names were compared.
    std::stable_sort(fish.begin(), fish.end(),
                     [](const CRefFish* a, const CRefFish* b) { return PanelPopupMountedFish::FishOrder(*a, *b); });
    EXPECT_THAT(fish, testing::ElementsAre(&epic, &otherRare, &rare, &fixed, &mapLure));
}

}  // namespace
