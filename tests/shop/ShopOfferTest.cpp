/*
 * Plays the shop's offers as a player meets them: opens the shop, the offer popup and the temp
 * shop, buys by taps or by direct calls, then reads labels, active flags and the account's coins.
 * Panels come from PanelRegistry, and their contents follow what ShopManager and the network
 * report, so an action that needs an answer or an opening panel is followed by a wait before its
 * outcome is checked. Sections are looked up by id in the shop's map, which gains and loses
 * entries as offers are taken or run out.
 */
#include <gmock/gmock.h>

#include "core/UIManager.h"
#include "core/popups/NoticePanel.h"
#include "protocol/FishingNetwork.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelPopupPurchaseCoin.h"
#include "shop/screens/PanelPopupShopOffer.h"
#include "shop/screens/PanelShop.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The design tables' offers: the daily offer's free coins (60) and paid bundle (61), the starter pack (70, sold
// always, for the starter offer's days) and the weekly bundle (71, on a weekly window).
constexpr int kFreeDaily = 60, kPaidDaily = 61, kStarter = 70, kWeekly = 71;
// Product ids, where the four above are section ids: section 70 sells product 7001 and section 71
// sells 7101.
constexpr int kStarterProduct = 7001, kWeeklyProduct = 7101;

struct ShopOfferTest : ScreenFixture {
    ShopOfferTest() : ScreenFixture("veteran,shop") {}

    // The wait comes before the panel is handed back, so that a test starts from a shop that has
    // had 1.5 seconds to open and fill.
    PanelShop& OpenShop() {
        UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Shop);
        Wait(1.5f);
        return *PanelRegistry::Instance().Get<PanelShop>();
    }
    static bool Has(PanelShop& shop, int section) { return shop.Sections().contains(section); }
    // Throws when the section is not on sale, so tests that are unsure of it assert Has first.
    static UIShopSection& Section(PanelShop& shop, int id) { return *shop.Sections().at(id); }
    // The path must lead to an object that carries a Label.
    static std::string TextOf(SceneObject& root, std::string_view path) {
        return root.Find(path)->GetComponent<Label>()->Text();
    }
    // Asks about the hierarchy and not the object's own flag, so that an active label inside a
    // hidden frame counts as not shown.
    static bool Shows(SceneObject& root, std::string_view path) { return root.Find(path)->ActiveInHierarchy(); }
    Ref<NoticePanel> Notice() { return PanelRegistry::Instance().Get<NoticePanel>(); }
    const CRefShopProduct& Product(int id) { return *CReferenceManager::Instance().FindRefShopProduct(id); }
};

TEST_F(ShopOfferTest, TheDailyOfferGivesItsFreeSlotFirstAndThenSellsThePaidOne) {
    PanelShop& shop = OpenShop();
    ASSERT_TRUE(Has(shop, kFreeDaily));
    EXPECT_FALSE(Has(shop, kPaidDaily)) << "one daily offer at a time, the free slot first";
    UIShopSection& free = Section(shop, kFreeDaily);
    EXPECT_EQ(free.DailyOfferSlot(), EDailyOfferSlot::FREE);
    EXPECT_EQ(TextOf(free.Object(), "m_PriceCount"), "FREE");
    EXPECT_TRUE(free.CountdownLabel()->ActiveSelf());
    // Taken before the tap, because the check is on the gain of 500 and not on what the account
    // starts with.
    const int64_t coins = AccountManager::Instance().Coin();
    TapOn(*free.Object().Find("m_buyBtn"));
    Wait(1);
    EXPECT_EQ(AccountManager::Instance().Coin(), coins + 500);
    EXPECT_FALSE(Has(shop, kFreeDaily));
    ASSERT_TRUE(Has(shop, kPaidDaily));
    // Looked up afresh: the free section has left the map by now, and the earlier reference to it
    // is not read again.
    UIShopSection& paid = Section(shop, kPaidDaily);
    EXPECT_EQ(paid.DailyOfferSlot(), EDailyOfferSlot::PAID);
    EXPECT_EQ(TextOf(paid.Object(), "m_PriceCount"), "30");
    // The paid bundle is a package of two rows: two cards, and the discount tag.
    EXPECT_EQ(std::ranges::count_if(paid.Cards(), [](const auto& card) { return card->ActiveSelf(); }), 2);
    EXPECT_TRUE(Shows(paid.Object(), "m_TagGroup"));
    EXPECT_THAT(Faults(shop.Object()), IsEmpty());
    Shoot("PanelShop_PaidDaily");
}

