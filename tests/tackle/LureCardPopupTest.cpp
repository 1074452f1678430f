/*
 * Checks the lure card inside two popups: the item info, which shows a fish and a number of cards,
 * and the buy popup, which shows a shop slot with its price. The tests set the owned lures in
 * EquipManager first, open a popup through the fixture and then read its parts by name. Popups
 * come from the shared PanelRegistry, so a test that opens one several times closes it in between.
 * The last test goes through the network and waits for the answer to close the popup.
 */
#include <gmock/gmock.h>

#include "engine/device/Input.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "messages/TackleMessages.h"
#include "tackle/screens/PanelPopupLureBuy.h"
#include "tackle/screens/PanelPopupLureInfo.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/items/ItemInfo.h"

namespace {

// Fish of the first map, by the design tables: a common fish of ten levels, and an uncommon one.
constexpr int kBluegill = 101, kBass = 103;

struct LureCardPopupTest : ScreenFixture {
    /// Replaces what the player owns of one lure, as the lure notification would.
    static void Own(int fish, int level, int cards) {
        RecordList<CPlayerLureInfo> lures;
        lures.push_back(std::make_shared<CPlayerLureInfo>(
            CPlayerLureInfo{.ID = fish, .Level = static_cast<uint8_t>(level), .Count = cards}));
        EquipManager::Instance().SetLureInfo(lures);
    }
    static SceneObject& Part(UIPopupPanel& popup, std::string_view name) {
        const Ref<SceneObject> part = popup.Object().Find(name);
        EXPECT_TRUE(part) << name;
        return *part;
    }
    static std::string Text(UIPopupPanel& popup, std::string_view name) {
        return Part(popup, name).GetComponent<Label>()->Text();
    }
    void PressBack() {
        Input::Instance().PressKey(Key::Back);
        Wait(0.5f);
    }
    // Asks for the state in the hierarchy, so a part that is switched on under a hidden parent
    // counts as hidden.
    static bool Shown(UIPopupPanel& popup, std::string_view name) { return Part(popup, name).ActiveInHierarchy(); }
    PanelPopupLureInfo& OpenInfo(int fish, int count) {
        ItemInfo::OpenItemInfoPopup(EItemType::LURE, fish, count);
        Wait(1);
        return *PanelRegistry::Instance().Get<PanelPopupLureInfo>();
    }
    PanelPopupLureBuy& OpenBuy(CCurationSlotInfo slot) {
        const Ref<PanelPopupLureBuy> popup = PanelRegistry::Instance().Get<PanelPopupLureBuy>();
        // The slot is set before the popup plays, so that its price and card are known when it
        // opens.
        popup->SetCuration(slot);
        UIPopupPanelManager::PlayPopup(popup);
        Wait(1);
        return *popup;
    }
};

// The gauge is owned cards over asked cards, capped at 1: 3/6 gives 0.5, 20/50 gives 0.4, and 7/6
// stays at 1. Enough cards switch the sprite, but the level-up mark also needs a next level, so
// 60/50 at level 10 fills the bar without it.
TEST_F(LureCardPopupTest, TheCardCountsCardsTowardsTheNextLevelAndAtTheTopAgainstItsOwn) {
    struct Case {
        int level, cards;
        std::string count;
        float gauge;
        std::string sprite;
        bool mark;
    };
    // The bluegill's fourth level asks 6 cards, its tenth and last 50.
    for (const Case& each :
         {Case{3, 3, "3/6", 0.5f, "GaugeBar_Normal", false}, Case{3, 7, "7/6", 1, "GaugeBar_Upgrade", true},
          Case{10, 20, "20/50", 0.4f, "GaugeBar_Normal", false}, Case{10, 60, "60/50", 1, "GaugeBar_Upgrade", false}}) {
        SCOPED_TRACE(each.count);
        Own(kBluegill, each.level, each.cards);
        // The 2 passed here is the item's own amount; the gauge text must come from the owned
        // cards instead, as in "3/6".
        PanelPopupLureInfo& popup = OpenInfo(kBluegill, 2);
        EXPECT_EQ(Text(popup, "LureCardCount"), each.count);
        EXPECT_FLOAT_EQ(Part(popup, "LureCardGaugeBar").GetComponent<ProgressBar>()->Value(), each.gauge);
        EXPECT_EQ(Part(popup, "LureCardGauge").GetComponent<Sprite>()->SpriteName(), each.sprite);
        EXPECT_EQ(Shown(popup, "LureCardLevelUp"), each.mark);
        EXPECT_EQ(Text(popup, "LureCardLevel"), LocalizeFormat("Profile_Level", each.level));
        EXPECT_TRUE(Shown(popup, "LureCardOwned"));
        EXPECT_FALSE(Shown(popup, "LureCardLock"));
        // Closed before the next case, which opens the same popup again with other owned cards.
        popup.OutNow();
    }
}

TEST_F(LureCardPopupTest, AnItemInfoShowsALureNotOwnedLockedWithItsCardsInCapitals) {
    // Only the bluegill is owned, so the bass opened next has to show the lock.
    Own(kBluegill, 1, 1);
    PanelPopupLureInfo& popup = OpenInfo(kBass, 3);
    ASSERT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(Text(popup, "m_CountLabel"), "X3");
    EXPECT_EQ(Text(popup, "LureCardName"), Localize(DataManager::Instance().GetFishInfo(kBass)->Name));
    EXPECT_EQ(Text(popup, "LureCardZone"), Localize(DataManager::Instance().GetMapInfo(1)->Name));
    EXPECT_TRUE(Shown(popup, "LureCardLock"));
    EXPECT_FALSE(Shown(popup, "LureCardOwned"));
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    ShootFilled("PanelPopupLureInfo", [&] { popup.SetLureID(*DataManager::Instance().GetFishInfo(kBass), 3); });
    PressBack();
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());

