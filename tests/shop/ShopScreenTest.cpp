#include <gmock/gmock.h>

#include "core/UIManager.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/containers/ScrollView.h"
#include "protocol/AccountManager.h"
#include "quests/QuestManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelShop.h"
#include "tackle/EquipManager.h"
#include "tests/shop/GiftPopups.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// The design tables' sections: the lure curation (40), boosters (30, two bundles), gold bars for the store (10) and
// coins for gold bars (20).
constexpr int kBoosters = 30, kGoldBars = 10, kCoins = 20, kCuration = 40;
constexpr int kLureThree = 3001, kLengthThree = 3004;
constexpr int kGoldBarsOnce = 1003, kCoinsLimited = 2003;

/// The shop of a player who has been shown the gifts that wait at the lobby, as the shop is seen in play.
struct ShopScreenTest : GiftPopups {
    ShopScreenTest() { ClaimGiftPopups(); }

    /// Opens the shop as the Shop tab does, or as the top bar's buttons do on a section type.
    PanelShop& OpenShop(ESectionType type = ESectionType::NONE) {
        if (type == ESectionType::NONE) {
            UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Shop);
        } else {
            ShopManager::Instance().OnShopOpen(type, 0);
        }
        Wait(1.5f);
        return *PanelRegistry::Instance().Get<PanelShop>();
    }
    static UIShopSection& Section(PanelShop& shop, int id) {
        const auto found = shop.Sections().find(id);
        EXPECT_NE(found, shop.Sections().end()) << id;
        return *found->second;
    }
    /// The products that a section shows, with the text of their purchases-left label.
    static std::vector<std::pair<int, std::string>> Items(UIShopSection& section) {
        std::vector<std::pair<int, std::string>> items;
        for (const auto& [id, item] : section.Items()) {
            const Ref<SceneObject> left = item->Object().Find("m_BuyCount");
            items.emplace_back(id, left->ActiveSelf() ? left->GetComponent<Label>()->Text() : "");
        }
        return items;
    }
    static bool Shows(UIShopSection& section, int product, std::string_view button) {
        return section.Items().at(product)->Object().Find(button)->ActiveSelf();
    }
};

TEST_F(ShopScreenTest, TheShopTabBuildsEachSectionOnSaleWithABundleAsOneItem) {
    PanelShop& shop = OpenShop();
    ASSERT_TRUE(shop.ActiveSelf());
    // Eight of the shop's own, and the masters' offer and packs of the season that the client joined by itself.
    EXPECT_EQ(shop.Sections().size(), 10U);
    // A bundle shows as the product that sorts first, behind the button that opens its buy popup.
    EXPECT_THAT(Items(Section(shop, kBoosters)), ElementsAre(Pair(kLureThree, ""), Pair(kLengthThree, "")));
    EXPECT_TRUE(Shows(Section(shop, kBoosters), kLureThree, "m_BuyGoldBarBtn"));
    EXPECT_EQ(Section(shop, kGoldBars).Items().size(), 3U);
    EXPECT_TRUE(Shows(Section(shop, kGoldBars), kGoldBarsOnce, "m_BuyPurchaseBtn"));
    EXPECT_FALSE(Shows(Section(shop, kGoldBars), kGoldBarsOnce, "m_BuyGoldBarBtn"));
    EXPECT_THAT(Items(Section(shop, kCoins)).back(), Pair(kCoinsLimited, "5/5"));
    // Only a section with a sales window counts down.
    EXPECT_TRUE(Section(shop, kCoins).CountdownLabel()->ActiveSelf());
    EXPECT_FALSE(Section(shop, kGoldBars).CountdownLabel()->ActiveSelf());
    EXPECT_THAT(Faults(shop.Object()), ::testing::IsEmpty());
    Shoot("PanelShop");

    UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Main);
    Wait(1);
    EXPECT_FALSE(shop.ActiveSelf());
}

TEST_F(ShopScreenTest, BuyingCoinsWithGoldBarsPaysAndCountsThePurchaseOnTheItem) {
    PanelShop& shop = OpenShop(ESectionType::COIN_SHOP);
    const AccountManager& account = AccountManager::Instance();
    const int64_t coins = account.Coin(), goldBars = account.GoldBar();
    TapOn(*Section(shop, kCoins).Items().at(kCoinsLimited)->Object().Find("m_BuyGoldBarBtn"));
    Wait(1);
    EXPECT_EQ(account.Coin(), coins + 12000);
    EXPECT_EQ(account.GoldBar(), goldBars - 100);
    EXPECT_THAT(Items(Section(shop, kCoins)).back(), Pair(kCoinsLimited, "4/5"));
}

