/*
 * Drives the lure level-up popup together with its card, the player's level and experience, and
 * the gold and coin offers that can lie over it. OpenUpgrade hands the popup a fish and a closing
 * callback, plays it and lets it settle; the tests then tap parts by name and compare labels with
 * the server's stored level. Cards are granted through the network before the popup opens, with a
 * wait for the news to arrive. The panels come from a shared registry, so a test that reopens one
 * gets the same panel with new contents.
 */
#include <gmock/gmock.h>

#include "core/UIManager.h"
#include "core/popups/NoticePanel.h"
#include "core/util/Utility.h"
#include "engine/device/Input.h"
#include "engine/ui/widgets/Sprite.h"
#include "protocol/news/ShopNews.h"
#include "tackle/screens/PanelPopupGoldLureUpgrade.h"
#include "tackle/screens/PanelPopupLureUpgrade.h"
#include "tackle/screens/PanelPopupLureUpgradeNeedCoin.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/lures/UILureInfoSlot.h"

namespace {

// Fish of the first map, by the design tables: its map lure and a common fish of ten levels, whose second level asks
// 2 cards and 50 coins and its third 4 cards and 120 coins.
constexpr int kLakeLure = 100, kBluegill = 101;

struct LureUpgradePopupTest : ScreenFixture {
    PanelPopupLureUpgrade& OpenUpgrade(int fish) {
        const Ref<PanelPopupLureUpgrade> popup = PanelRegistry::Instance().Get<PanelPopupLureUpgrade>();
        // The callback adds the fish to closedWith, which lets a test count how often the opener
        // was told, not just whether it was.
        popup->SetInfo(fish, [this](int closed) { closedWith.push_back(closed); });
        UIPopupPanelManager::PlayPopup(popup);
        Wait(1);
        return *popup;
    }
    static SceneObject& Part(UIPopupPanel& popup, std::string_view name) {
        const Ref<SceneObject> part = popup.Object().Find(name);
        EXPECT_TRUE(part) << name;
        return *part;
    }
    static std::string Text(UIPopupPanel& popup, std::string_view name) {
        return Part(popup, name).GetComponent<Label>()->Text();
    }
    static bool Shown(UIPopupPanel& popup, std::string_view name) { return Part(popup, name).ActiveInHierarchy(); }
    static UILureInfoSlot& Card(UIPopupPanel& popup) {
        return *Part(popup, "m_UILureInfoSlot").GetComponent<UILureInfoSlot>();
    }
    template <class Panel>
    static bool IsOpen() {
        return PanelRegistry::Instance().Get<Panel>()->ActiveSelf();
    }
    static bool NoticeShown() { return PanelRegistry::Instance().Get<NoticePanel>()->ActiveSelf(); }
    // Reads the level from the server's account and not from the client, so a change proves that a
    // request was sent and accepted.
    int StoredLevel(int fish) {
        return servers.game.Accounts().Find(AccountManager::Instance().PID())->lures[fish].level;
    }