    // Unknown fish and keys of 0 open nothing.
    ItemInfo::OpenItemInfoPopup(EItemType::LURE, 9999, 1);
    ItemInfo::OpenItemInfoPopup(EItemType::LURE, 0, 1);
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(LureCardPopupTest, TheFirstCardOfAFishNotOwnedCostsTheNewFishMultiplier) {
    // The arguments are the price of a card, the number of cards, the new fish multiplier and
    // whether the fish is owned. Owned, 3 cards cost 3 * 100 = 300. Not owned, only the first is
    // multiplied: 5 * 100 + 2 * 100 = 700.
    EXPECT_EQ(PanelPopupLureBuy::Price(100, 3, 5, true), 300);
    EXPECT_EQ(PanelPopupLureBuy::Price(100, 3, 5, false), 700);
    EXPECT_EQ(PanelPopupLureBuy::Price(100, 1, 1, false), 100);
}

TEST_F(LureCardPopupTest, TheBuyPopupShowsOnlyTheSlotsCurrencyOrTheSoldOutMark) {
    // Uncommon cards cost 200 coins or 4 gold bars each, and a new fish's first card three times as much.
    Own(kBluegill, 1, 1);
    // The bass is not owned yet, so the two cards cost 3 * 200 + 200 = 800.
    PanelPopupLureBuy& coins = OpenBuy({.Slot = 1, .CostType = ECostType::COIN, .LureID = kBass, .Amount = 2});
    EXPECT_TRUE(Shown(coins, "m_BuyCoinBtn"));
    EXPECT_FALSE(Shown(coins, "m_BuyGoldBarBtn"));
    EXPECT_FALSE(Shown(coins, "m_SoldOutObj"));
    EXPECT_EQ(Text(coins, "m_PriceCoinCount"), "800");
    EXPECT_EQ(Text(coins, "m_CardAmount"), "x2");
    EXPECT_TRUE(Shown(coins, "LureCardLock"));
    EXPECT_THAT(Faults(coins.Object()), testing::IsEmpty());
    ShootFilled("PanelPopupLureBuy", [&] { coins.SetCurationLureInfo(); });
    coins.OutNow();

    // Owning the bass removes the multiplier, so the price below is 2 * 4 = 8 gold bars rather
    // than 3 * 4 + 4 = 16.
    Own(kBass, 2, 1);
    PanelPopupLureBuy& bars = OpenBuy({.Slot = 2, .CostType = ECostType::GOLDBAR, .LureID = kBass, .Amount = 2});
    EXPECT_FALSE(Shown(bars, "m_BuyCoinBtn"));
    EXPECT_TRUE(Shown(bars, "m_BuyGoldBarBtn"));
    EXPECT_EQ(Text(bars, "m_PriceGoldBarCount"), "8");
    EXPECT_TRUE(Shown(bars, "LureCardOwned"));
    bars.OutNow();

    // The slot still names coins as its currency, but a purchased slot hides both buy buttons and
    // its card amount.
    PanelPopupLureBuy& sold =
        OpenBuy({.Slot = 3, .CostType = ECostType::COIN, .LureID = kBass, .Amount = 2, .IsPurchased = true});
    EXPECT_TRUE(Shown(sold, "m_SoldOutObj"));
    EXPECT_FALSE(Shown(sold, "m_BuyCoinBtn"));
    EXPECT_FALSE(Shown(sold, "m_BuyGoldBarBtn"));
    EXPECT_EQ(Text(sold, "m_CardAmount"), "");
    EXPECT_FALSE(Shown(sold, "m_CardAmountGroup"));
    ShootFilled("PanelPopupLureBuy_SoldOut", [&] { sold.SetCurationLureInfo(); });
}

TEST_F(LureCardPopupTest, BuyingSendsTheSlotAndTheAnswerClosesThePopupAndForgetsTheSlot) {
    // Two bass cards cost at most 800 coins, so the purchase cannot fail for want of money.
    Net().CheatAddCoin(10000);
    Wait(1);
    PanelPopupLureBuy& popup = OpenBuy({.Slot = 1, .CostType = ECostType::COIN, .LureID = kBass, .Amount = 2});
    TapOn(Part(popup, "m_BuyCoinBtn"));
    // The tap only sends the request. The popup closes when the answer comes, so the test waits
    // for that before it looks at the slot.
    ASSERT_TRUE(WaitFor([&] { return !popup.ActiveSelf(); }));
    EXPECT_FALSE(popup.m_CurationInfo.has_value());
}

}  // namespace
