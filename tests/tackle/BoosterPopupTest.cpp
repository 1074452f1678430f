/*
 * Drives the popup that sells boosters and the one that describes them through taps and keys, then
 * reads their labels and cells back. The buy popup is given one product before it plays and lists
 * the whole bundle from it. A purchase is awaited as a new count in EquipManager, and the popup
 * must then show that count without being opened again. Waits stand between an action and its
 * check wherever the panel needs time to open, close or refresh.
 */
#include <gmock/gmock.h>

#include "engine/device/Input.h"
#include "protocol/news/ShopNews.h"
#include "tackle/screens/PanelPopupBoosterBuy.h"
#include "tackle/screens/PanelPopupBoosterInfo.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/UIUtilityTables.h"
#include "views/items/ItemInfo.h"

namespace {

// The design tables' booster section: the lure booster in three amounts (bundle 1), the length booster in two (2).
constexpr int kLureThree = 3001, kLureThirty = 3003, kLengthThree = 3004;
constexpr int kLureBooster = 2;

struct BoosterPopupTest : ScreenFixture {
    static SceneObject& Part(UIPopupPanel& popup, std::string_view name) {
        const Ref<SceneObject> part = popup.Object().Find(name);
        EXPECT_TRUE(part) << name;
        return *part;
    }
    // A missing part fails the test but yields an empty text, so the checks after it still run and
    // report.
    static std::string Text(SceneObject& object, std::string_view name) {
        const Ref<SceneObject> part = object.Find(name);
        EXPECT_TRUE(part) << name;
        return part ? part->GetComponent<Label>()->Text() : "";
    }
    static const CRefShopProduct* Product(int id) { return CReferenceManager::Instance().FindRefShopProduct(id); }
    // The product must be set before the popup plays, because the cells come from its bundle and
    // closing the popup clears it. The wait lets the popup open before a test reads or taps it.
    PanelPopupBoosterBuy& OpenBuy(int product) {
        const Ref<PanelPopupBoosterBuy> popup = PanelRegistry::Instance().Get<PanelPopupBoosterBuy>();
        popup->m_ProductInfo = Product(product);
        UIPopupPanelManager::PlayPopup(popup);
        Wait(1);
        return *popup;
    }
    /// The cells shown: their names and what they sell.
    static std::vector<std::pair<std::string, int>> Shown(const PanelPopupBoosterBuy& popup) {
        std::vector<std::pair<std::string, int>> cells;
        // Cells that the current bundle doesn't need may remain in the list, inactive, so they are
        // skipped before their product is read.
        for (const auto& cell : popup.BoosterList().Cells()) {
            if (cell->ActiveSelf()) cells.emplace_back(cell->Object().Name(), cell->Product()->ID);
        }
        return cells;
    }
};

TEST_F(BoosterPopupTest, TheBuyPopupShowsOneCellPerProductOfTheBundleAndHidesTheSurplus) {
    using testing::ElementsAre;
    using testing::Pair;
    // One product is enough to open its bundle: 3001 brings 3001, 3002 and 3003, in that order.
    PanelPopupBoosterBuy& popup = OpenBuy(kLureThree);
    EXPECT_THAT(Shown(popup), ElementsAre(Pair("001_ScrollContents", 3001), Pair("002_ScrollContents", 3002),
                                          Pair("003_ScrollContents", kLureThirty)));
    EXPECT_EQ(Text(popup.Object(), "m_Amount"),
              fmt::format("x{}", EquipManager::Instance().GetMyBoosterCount(kLureBooster)));
    EXPECT_EQ(Text(popup.Object(), "m_BoosterInfo"),
              UIUtility::SetBoosterDesc(DataManager::Instance().GetBoosterInfo(kLureBooster)));
    // A cell's amount is in capitals, the owned count not.
    SceneObject& first = popup.BoosterList().Cells()[0]->Object();
    EXPECT_EQ(Text(first, "m_BoosterCount"), "X3");
    EXPECT_EQ(Text(first, "m_PriceCount"), "150");
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    ShootFilled("PanelPopupBoosterBuy", [&] { popup.SetBoosterProduct(); });

    popup.OutNow();
    EXPECT_EQ(popup.m_ProductInfo, nullptr);
    // Three cells were shown before and two are wanted now, so a third that stayed active would
    // turn up in Shown and fail the match.
    PanelPopupBoosterBuy& fewer = OpenBuy(kLengthThree);
    EXPECT_THAT(Shown(fewer), ElementsAre(Pair("001_ScrollContents", kLengthThree), Pair("002_ScrollContents", 3005)));
    Input::Instance().PressKey(Key::Back);
    Wait(1);
    EXPECT_FALSE(fewer.ActiveSelf());
}

// The purchase shows what it added beside the owned count for a moment, so that the player sees it went through.
TEST_F(BoosterPopupTest, APurchaseRefreshesTheOwnedCountWhileOpenAndShowsWhatItAdded) {
    PanelPopupBoosterBuy& popup = OpenBuy(kLureThree);
    const Ref<SceneObject> bought = popup.Object().Find("m_BoughtMark");
    EXPECT_FALSE(bought->ActiveSelf());
    // Read before the tap, so that the check holds whatever the player owns at the start. The
    // first cell sells three, hence before + 3.
    const int before = EquipManager::Instance().GetMyBoosterCount(kLureBooster);
    TapOn(*popup.BoosterList().Cells()[0]->Object().Find("m_BuyBtn"));
    ASSERT_TRUE(WaitFor([&] { return EquipManager::Instance().GetMyBoosterCount(kLureBooster) == before + 3; }));
    Wait(0.5f);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(Text(popup.Object(), "m_Amount"), fmt::format("x{}", before + 3));
    EXPECT_TRUE(bought->ActiveSelf());
    EXPECT_EQ(Text(popup.Object(), "m_BoughtCount"), "+3");
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    ShootFilled("PanelPopupBoosterBuy_Bought", [&] { popup.SetBoosterProduct(); });
    // The mark was still up after the short wait above; two more seconds must be enough for it to
    // go.
    Wait(2);
    EXPECT_FALSE(bought->ActiveSelf());
}

TEST_F(BoosterPopupTest, AnItemInfoShowsTheBoosterAndItsAmountInSmallLetters) {
    // The last argument is the amount to show, so the popup reads x5 however many the player owns.
    ItemInfo::OpenItemInfoPopup(EItemType::BOOSTER, kLureBooster, 5);
    Wait(1);
    const Ref<PanelPopupBoosterInfo> popup = PanelRegistry::Instance().Get<PanelPopupBoosterInfo>();
    ASSERT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(Text(popup->Object(), "m_BoosterCount"), "x5");
    EXPECT_EQ(Text(popup->Object(), "m_BoosterName"), Localize("Booster_Lure"));
    EXPECT_THAT(Faults(popup->Object()), testing::IsEmpty());
    ShootFilled("PanelPopupBoosterInfo",
                [&] { popup->SetBoosterinfo(*DataManager::Instance().GetBoosterInfo(kLureBooster), 5); });
    Input::Instance().PressKey(Key::Back);
    Wait(1);
    EXPECT_FALSE(popup->ActiveSelf());
}

}  // namespace
