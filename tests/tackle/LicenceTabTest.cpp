/*
 * Shows the licence tab of the profile popup in the states a licence can bring it to: levels and
 * locks, premium, an empty slot, change mode and a map without a licence. Most tests hand
 * LicenseManager a notice directly, as if the server had sent it, and read the redrawn tab. A
 * notice may come before the tab opens or while it is open, and both must lead to the same
 * picture. The rest follow the tab's buttons to the tooltip and to the upgrade and benefit popups.
 */
#include <gmock/gmock.h>

#include "engine/device/Input.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "quests/QuestManager.h"
#include "shop/ShopManager.h"
#include "tackle/LicenseManager.h"
#include "tackle/screens/licence/PanelPopupLicenseBenefit.h"
#include "tackle/screens/licence/PanelPopupLicenseUpgrade.h"
#include "tackle/screens/licence/UILicenseAddOnGroupSlot.h"
#include "tackle/screens/licence/UILicenseAddOnSlot.h"
#include "tackle/screens/licence/UILicenseTabSlot.h"
#include "tackle/screens/profile/PanelPopupProfile.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

constexpr uint8_t kLake = 1, kRiver = 2;
constexpr int kBluegill = 101;

// Damage is in hundredths, so the default of 150 reads as +1.5 on a card.
std::shared_ptr<CPlayerLicenseAddOnInfo> AddOn(uint8_t slot, int32_t damage = 150) {
    auto addOn = std::make_shared<CPlayerLicenseAddOnInfo>();
    addOn->LicenseID = kLake;
    addOn->Slot = slot;
    addOn->TargetID = kBluegill;
    addOn->DictEffect[ELicenseAddOnEffect::ADD_DAMAGE] = damage;
    return addOn;
}

// Opens the licence tab and feeds it notices. The lake is the only map whose licence is changed
// here.
struct LicenceTabTest : ScreenFixture {
    /// Tells the game of the lake's licence, as the server would.
    static void Notify(uint8_t level, int32_t point, ELicense type, RecordList<CPlayerLicenseAddOnInfo> addOns = {}) {
        auto licence = std::make_shared<CPlayerLicenseInfo>();
        *licence = {.LicenseID = kLake, .Level = level, .Point = point, .Type = type, .AddOnInfos = std::move(addOns)};
        GS2CProtocol_NotifyLicenseInfo notice;
        notice.LicenseInfos.push_back(licence);
        LicenseManager::Instance().OnNotifyLicenseInfoEvent(notice);
    }
    // Keeps the popup in profile as well, because the tests check its whole content for faults and
    // close it, while the tab is just a part of it.
    UILicenseTabSlot& OpenTab() {
        PanelPopupProfile& popup = Open<PanelPopupProfile>();
        profile = &popup;
        return *popup.Object().GetComponentsInChildren<UILicenseTabSlot>().at(0);
    }
    static bool IsShown(UILicenseTabSlot& tab, std::string_view name) {
        // Asks for the whole chain of parents, so a part that is active inside a hidden group
        // counts as hidden.
        return tab.Object().Find(name)->ActiveInHierarchy();
    }
    static std::string TextOf(UILicenseTabSlot& tab, std::string_view name) {
        return tab.Object().Find(name)->GetComponent<Label>()->Text();
    }
    // Gives the indices of the shown rows that have their lock backdrop up. An empty list means
    // that no shown row has one.
    static std::vector<int> RowsWithBackdrop(UILicenseTabSlot& tab) {
        std::vector<int> rows;
        for (const auto& row : tab.Rows().Cells()) {
            if (row->ActiveSelf() && row->LockBack()->ActiveSelf()) rows.push_back(row->Index());
        }
        return rows;
    }

    // Null until OpenTab has run.
    PanelPopupProfile* profile = nullptr;
};