    std::vector<int> closedWith;
};

TEST_F(LureUpgradePopupTest, TheCardShowsCardsLevelAndTopLevelAsItsSlotTypeWants) {
    PanelPopupLureUpgrade& popup = OpenUpgrade(kBluegill);
    UILureInfoSlot& card = Card(popup);
    // The count sets owned cards against what the next level asks: level 1 shows 1/2 and level 2
    // shows 5/4. Level 0 asks the first level's single card and has no level text. The order of
    // the cases matters, because the level 10 case expects the "3/1" and the gauge left by the one
    // before it.
    struct Case {
        int cards, level;
        std::string count, level_text, sprite;
        bool ready, top;
    };
    // The bluegill's levels ask 1, 2, 4, ... and its tenth and last 50 cards.
    for (const Case& each : {Case{1, 1, "1/2", "Lv 1", "GaugeBar_Normal", false, false},
                             Case{5, 2, "5/4", "Lv 2", "GaugeBar_Upgrade", true, false},
                             Case{3, 0, "3/1", "", "GaugeBar_Upgrade", true, false},
                             Case{70, 10, "3/1", "", "GaugeBar_Upgrade", true, true}}) {
        SCOPED_TRACE(each.cards);
        card.SetInfo(kBluegill, each.cards, static_cast<uint8_t>(each.level));
        // At the top there is no next level: count and bar keep what they showed.
        EXPECT_EQ(Text(popup, "lbCardCount"), each.count);
        EXPECT_EQ(Part(popup, "spCardCountGaugeBar").GetComponent<Sprite>()->SpriteName(), each.sprite);
        EXPECT_EQ(Shown(popup, "goUpgrade"), each.ready);
        EXPECT_EQ(Shown(popup, "goFishMaxLevel"), each.top);
        EXPECT_EQ(Shown(popup, "goFishLevel"), !each.top);
        // At the top level the label is hidden, so its text is not compared.
        if (!each.top) {
            EXPECT_EQ(Text(popup, "goFishLevel"), each.level_text);
        }
    }
    // Other cards take the square gauges and their own level term.
    card.eLureInfoSlotType = UILureInfoSlot::ELureInfoSlotType::LureSelect;
    // The third level asks 4 cards, so 5 take the upgrade gauge and the single card further down
    // takes the normal one.
    card.SetInfo(kBluegill, 5, 2);
    EXPECT_EQ(Part(popup, "spCardCountGaugeBar").GetComponent<Sprite>()->SpriteName(), "GaugeBar_Square_Upgrade");
    EXPECT_EQ(Text(popup, "goFishLevel"), LocalizeFormat("Fish_Level", 2));
    card.SetInfo(kBluegill, 1, 2);
    EXPECT_EQ(Part(popup, "spCardCountGaugeBar").GetComponent<Sprite>()->SpriteName(), "GaugeBar_Square_Normal");
    // Puts the popup's card back to its usual type before the map lure is checked on it.
    card.eLureInfoSlotType = UILureInfoSlot::ELureInfoSlotType::LureUpgrade;

    // A map lure shows its map, with no level and no mark, even when owned.
    card.SetInfo(kLakeLure, 5, 2);
    EXPECT_TRUE(Shown(popup, "goMapFish"));
    EXPECT_FALSE(Shown(popup, "goFishInfoGroup"));
    EXPECT_FALSE(Shown(popup, "goUpgrade"));
    EXPECT_FALSE(Shown(popup, "goFishLevel"));
    EXPECT_FALSE(Shown(popup, "goFishMaxLevel"));
}

TEST_F(LureUpgradePopupTest, TwoLevelUpsInARowKeepThePopupOpenAndTheOpenerHearsOnceOnClosing) {
    // Six cards pay for exactly two level-ups, 2 for the second level and 4 for the third; their
    // coins come to 50 + 120 = 170.
    Net().CheatAddLure(kBluegill, 6);
    Wait(1);
    PanelPopupLureUpgrade& popup = OpenUpgrade(kBluegill);
    EXPECT_TRUE(Shown(popup, "goUpgradeBtnGroup"));
    EXPECT_FALSE(Shown(popup, "goBtnGroup"));
    EXPECT_EQ(Text(popup, "lbUpgradeCoin"), "50");
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    ShootFilled("PanelPopupLureUpgrade", [&] { Card(popup).SetInfo(kBluegill); });

    const int before = StoredLevel(kBluegill);
    TapOn(Part(popup, "goUpgradeBtnGroup"));
    // Waits for the server's level and for the effect on screen, because the client learns of the
    // level-up after the server has stored it. Only then does the button show the next price.
    ASSERT_TRUE(WaitFor([&] { return StoredLevel(kBluegill) == before + 1 && Shown(popup, "goUpgradeEffect"); }));
    EXPECT_EQ(Text(popup, "lbUpgradeCoin"), "120");
    TapOn(Part(popup, "goUpgradeBtnGroup"));
    ASSERT_TRUE(WaitFor([&] { return StoredLevel(kBluegill) == before + 2; }));
    // The wait above watches only the server, so the popup gets time to take in the second answer
    // before its coins are read.
    Wait(1);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_TRUE(closedWith.empty());
    EXPECT_EQ(Text(popup, "lbMyCoin"), Utility::GetNumberChange(AccountManager::Instance().Coin()));

    // The back key does nothing; the close button closes.
    Input::Instance().PressKey(Key::Back);
    Wait(1);
    EXPECT_TRUE(popup.ActiveSelf());
    TapOn(Part(popup, "BtnClose"));
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());
    // One entry for two level-ups: the opener is told on closing and not for each level gained.
    EXPECT_THAT(closedWith, testing::ElementsAre(kBluegill));
}

