#include <set>

#include <gmock/gmock.h>

#include "core/UIManager.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "events/screens/UIEventOfferBanner.h"
#include "events/screens/masters/PanelPopupMasters.h"
#include "quests/QuestManager.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelPopupPackResult.h"
#include "shop/screens/PanelShop.h"
#include "shop/screens/UIShopSection.h"
#include "tackle/EquipManager.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using enum ESectionType;

/// The shop page of a player in the running events, against the sandbox; the offers come from the design tables.
struct EventOffersTest : ScreenFixture {
    explicit EventOffersTest(std::string_view scenarios = "events") : ScreenFixture(scenarios) {
        // The rewards of the last rounds come first, each in its popup.
        for (const auto& [popup, button] : {std::pair{"PanelMastersPopUpReward", "BtnClaim"},
                                            {"PanelRushPopUpReward", "BtnClaim"},
                                            {"PanelPopupQuestSeasonReward", "BtnClose"}}) {
            const Ref<UIPopupPanel> shown = PanelRegistry::Instance().Get<UIPopupPanel>(popup);
            if (WaitFor([&] { return shown->ActiveSelf(); }, 3)) TapOn(*shown->Object().Find(button));
        }
    }

    /// The shop page, scrolled to a section of that type.
    PanelShop& OpenShop(ESectionType type = NONE) {
        if (type == NONE) {
            UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Shop);
        } else {
            ShopManager::Instance().OnShopOpen(type, 0);
        }
        Wait(1.5f);
        return *PanelRegistry::Instance().Get<PanelShop>();
    }
    /// The section of that type on the page, or null.
    static UIShopSection* Shown(PanelShop& shop, ESectionType type) {
        for (const auto& [id, section] : shop.Sections()) {
            if (static_cast<ESectionType>(section->Row()->SectionType) == type) return section.Get();
        }
        return nullptr;
    }
    /// Scrolls the page until the object is in the middle of it, as a finger would.
    SceneObject& Reach(SceneObject& object) {
        const Ref<SceneObject> list = PanelRegistry::Instance().Get<PanelShop>()->Object().Find("m_Scroll");
        list->GetComponent<ScrollView>()->CenterOn(object, true);
        Wait(0.5f);
        return object;
    }
    static int64_t Balance(ECostType cost) {
        const AccountManager& account = AccountManager::Instance();
        return cost == ECostType::COIN ? account.Coin() : account.GoldBar();
    }
    /// Buys a themed offer with its button, as the player would, and says what it cost.
    int64_t BuyOffer(ESectionType type) {
        PanelShop& shop = OpenShop(type);
        UIShopSection* section = Shown(shop, type);
        if (!section || !section->OfferProduct()) return -1;
        const auto cost = static_cast<ECostType>(section->OfferProduct()->CostType);
        const int64_t before = Balance(cost);
        TapOn(Reach(*section->Object().Find("m_buyBtn")));
        Wait(1);
        // What the offer held is shown, and put away.
        const Ref<PanelPopupPackResult> contents = PanelRegistry::Instance().Get<PanelPopupPackResult>();
        EXPECT_TRUE(contents->ActiveSelf());
        contents->OutNow();
        Wait(0.5f);
        return before - Balance(cost);
    }
};