TEST_F(ShopOfferTest, ARefusedDailyOfferShowsItsNoticeAndLeavesTheShopUsable) {
    PanelShop& shop = OpenShop();
    // Sent straight through the network, because the shop swaps the free slot for the paid one
    // after the first claim and then has no button that would claim it again.
    FishingNetwork::Instance().SendBuyDailyOfferReq(EDailyOfferSlot::FREE);
    Wait(1);
    // The first claim must raise no notice, so that the one seen later can come only from the
    // refusal.
    ASSERT_FALSE(Notice()->ActiveSelf());
    // The free slot was taken: a second claim is refused.
    FishingNetwork::Instance().SendBuyDailyOfferReq(EDailyOfferSlot::FREE);
    Wait(1);
    ASSERT_TRUE(Notice()->ActiveSelf());
    TapOn(*Notice()->Object().Find("m_CenterOkBtn"));
    Wait(1);
    EXPECT_FALSE(Notice()->ActiveSelf());
    ASSERT_TRUE(shop.ActiveSelf());
    TapOn(*shop.Object().Find("m_OfferBtn"));
    EXPECT_EQ(shop.SelectedTab(), ESectionType::DAILY_OFFER);
}

TEST_F(ShopOfferTest, TheOfferPopupShowsTheOfferInFullAndCountsDownOnlyAWindowedSale) {
    PanelShop& shop = OpenShop();
    const auto popup = PanelRegistry::Instance().Get<PanelPopupShopOffer>();
    SceneObject& view = popup->Object();
    // Fills the popup before it plays, with the section's table row and the product that the
    // shop's own section offers. The section must therefore be on sale in the shop when this is
    // called.
    const auto open = [&](int section) {
        popup->SetOffer(CReferenceManager::Instance().FindRefShopSection(section),
                        Section(shop, section).OfferProduct());
        UIPopupPanelManager::PlayPopup(popup);
        Wait(1);
    };
    open(kStarter);
    EXPECT_EQ(TextOf(view, "Title"), "Starter pack");
    EXPECT_EQ(TextOf(view, "m_LabelPrice"), "US$ 4.99");
    EXPECT_EQ(TextOf(view, "m_TagValue"), "60% OFF");
    EXPECT_TRUE(Shows(view, "m_OneTimeOffer"));
    EXPECT_EQ(popup->Cards().size(), 4U) << "a package of four rows";
    EXPECT_FALSE(Shows(view, "m_EndTimeInfo")) << "a sale that always runs has no end";
    EXPECT_THAT(Faults(popup->Object()), IsEmpty());
    // The popup is already open here, so the callback closes it, gives it half a second to go, and
    // opens it again with the same offer.
    ShootFilled("PanelPopupShopOffer", [&] {
        popup->OutNow();
        Wait(0.5f);
        open(kStarter);
    });
    // One popup object serves both offers, so it is closed before the weekly bundle is set on it.
    popup->OutNow();
    Wait(0.5f);

    // The weekly bundle's countdown shows again, after the starter pack hid its text with its frame.
    open(kWeekly);
    EXPECT_TRUE(Shows(view, "m_EndTimeInfo"));
    EXPECT_TRUE(Shows(view, "m_EndTime"));
    EXPECT_FALSE(Shows(view, "m_OneTimeOffer"));
    // Counts the active cards and not the list's size, since the popup has just shown four and may
    // keep a spare one hidden.
    EXPECT_EQ(std::ranges::count_if(popup->Cards(), [](const auto& card) { return card->ActiveSelf(); }), 3);
    // Any purchase's answer closes it.
    ShopManager::Instance().BuyProduct(Product(2001));
    Wait(1);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(ShopOfferTest, TheStarterOfferLeavesTheShopAtItsEndWhileAnotherNormalOfferStays) {
    PanelShop& shop = OpenShop();
    ASSERT_TRUE(Has(shop, kStarter));
    ASSERT_TRUE(Has(shop, kWeekly));
    ShopManager& manager = ShopManager::Instance();
    // An end one second before the server's time has already passed, so the test need not wait for
    // the offer to run out.
    manager.SetStarterOfferInfo(std::make_shared<CStarterOfferInfo>(
        CStarterOfferInfo{kStarterProduct, FishingNetwork::Instance().ServerTime().AddSeconds(-1)}));
    // Builds the sections again from the manager's state; the checks below read the result.
    shop.SetShopInfo();
    EXPECT_FALSE(Has(shop, kStarter));
    EXPECT_TRUE(Has(shop, kWeekly));
    EXPECT_EQ(Section(shop, kWeekly).OfferProduct()->ID, kWeeklyProduct);
    // Another product's starter offer leaves the section to its own sales window.
    manager.SetStarterOfferInfo(std::make_shared<CStarterOfferInfo>(
        CStarterOfferInfo{kWeeklyProduct + 1, FishingNetwork::Instance().ServerTime().AddSeconds(-1)}));
    shop.SetShopInfo();
    // The info now names product 7102, not the starter's 7001. Its end has passed as well, but
    // that says nothing about section 70, which returns because its own sale always runs.
    EXPECT_TRUE(Has(shop, kStarter));
}

TEST_F(ShopOfferTest, TheTempShopSellsItsSectionInIdOrderAndHidesTheSlotsItHasNoProductFor) {
    // The cost type that the player is short of picks the section: COIN brings up the coin
    // products here, GOLDBAR is used in the next test.
    ShopManager::Instance().OpenTempShop(ECostType::COIN);
    Wait(1);
    const auto popup = PanelRegistry::Instance().Get<PanelPopupPurchaseCoin>();
    ASSERT_TRUE(popup->ActiveSelf());
    std::vector<int> ids;
    for (const CRefShopProduct* product : popup->Products()) ids.push_back(product->ID);
    EXPECT_THAT(ids, ElementsAre(8101, 8102, 8103));
    EXPECT_EQ(TextOf(popup->Object(), "Title"), "Not enough coins");
    EXPECT_THAT(Faults(popup->Object()), IsEmpty());
    ShootFilled("PanelPopupPurchaseCoin", [&] { popup->SetInfo(ESectionType::POPUP_COIN_SHOP); });
    ShootFilled("PanelPopupPurchaseCoin_GoldBars", [&] { popup->SetInfo(ESectionType::POPUP_GOLDBAR_SHOP); });
    // The second picture left the popup on the gold bars, so the coin section is put back before
    // anything is bought.
    popup->SetInfo(ESectionType::POPUP_COIN_SHOP);
    const int64_t coins = AccountManager::Instance().Coin();
    TapOn(*popup->Object().Find("BtnGoldBuy"));
    Wait(1);
    EXPECT_EQ(AccountManager::Instance().Coin(), coins + 1000);
    EXPECT_TRUE(popup->ActiveSelf()) << "a currency purchase leaves the temp shop open";

    // A section with one product shows one slot; one that is missing shows none.
    CReferenceManager& tables = CReferenceManager::Instance();
    // Leaves the tables with the single section 81 and its single product 8101, so the gold bar
    // popup has no section at all. This stands at the end of the test because the other sections
    // and products are gone afterwards.
    ASSERT_TRUE(tables.LoadTable(
        "RefShopSection", "81;201;8;0;0;2026-01-01 00:00:00;2030-01-01 00:00:00;0;TempShop_Title_Coin;;;0;0;0;0;1"));
    ASSERT_TRUE(tables.LoadTable("RefShopProduct", "8101;81;0;1;0;0;2;10;;0;1;0;1000;Shop_Product_Coin;;0;Icon_Coin1"));
    // DataManager is emptied and filled again so that it follows the tables just replaced.
    DataManager::Instance().Clear();
    DataManager::Instance().Load();
    for (const auto& [type, shown] :
         {std::pair(ESectionType::POPUP_COIN_SHOP, 1), std::pair(ESectionType::POPUP_GOLDBAR_SHOP, 0)}) {
        popup->SetInfo(type);
        Wait(0.1f);
        // Counts the slots on the screen instead of Products(), because the point is that a slot
        // without a product is hidden.
        int active = 0;
        for (const auto& slot : popup->Object().GetComponentsInChildren<UIShopProductSlot>())
            active += slot->ActiveSelf();
        EXPECT_EQ(active, shown) << static_cast<int>(type);
    }
}

TEST_F(ShopOfferTest, GoldBarsShortInTheTempShopOfferTheWayToTheShopsGoldBars) {
    ShopManager::Instance().OpenTempShop(ECostType::GOLDBAR);
    Wait(1);
    const auto popup = PanelRegistry::Instance().Get<PanelPopupPurchaseCoin>();
    // A copy, so that the new price does not touch the table's own row. It lives until the end of
    // the test, which matters because the popup is given a pointer to it.
    CRefShopProduct costly = *popup->Products().front();
    costly.CostType = static_cast<uint8_t>(ECostType::GOLDBAR);
    costly.CostAmount = 1'000'000;
    // Called directly, as no slot in the popup sells at this price. A million gold bars is meant
    // to be beyond the account's balance.
    popup->CallbackClickBuy(&costly);
    Wait(1);
    ASSERT_TRUE(Notice()->ActiveSelf());
    // This notice is accepted with m_OkBtn, where the refused daily offer's notice is closed with
    // m_CenterOkBtn.
    TapOn(*Notice()->Object().Find("m_OkBtn"));
    Wait(1.5f);
    EXPECT_FALSE(popup->ActiveSelf());
    // The test never opens the shop itself, so an active shop here was opened by accepting the
    // notice.
    const auto shop = PanelRegistry::Instance().Get<PanelShop>();
    ASSERT_TRUE(shop->ActiveSelf());
    EXPECT_EQ(shop->SelectedTab(), ESectionType::GOLDBAR_SHOP);
}

}  // namespace