TEST_F(ShopScreenTest, AProductBoughtUpLeavesItsSection) {
    PanelShop& shop = OpenShop();
    ShopManager& manager = ShopManager::Instance();
    manager.SetPurchaseHistories({{kGoldBarsOnce, 1}});
    shop.SetShopInfo();
    EXPECT_EQ(Section(shop, kGoldBars).Items().count(kGoldBarsOnce), 0U);
    EXPECT_EQ(Section(shop, kGoldBars).Items().size(), 2U);
}

TEST_F(ShopScreenTest, TheCoinButtonOpensTheShopScrolledToItsSectionAndTheTabsFollowTheList) {
    PanelShop& shop = OpenShop();
    const Ref<ScrollView> view = shop.Object().Find("m_Scroll")->GetComponent<ScrollView>();
    EXPECT_EQ(view->Offset().y, 0);
    UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Main);
    Wait(1);
    OpenShop(ESectionType::COIN_SHOP);
    ASSERT_TRUE(shop.ActiveSelf());
    EXPECT_GT(view->Offset().y, 0);
    // The coins follow the gold bars in their group, and it is the coins that the list brings into view, not the group.
    const UIRect list = view->ScreenRect(), coins = Section(shop, kCoins).GetComponent<Widget>()->ScreenRect();
    EXPECT_GE(coins.min.y, list.min.y - 1);
    EXPECT_LE(coins.max.y, list.max.y + 1);
    // The coins stand in the goods' tab.
    EXPECT_EQ(shop.SelectedTab(), ESectionType::GOLDBAR_SHOP);
    view->ResetPosition();
    Wait(0.5f);
    EXPECT_EQ(shop.SelectedTab(), ESectionType::DAILY_OFFER);
}

TEST_F(ShopScreenTest, TheCurationSellsItsSlotsPricedForWhetherTheLureIsOwned) {
    const auto& info = ShopManager::Instance().CurationInfo();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->SlotInfos.size(), 2U);
    PanelShop& shop = OpenShop(ESectionType::CURATION);
    UIShopSection& curation = Section(shop, kCuration);
    ASSERT_EQ(curation.CurationItems().size(), 2U);
    EXPECT_TRUE(curation.CurationItems()[0]->Object().Find("m_BuyCoinBtn")->ActiveSelf());
    EXPECT_TRUE(curation.CurationItems()[1]->Object().Find("m_BuyGoldBarBtn")->ActiveSelf());
    // Three cards at 100 coins: 300 when the lure is owned, 500 with a new-fish multiplier of 3 when it is not.
    EXPECT_EQ(UISectionItemProperty::CurationPrice(100, 3, true, 3), 300);
    EXPECT_EQ(UISectionItemProperty::CurationPrice(100, 3, false, 3), 500);

    TapOn(*curation.CurationItems()[0]->Object().Find("m_BuyCoinBtn"));
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupLureBuy")->ActiveSelf());
}

// A curation price is written as every other price: with the language's group separators.
TEST_F(ShopScreenTest, ACurationPriceGroupsItsThousands) {
    constexpr int kPike = 105;
    auto info = std::make_shared<CPlayerCurationInfo>(*ShopManager::Instance().CurationInfo());
    info->SlotInfos.clear();
    // Two cards of a lure that the player owns, at 800 coins a card.
    info->SlotInfos.emplace_back(new CCurationSlotInfo{
        .Slot = 1, .CostType = ECostType::COIN, .LureID = kPike, .Amount = 2, .IsPurchased = false});
    ShopManager::Instance().SetCurationinfo(info);
    ASSERT_TRUE(EquipManager::Instance().GetLureInfo(kPike));
    PanelShop& shop = OpenShop(ESectionType::CURATION);
    const auto& items = Section(shop, kCuration).CurationItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0]->Object().Find("m_PriceCoinCount")->GetComponent<Label>()->Text(), "1,600");
}