TEST_F(EventOffersTest, TheRunningEventsOffersAreOnThePageAndEachIsBoughtOnce) {
    // The quests' offer is for those who have joined the season.
    QuestManager::Instance().SendJoinEventReq(EEventType::NORMALQUEST, 0, nullptr);
    Wait(1);
    PanelShop& shop = OpenShop();
    EXPECT_FALSE(Shown(shop, UNLOCK_OFFER)) << "no map's quests are running";
    // The rush sells its goal fish's cards while the round runs.
    UIShopSection* rush = Shown(shop, RUSH_OFFER);
    ASSERT_TRUE(rush && rush->OfferProduct());
    const int goal = FishRushManager::Instance().GoalFishID();
    const auto* contents = DataManager::Instance().GetPackage(rush->OfferProduct()->ItemKey);
    ASSERT_TRUE(contents && !contents->empty());
    EXPECT_EQ(contents->front()->ItemKey, goal);
    EXPECT_TRUE(rush->CountdownLabel()->ActiveSelf());
    const int lureCards = EquipManager::Instance().GetLureInfo(goal)->Count;

    const struct {
        ESectionType type;
        int64_t cost;
    } offers[] = {{RUSH_OFFER, 20}, {MASTERS_OFFER, 40}, {NORMAL_QUEST_OFFER, 4000}};
    for (const auto& offer : offers) {
        EXPECT_EQ(BuyOffer(offer.type), offer.cost) << static_cast<int>(offer.type);
        EXPECT_FALSE(Shown(shop, offer.type)) << "sold once only: " << static_cast<int>(offer.type);
    }
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(EquipManager::Instance().GetLureInfo(goal)->Count, lureCards + 5);

    // The masters' packs are for sale while the season runs, each behind its information popup.
    UIShopSection* packs = Shown(OpenShop(MASTERS_PACK_SHOP), MASTERS_PACK_SHOP);
    ASSERT_TRUE(packs);
    EXPECT_THAT(packs->Items(), testing::ElementsAre(testing::Key(16001), testing::Key(16002)));
    TapOn(Reach(*packs->Items().at(16001)->Object().Find("m_BuyGoldBarBtn")));
    const Ref<UIPopupPanel> info = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupPackInfo");
    ASSERT_TRUE(info->ActiveSelf());
    TapOn(*info->Object().Find("m_BuyGoldBarBtn"));
    Wait(1);
    EXPECT_EQ(ShopManager::Instance().GetPurchaseCount(16001), 1);
    EXPECT_TRUE(prompts.errors.empty());
}

// The masters' popup shows what its offer gives from the first time it opens, while its running part still hides.
TEST_F(EventOffersTest, TheMastersPopupShowsItsOffersItemsFromItsFirstOpening) {
    const Ref<PanelPopupMasters> popup = PanelRegistry::Instance().Get<PanelPopupMasters>();
    UIPopupPanelManager::PlayPopup(popup);
    Wait(1);
    const Ref<UIEventOfferBanner> banner = popup->Object().Find("m_Offer")->GetComponent<UIEventOfferBanner>();
    std::vector<std::string> amounts;
    for (const auto& cell : banner->Cells().Cells()) {
        if (cell->ActiveSelf()) amounts.push_back(cell->Object().Find("labelAmount")->GetComponent<Label>()->Text());
    }
    EXPECT_THAT(amounts, testing::ElementsAre("10,000", "5", "2"));
}

/// A player with a map's quests running, whose offer the shop shows until they end.
struct UnlockOfferTest : EventOffersTest {
    UnlockOfferTest() : EventOffersTest("quests") {}
};

TEST_F(UnlockOfferTest, TheOfferOfAMapWhoseQuestsRunIsBoughtOnce) {
    PanelShop& shop = OpenShop();
    UIShopSection* unlock = Shown(shop, UNLOCK_OFFER);
    ASSERT_TRUE(unlock && unlock->OfferProduct());
    EXPECT_TRUE(unlock->CountdownLabel()->ActiveSelf());
    // Each map has an offer of its own: once one is bought the other's takes its place.
    std::set<int> bought;
    for (int map = 1; map <= 2; ++map) {
        unlock = Shown(OpenShop(UNLOCK_OFFER), UNLOCK_OFFER);
        ASSERT_TRUE(unlock && unlock->OfferProduct());
        const CRefShopProduct offer = *unlock->OfferProduct();
        EXPECT_EQ(BuyOffer(UNLOCK_OFFER), offer.CostAmount);
        bought.insert(offer.ID);
    }
    EXPECT_EQ(bought.size(), 2u);
    EXPECT_FALSE(Shown(OpenShop(UNLOCK_OFFER), UNLOCK_OFFER));
    EXPECT_TRUE(prompts.errors.empty());
}

}  // namespace