TEST_F(LicenceTabTest, PlacesEachAddOnByItsSlotAndLocksTheLevelsBeyondTheLast) {
    UILicenseTabSlot& tab = OpenTab();
    ASSERT_EQ(tab.CurMapID(), kLake);
    // The notice comes while the tab is open and redraws it.
    Notify(2, 350, ELicense::NORMAL, {AddOn(2), AddOn(4), AddOn(11)});
    EXPECT_EQ(TextOf(tab, "lbCurLevel"), "2");
    EXPECT_EQ(TextOf(tab, "lbNextLevel"), "3");
    EXPECT_EQ(TextOf(tab, "lbLevelPoint"), "350/6000");
    ASSERT_EQ(tab.Rows().Cells().size(), 5u);
    // Even slots lie on the normal side, so row r holds slot 2r + 2: slot 2 goes to row 0 and slot
    // 4 to row 1. Slot 11 has no place in five rows and must neither add a row nor land in
    // another.
    EXPECT_EQ(tab.Rows().At(0)->GetNomarlSlot()->LicenseAddOnInfo()->Slot, 2);
    EXPECT_EQ(tab.Rows().At(1)->GetNomarlSlot()->LicenseAddOnInfo()->Slot, 4);
    EXPECT_FALSE(tab.Rows().At(0)->GetPremiumSlot()->LicenseAddOnInfo());
    EXPECT_TRUE(tab.Rows().At(0)->GetPremiumSlot()->IsLocked());
    EXPECT_EQ(tab.Rows().At(0)->GetNomarlSlot()->Object().Find("lbFishName")->GetComponent<Label>()->Text(),
              "Bluegill");
    // Level 2 of 5 fills 0.4 of the bar.
    EXPECT_FLOAT_EQ(tab.Object().Find("ProgressBarFree")->GetComponent<ProgressBar>()->Value(), 0.4f);
    // The lock mark stands on the last row reached, row 1 for level 2. The backdrop begins on that
    // same row and runs to row 3; row 4, the last, has none of its own.
    EXPECT_TRUE(tab.Rows().At(1)->Object().Find("goFreeLock")->ActiveSelf());
    EXPECT_THAT(RowsWithBackdrop(tab), testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(IsShown(tab, "goLockBack"));
    EXPECT_TRUE(IsShown(tab, "goLicenseUpgradeGroup"));
    EXPECT_THAT(Faults(profile->Object()), testing::IsEmpty());
    Shoot("PanelPopupProfile_License");

    // Add-ons down to the last level leave no lock mark.
    Notify(5, 0, ELicense::NORMAL, {AddOn(2), AddOn(4), AddOn(6), AddOn(8), AddOn(10)});
    EXPECT_FALSE(tab.Rows().At(4)->Object().Find("goFreeLock")->ActiveSelf());
    EXPECT_THAT(RowsWithBackdrop(tab), testing::IsEmpty());
    // There is no level 6, so the next level stays at 5.
    EXPECT_EQ(TextOf(tab, "lbNextLevel"), "5");

    // Once the profile has closed, a notice leaves the tab alone.
    profile->OutNow();
    Wait(0.5f);
    // Level 3 would show if the closed tab still listened; the label has to keep the 5 of the
    // notice before.
    Notify(3, 0, ELicense::NORMAL);
    EXPECT_EQ(TextOf(tab, "lbCurLevel"), "5");
}

// An add-on for the whole map names the map's own lure, and a slot that holds none says so in every line.
TEST_F(LicenceTabTest, AMapsAddOnAndAnEmptySlotReadAsWhatTheyAre) {
    constexpr int kLakeLure = 100;
    UILicenseTabSlot& tab = OpenTab();
    // The add-on still carries an ID in TargetID, but with FIX_MAP the card names the map instead
    // of that fish.
    auto wholeMap = AddOn(2);
    wholeMap->TargetType = ELicenseAddOnTarget::FIX_MAP;
    wholeMap->TargetID = kLakeLure;
    Notify(2, 350, ELicense::NORMAL, {wholeMap});
    const auto card = [&](int row) -> SceneObject& { return tab.Rows().At(row)->GetNomarlSlot()->Object(); };
    EXPECT_EQ(card(0).Find("lbFishName")->GetComponent<Label>()->Text(), "Every fish of Heron Lake");
    EXPECT_EQ(card(1).Find("lbFishName")->GetComponent<Label>()->Text(), "Empty");
    // Collects the texts of the active property lines, so that a line which is hidden doesn't
    // count as an empty one.
    const auto shownRows = [&](int row) {
        std::vector<std::string> shown;
        for (const auto& line : card(row).GetComponentsInChildren<UILureProperty>()) {
            if (line->ActiveSelf()) shown.push_back(line->lbproperty->Text());
        }
        return shown;
    };
    // The single effect uses one line and the others are hidden, while an empty slot fills its
    // three lines with the same word.
    EXPECT_THAT(shownRows(0), testing::ElementsAre("+1.5"));
    EXPECT_THAT(shownRows(1), testing::ElementsAre("Empty", "Empty", "Empty"));
    EXPECT_THAT(Faults(profile->Object()), testing::IsEmpty());
    Shoot("PanelPopupProfile_LicenseEmptySlot");
}

TEST_F(LicenceTabTest, APremiumLicenceNeedsFewerPointsRoundedUp) {
    CReferenceManager& tables = CReferenceManager::Instance();
    tables.RegistRefLicenseConfig({{.Name = "Premium_Reduce_RequiredPoint", .Value = "30"}});
    struct Case {
        ELicense type;
        int32_t total, point;
        std::string shown;
        float bar;
    };
    UILicenseTabSlot& tab = OpenTab();
    // Premium takes 30 percent off. 1000 becomes 700; 999 becomes 699.3, which rounds up to 700
    // too, so 350 points fill half the bar in both cases. A normal licence keeps the full 999.
    for (const Case& each :
         {Case{ELicense::PREMIUM, 1000, 350, "350/700", 0.5f}, Case{ELicense::PREMIUM, 999, 350, "350/700", 0.5f},
          Case{ELicense::NORMAL, 999, 0, "0/999", 0}}) {
        // The requirement for going from level 1 to 2 stands in the row of level 2. The table must
        // be in place before the notice, which is what redraws the tab.
        tables.RegistRefLicenseLevelUpGroup(
            {{.LisenceLevelUpGroupID = kLake, .Level = 1},
             {.LisenceLevelUpGroupID = kLake, .Level = 2, .RequireTotalPoint = each.total}});
        Notify(1, each.point, each.type);
        const bool premium = each.type == ELicense::PREMIUM;
        EXPECT_EQ(TextOf(tab, premium ? "lbPremiumLevelPoint" : "lbLevelPoint"), each.shown) << each.total;
        EXPECT_FLOAT_EQ(tab.Object()
                            .Find(premium ? "spPremiumLevelProgress" : "spLevelProgress")
                            ->GetComponent<ProgressBar>()
                            ->Value(),
                        each.bar);
        EXPECT_EQ(IsShown(tab, "goLicensePremiumGroup"), premium);
        EXPECT_EQ(IsShown(tab, "goPremiumGroup"), premium);
    }
}

TEST_F(LicenceTabTest, ChangeModeStartsOnTheFirstNormalSlotAndTakesOnlyFilledSlots) {
    // This notice comes before the tab opens, so the tab has to take the licence from the manager.
    Notify(3, 0, ELicense::NORMAL, {AddOn(2), AddOn(4)});
    UILicenseTabSlot& tab = OpenTab();
    const auto slot = [&](int row, bool premium) {
        return premium ? tab.Rows().At(row)->GetPremiumSlot() : tab.Rows().At(row)->GetNomarlSlot();
    };
    // Outside change mode a tap chooses nothing.
    TapOn(slot(1, false)->Object());
    // A selection of 0 means that no slot is chosen, as slots count from 1.
    EXPECT_EQ(tab.SelectedSlotNum(), 0);

    TapOn(*tab.Object().Find("BtnChangeproperty1"));
    // Entering change mode chooses slot 2, the normal slot of the first row, without a tap.
    EXPECT_EQ(tab.SelectedSlotNum(), 2);
    EXPECT_TRUE(slot(0, false)->IsSelected());
    EXPECT_TRUE(IsShown(tab, "goChangepropertyGroup"));
    EXPECT_FALSE(IsShown(tab, "goLicenseUpgradeGroup"));
    TapOn(slot(1, false)->Object());
    EXPECT_EQ(tab.SelectedSlotNum(), 4);
    EXPECT_FALSE(slot(0, false)->IsSelected());
    tab.OnSelectedpropertySlot(*slot(2, false), 6);  // an empty slot never reports, so ask as if it had
    // Asking for change mode again goes back to slot 2, whatever was chosen before.
    tab.SetChangeMode(true);
    EXPECT_EQ(tab.SelectedSlotNum(), 2);
    // A notice redraws the map and leaves change mode.
    Notify(3, 0, ELicense::NORMAL, {AddOn(2), AddOn(4)});
    EXPECT_EQ(tab.SelectedSlotNum(), 0);
    EXPECT_FALSE(IsShown(tab, "goChangepropertyGroup"));
    EXPECT_FALSE(slot(0, false)->IsSelected());
}

TEST_F(LicenceTabTest, OpensOnTheQuestsMapAndShowsItLockedWithoutALicence) {
    // The map has to be set before the tab opens, since the tab picks its first map from it.
    QuestManager::Instance().QuestMapID = kRiver;
    UILicenseTabSlot& tab = OpenTab();
    EXPECT_EQ(tab.CurMapID(), kRiver);
    EXPECT_TRUE(IsShown(tab, "goMapLock"));
    EXPECT_FALSE(IsShown(tab, "goLicenseGroup"));
    EXPECT_EQ(TextOf(tab, "lbLockMapName"), "Jaguar River");
    EXPECT_TRUE(tab.Maps().FindMap(kRiver)->Object().Find("m_SelectObj")->ActiveSelf());
    EXPECT_FALSE(tab.Maps().FindMap(kLake)->Object().Find("m_SelectObj")->ActiveSelf());
    // The quest manager is shared, so the map is put back rather than left for code that runs
    // later.
    QuestManager::Instance().QuestMapID = 0;
}

// A locked premium slot answers with the premium licence's offer, and a premium licence's mark with its benefits.
TEST_F(LicenceTabTest, ALockedPremiumSlotAndThePremiumMarkSayWhatPremiumGives) {
    Notify(2, 0, ELicense::NORMAL, {AddOn(2)});
    UILicenseTabSlot& tab = OpenTab();
    const Ref<UILicenseAddOnSlot> locked = tab.Rows().At(0)->GetPremiumSlot();
    ASSERT_TRUE(locked->IsLocked());
    TapOn(locked->Object());
    const Ref<PanelPopupLicenseUpgrade> upgrade = PanelRegistry::Instance().Get<PanelPopupLicenseUpgrade>();
    ASSERT_TRUE(upgrade->ActiveSelf());
    // The offer is closed here so that the last check of this test means something: the tap on the
    // premium mark must not bring it up again.
    upgrade->OutNow();
    Wait(0.5f);

    // A notice with a premium licence turns the open tab into its premium form, which has the
    // button for the benefits.
    Notify(2, 0, ELicense::PREMIUM, {AddOn(1), AddOn(2)});
    Wait(0.5f);
    TapOn(*tab.Object().Find("BtnPremiumBenefit"));
    const Ref<UIPopupPanel> benefits = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupLicenseBenefit");
    EXPECT_TRUE(benefits->ActiveSelf());
    EXPECT_FALSE(upgrade->ActiveSelf());
}

TEST_F(LicenceTabTest, TheTooltipClosesItselfAfterFiveSecondsOrOnATap) {
    UILicenseTabSlot& tab = OpenTab();
    TapOn(*tab.Object().Find("BtnAddOnTooltip"));
    EXPECT_TRUE(IsShown(tab, "goAddOnTooltip"));
    EXPECT_THAT(TextOf(tab, "lbAddOnTooltip"), testing::HasSubstr("Heron Lake"));
    // Four seconds and then 1.5 more put the checks on either side of the five: still shown at 4,
    // gone at 5.5.
    Wait(4);
    EXPECT_TRUE(IsShown(tab, "goAddOnTooltip"));
    Wait(1.5f);
    EXPECT_FALSE(IsShown(tab, "goAddOnTooltip"));
    TapOn(*tab.Object().Find("BtnAddOnTooltip"));
    // Tapped straight after the opening, so the tooltip's own clock can't be what closes it.
    TapOn(*tab.Object().Find("BtnAddOffTooltip"));
    EXPECT_FALSE(IsShown(tab, "goAddOnTooltip"));
}

TEST_F(LicenceTabTest, TheUpgradeListsTheBenefitsAndSendsOnlyWhatThePlayerCanPay) {
    // The units differ from setting to setting. 30 is a plain percentage, 250 is in tenths of a
    // percent and reads 2.5%, while 100 and 5 are in hundredths and read +1 and +0.05.
    CReferenceManager::Instance().RegistRefLicenseConfig({{.Name = "Premium_Reduce_RequiredPoint", .Value = "30"},
                                                          {.Name = "Premium_Add_Lure", .Value = "250"},
                                                          {.Name = "Premium_Add_Damage", .Value = "100"},
                                                          {.Name = "Premium_Add_AttackSpeed", .Value = "5"}});
    // A normal licence, so that there is something to upgrade.
    Notify(1, 0, ELicense::NORMAL);
    UILicenseTabSlot& tab = OpenTab();
    TapOn(*tab.Object().Find("BtnLicenseUpgrade"));
    const Ref<PanelPopupLicenseUpgrade> upgrade = PanelRegistry::Instance().Get<PanelPopupLicenseUpgrade>();
    ASSERT_TRUE(upgrade->ActiveSelf());
    const auto text = [&](std::string_view name) {
        return upgrade->Object().Find(name)->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(text("lbRequireTotalPoint"), "Each level needs 30% fewer points");
    EXPECT_EQ(text("lbAddRightFishPercent"), "Right fish chance +2.5%");
    EXPECT_EQ(text("lbAddDamage"), "+1");
    EXPECT_EQ(text("lbAtackSpeedBonus"), "+0.05");
    EXPECT_EQ(text("lbUpgradeCost"), "100");
    EXPECT_THAT(Faults(upgrade->Object()), testing::IsEmpty());
    Shoot("PanelPopupLicenseUpgrade");

    std::vector<ESectionType> shops;
    ShopManager::Instance().TempShopWanted.Add([&](ESectionType section) { shops.push_back(section); });
    TapOn(*upgrade->Object().Find("BtnLicenseUpgrade"));
    // The player can't pay the 100, so the tap asks for the gold bar shop instead of buying.
    EXPECT_THAT(shops, testing::ElementsAre(ESectionType::POPUP_GOLDBAR_SHOP));
    // The back key leaves the offer open.
    Input::Instance().PressKey(Key::Back);
    Wait(0.5f);
    EXPECT_TRUE(upgrade->ActiveSelf());
    TapOn(*upgrade->Object().Find("BtnClose"));
    EXPECT_FALSE(upgrade->ActiveSelf());

    const Ref<PanelPopupLicenseBenefit> benefit = PanelRegistry::Instance().Get<PanelPopupLicenseBenefit>();
    // The map must be set before the popup plays. Its damage line comes from the same setting of
    // 100 as the offer's.
    benefit->SetMapID(kLake);
    UIPopupPanelManager::PlayPopup(benefit);
    Wait(1);
    EXPECT_EQ(benefit->Object().Find("lbAddDamage")->GetComponent<Label>()->Text(), "+1");
    Shoot("PanelPopupLicenseBenefit");
    // Unlike the offer, the benefits do close on the back key.
    Input::Instance().PressKey(Key::Back);
    Wait(0.5f);
    EXPECT_FALSE(benefit->ActiveSelf());
}

}  // namespace