// A quest offer takes its place in the offers by the player's group, not by its section's own order, and the other
// offers keep theirs around it.
TEST_F(ShopScreenTest, AQuestOfferStandsAmongTheOffersWhereThePlayersGroupPutsIt) {
    constexpr int kQuestOffer = 120;
    // The offer is made to a player who has entered the season.
    QuestManager::Instance().SendJoinEventReq(EEventType::NORMALQUEST, 0, {});
    Wait(1);
    const DailyEventInfo& quest = QuestManager::Instance().NormalQuestInfo();
    ASSERT_FALSE(quest.IsNewSeason);
    PanelShop& shop = OpenShop();
    const SceneObject& offer = Section(shop, kQuestOffer).Object();
    const auto* rows = CReferenceManager::Instance().FindRefQuestOfferGroup(1);
    ASSERT_TRUE(rows && !rows->empty());
    ASSERT_EQ(AccountManager::Instance().VIPGroupID(), 1);
    const int order = rows->front()->VIP1;
    ASSERT_NE(order, Section(shop, kQuestOffer).Row()->ViewOrder);
    EXPECT_EQ(offer.Name(), fmt::format("{:09}", order));
    std::vector<std::string> names;
    for (const auto& sibling : offer.Parent()->Children()) names.push_back(sibling->Name());
    EXPECT_TRUE(std::ranges::is_sorted(names)) << testing::PrintToString(names);
}

// A card or a tile that does not fill its row stands in the middle of its section, not at its left.
TEST_F(ShopScreenTest, TheCardsOfAShortRowStandInTheMiddleOfTheirSection) {
    constexpr int kFreeDaily = 60;
    PanelShop& shop = OpenShop();
    const auto centre = [](const Component& part) { return part.GetComponent<Widget>()->ScreenRect().Center().x; };
    const auto visible = [](const auto& list) {
        std::vector<Ref<Widget>> shown;
        for (const auto& each : list) {
            if (each->Object().ActiveSelf()) shown.push_back(each->template GetComponent<Widget>());
        }
        return shown;
    };
    UIShopSection& daily = Section(shop, kFreeDaily);
    const auto cards = visible(daily.Cards());
    ASSERT_EQ(cards.size(), 1U);
    EXPECT_NEAR(cards[0]->ScreenRect().Center().x, centre(daily), 1);

    OpenShop(ESectionType::CURATION);
    UIShopSection& curation = Section(shop, kCuration);
    const auto tiles = visible(curation.CurationItems());
    ASSERT_EQ(tiles.size(), 2U);
    EXPECT_NEAR((tiles[0]->ScreenRect().Center().x + tiles[1]->ScreenRect().Center().x) / 2, centre(curation), 1);
    Shoot("PanelShop_Fish");
}

// The top bar's rise of a balance bursts over the shop's cards, so that coins or gold bars bought here are seen to
// come.
TEST_F(ShopScreenTest, TheRiseOfABalanceIsDrawnOverTheShop) {
    PanelShop& shop = OpenShop();
    const auto panelOf = [](const SceneObject& object) {
        for (const SceneObject* at = &object; at; at = at->Parent()) {
            if (const Ref<DrawPanel> panel = at->GetComponent<DrawPanel>()) return panel->Depth();
        }
        return 0;
    };
    SceneObject& top = PanelRegistry::Instance().Get<UIPopupPanel>("PanelTop")->Object();
    for (const char* rise : {"ptUpCoinStart", "ptUpGoldBarStart"})
        EXPECT_GT(panelOf(*top.Find(rise)), panelOf(*Section(shop, kCuration).Object().Find("m_Grid"))) << rise;
    // The free daily offer's coins, as they burst over the offers.
    constexpr int kFreeDaily = 60;
    TapOn(*Section(shop, kFreeDaily).Object().Find("m_buyBtn"));
    Wait(0.35f);
    Save("PanelShop_BalanceRise");
}

// A pack tells what it holds before it is bought: its item opens the pack's information, with the product's price.
TEST_F(ShopScreenTest, APackItemOpensItsInformationInsteadOfBuying) {
    constexpr int kPacks = 50, kWoodenPack = 5001;
    PanelShop& shop = OpenShop(ESectionType::PACK_SHOP);
    UISectionItemProperty& item = *Section(shop, kPacks).Items().at(kWoodenPack);
    EXPECT_EQ(item.Object().Find("m_ItemName")->GetComponent<Label>()->Text(), "Wooden Pack");
    EXPECT_EQ(item.Object().Find("m_ItemCount")->GetComponent<Label>()->Text(), "x1");
    const int64_t coins = AccountManager::Instance().Coin();
    TapOn(*item.Object().Find("m_BuyCoinBtn"));
    Wait(1);
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupPackInfo")->ActiveSelf());
    EXPECT_EQ(AccountManager::Instance().Coin(), coins) << "nothing is bought yet";
}

TEST_F(ShopScreenTest, TheCountdownShowsItsTwoLargestUnits) {
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(3), "1d 3h"},
        {TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5), "2h 05m"},
        {TimeSpan::FromSeconds(59), "0m 59s"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIShopSection::FormatTimeLeft(c.left), c.text);
}

}  // namespace