TEST_F(LureUpgradePopupTest, ThePlayersCardShowsLevelGaugeAndExperienceAsTheProfileDoesAndFollowsALevelUp) {
    CReferenceManager::Instance().RegistRefPlayerLevel({{.Level = 1, .RequireExp = 0},
                                                        {.Level = 2, .RequireExp = 100},
                                                        {.Level = 3, .RequireExp = 150},
                                                        {.Level = 4, .RequireExp = 200}});
    AccountManager& account = AccountManager::Instance();
    // Changes only level and experience; the player's id and coins are passed on as they are, and
    // no name is given, so the profile name falls back to the id.
    const auto setPlayer = [&](int level, int exp) {
        account.SetPlayerInfo({.PID = account.PID(), .Level = level, .Exp = exp, .Coin = account.Coin()});
    };
    setPlayer(3, 40);
    PanelPopupLureUpgrade& popup = OpenUpgrade(kBluegill);
    EXPECT_EQ(Text(popup, "lbLevel"), "Lv 3");
    // The label adds up all levels, 0 + 100 + 150 + 40 = 290 of 450, while the gauge covers the
    // current level only: 40 of the 200 that level 4 requires is 0.2.
    EXPECT_EQ(Text(popup, "lbExp"), "290/450");
    EXPECT_FLOAT_EQ(Part(popup, "spExpGauge").GetComponent<Sprite>()->FillAmount(), 0.2f);
    EXPECT_EQ(Text(popup, "lbProfileName"), std::to_string(account.PID()));

    // The level rises while the popup is open.
    setPlayer(4, 10);
    Wait(0.5f);
    EXPECT_EQ(Text(popup, "lbLevel"), "Lv 4");
    // Level 4 has no row after it, so the total stays at 450 while the experience reaches 450 + 10
    // = 460, and the gauge stands full.
    EXPECT_EQ(Text(popup, "lbExp"), "460/450");
    EXPECT_FLOAT_EQ(Part(popup, "spExpGauge").GetComponent<Sprite>()->FillAmount(), 1.f);
}

TEST_F(LureUpgradePopupTest, TheLengthAndItsGainTakeTheUnitOfTheSettings) {
    Net().CheatAddLure(kBluegill, 6);
    Wait(1);
    // The bluegill's first level is 15 cm long and its second 16 cm.
    for (const auto& [inches, length, gain] :
         {std::tuple{true, "5.9in", "0.4in"}, std::tuple{false, "15.0cm", "1.0cm"}}) {
        // The unit is set before the popup opens, and the popup is closed after each case, so the
        // lengths are written anew. 15 cm / 2.54 is about 5.91 and shows as 5.9in; the gain of 1
        // cm is about 0.39 and shows as 0.4in. The last case leaves the setting on centimetres.
        UIManager::Instance().SetSizeMeasure(inches);
        PanelPopupLureUpgrade& popup = OpenUpgrade(kBluegill);
        EXPECT_EQ(Text(popup, "m_LabelLength"), length);
        EXPECT_EQ(Text(popup, "m_LabelLengthPlus"), gain);
        popup.OutNow();
        Wait(1);
    }
}

TEST_F(LureUpgradePopupTest, ShortCoinsOutsideABattleGiveTheNoticeAndSendNothing) {
    Net().CheatAddLure(kBluegill, 30);
    Wait(1);
    // Levels two to five cost 50 + 120 + 250 + 500 coins; the new player's 300 run out on the way.
    PanelPopupLureUpgrade& popup = OpenUpgrade(kBluegill);
    // Two rounds are expected: 300 - 50 - 120 leaves 130 coins, short of the 250 for level four.
    // Cards are not what stops it, as 30 - 2 - 4 leaves 24 and that level asks 6. The limit of 4
    // tries keeps the loop finite if the coins never run out.
    for (int tries = 0; tries < 4 && popup.CanUpgradeLure(); ++tries) {
        TapOn(Part(popup, "goUpgradeBtnGroup"));
        Wait(1);
    }
    ASSERT_FALSE(popup.CanUpgradeLure());
    const int level = StoredLevel(kBluegill);
    // The button can still be tapped without the coins; the tap must bring up the notice, leave
    // the stored level alone and not open the gold offer.
    TapOn(Part(popup, "goUpgradeBtnGroup"));
    Wait(1);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(StoredLevel(kBluegill), level);
    EXPECT_FALSE(IsOpen<PanelPopupGoldLureUpgrade>());
}

TEST_F(LureUpgradePopupTest, TooFewCardsShowOnlyTheRowThatCloses) {
    // No cards are granted here, so the 2 cards for the second level are missing and the level-up
    // row gives way to the closing one.
    PanelPopupLureUpgrade& popup = OpenUpgrade(kBluegill);
    EXPECT_FALSE(Shown(popup, "goUpgradeBtnGroup"));
    ASSERT_TRUE(Shown(popup, "goBtnGroup"));
    ShootFilled("PanelPopupLureUpgrade_MoreCards", [&] { Card(popup).SetInfo(kBluegill); });
    TapOn(Part(popup, "goBtnGroup"));
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_THAT(closedWith, testing::ElementsAre(kBluegill));
}

TEST_F(LureUpgradePopupTest, TheWholeCoinPriceConvertsToGoldBarsRoundedUp) {
    // Gold bars per 100 coins, the coin price, and the gold bars it costs.
    for (const auto& [rate, coins, gold] :
         std::vector<std::tuple<int, int, int64_t>>{{10, 1234, 124}, {10, 1000, 100}, {2, 50, 1}, {2, 5000, 100}}) {
        // The price is coins * rate / 100, rounded up: 1234 * 10 / 100 = 123.4 becomes 124, while
        // 50 * 2 / 100 is exactly 1 and gains nothing.
        EXPECT_EQ(PanelPopupLureUpgrade::GoldForCoins(rate, coins), gold) << rate << " " << coins;
    }
}

TEST_F(LureUpgradePopupTest, TheGoldOfferShowsItsPriceAndItsCloseTurnsToTheCoinOfferForTheFullPrice) {
    // The level-up popup stays open below the offers, since closing it at the end has to take the
    // open offer with it.
    PanelPopupLureUpgrade& popup = OpenUpgrade(kBluegill);
    const Ref<PanelPopupGoldLureUpgrade> gold = PanelRegistry::Instance().Get<PanelPopupGoldLureUpgrade>();
    // The offer is given both prices, 1234 in gold and 12340 in coins. It shows the first and
    // passes the second on to the coin offer when it is closed.
    gold->SetInfo(kBluegill, 1234, 12340);
    UIPopupPanelManager::PlayPopup(gold);
    Wait(1);
    EXPECT_EQ(Text(*gold, "lbNeedGold"), "1234");
    EXPECT_THAT(Faults(gold->Object()), testing::IsEmpty());
    Shoot("PanelPopupGoldLureUpgrade");
    TapOn(Part(*gold, "BtnClose"));
    Wait(1);
    const Ref<PanelPopupLureUpgradeNeedCoin> coins = PanelRegistry::Instance().Get<PanelPopupLureUpgradeNeedCoin>();
    EXPECT_FALSE(gold->ActiveSelf());
    ASSERT_TRUE(coins->ActiveSelf());
    // The whole price is carried over; the coins the player already has are not subtracted.
    EXPECT_EQ(coins->NeedCoin(), 12340);
    EXPECT_THAT(Faults(coins->Object()), testing::IsEmpty());
    ShootFilled("PanelPopupLureUpgradeNeedCoin", [&] { coins->SetInfo(coins->NeedCoin()); });

    // Any shop answer closes the coin offer; closing the level-up closes both offers.
    ShopNews::Instance().OnShopRefreshDelegateEvent();
    Wait(1);
    EXPECT_FALSE(coins->ActiveSelf());
    // The gold offer is played again so that one is open when the level-up popup closes; the coin
    // offer has already gone.
    UIPopupPanelManager::PlayPopup(gold);
    Wait(1);
    popup.OutNow();
    Wait(1);
    EXPECT_FALSE(gold->ActiveSelf());
}

}  // namespace
