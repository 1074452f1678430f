/*
 * Taps through the pack widgets of the battle and home pages and checks the states, prices,
 * countdowns and popups they show. The fixture claims the gift popups and moves to the battle
 * page, so each test starts there. Expected values mostly come from PackManager, the reference
 * tables or the widgets' own formatters, while the flag tests feed counts straight into
 * PackManager. Panels come from a shared registry, so a test closes a popup before filling it for
 * another slot or pack. Taps and state changes are usually followed by a wait that lets the page
 * catch up.
 */
#include <gmock/gmock.h>

#include "engine/device/Input.h"
#include "messages/PackMessages.h"
#include "shop/PackManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/packs/PackCountdown.h"
#include "shop/screens/packs/PanelOpenPackInfo.h"
#include "shop/screens/packs/PanelPopupPackInfo.h"
#include "shop/screens/packs/UIFlagPackGauge.h"
#include "shop/screens/packs/UIFlagPackSlot.h"
#include "shop/screens/packs/UIWinPackSlot.h"
#include "tests/shop/GiftPopups.h"

namespace {

using State = UIWinPackSlot::ePackState;

constexpr int kSilverPack = 3;

/// The battle page of a player with winning packs in every state and a full flag gauge.
struct PackSlotsTest : GiftPopups {
    // The gift popups are dealt with before the tab is tapped, and the wait covers the change of
    // page.
    PackSlotsTest() {
        ClaimGiftPopups();
        TapOn(*PanelRegistry::Instance().Get<UIPopupPanel>("PanelBottom")->Object().Find("Battle"));
        Wait(1.5f);
    }
    // This panel holds the battle slots, the flag slot and the free pack slot, so it serves the
    // home page test too.
    SceneObject& Lobby() { return PanelRegistry::Instance().Get<UIPopupPanel>("PanelMain")->Object(); }
    std::vector<Ref<UIWinPackSlot>> Slots() { return Lobby().GetComponentsInChildren<UIWinPackSlot>(); }
    UIFlagPackSlot& Flags() { return *Lobby().GetComponentsInChildren<UIFlagPackSlot>().front(); }
    // The named object must exist and carry a Label, as neither is checked here.
    static std::string Text(SceneObject& in, std::string_view name) {
        return in.Find(name)->GetComponent<Label>()->Text();
    }
    // Gives 0 both for a slot that is not listed and for one without an open time, so a 0 does not
    // tell the two apart.
    static double SecondsLeftOf(uint8_t slot) {
        for (const auto& info : PackManager::Instance().ListWinningPackInfos()) {
            if (info->Slot == slot && info->OpenTime) return PackCountdown::SecondsUntil(*info->OpenTime);
        }
        return 0;
    }
    // Calls the manager's handler directly, as if the server had pushed the news. That allows
    // counts the scenario does not hold, such as 15 flags, while the server's own account stays as
    // it was.
    void Flag(int flags, uint8_t opens) {
        PackManager::Instance().OnNotifyFlagPackInfoEvent(
            {std::make_shared<CPlayerFlagPackInfo>(CPlayerFlagPackInfo{flags, opens})});
        Wait(1);
    }
    // Reads the gauge part of the cells, in their order. The flag drawn on a cell is a separate
    // switch, tested with IsFlagOn.
    std::vector<bool> Filled() {
        std::vector<bool> cells;
        for (const auto& cell : Flags().Cells()) cells.push_back(cell->IsGaugeOn());
        return cells;
    }
};

TEST_F(PackSlotsTest, EachSlotShowsItsStateAndTheUnlockingOneCountsItsPriceDownInWholeSeconds) {
    auto slots = Slots();
    // Must hold before the four slots are indexed below.
    ASSERT_EQ(slots.size(), 4u);
    // The widgets are expected in slot order. Unlock here means ready to open, UnLockTimer that
    // the unlock is running, and Lock that it has not begun.
    EXPECT_THAT((std::vector{slots[0]->State(), slots[1]->State(), slots[2]->State(), slots[3]->State()}),
                testing::ElementsAre(State::Unlock, State::UnLockTimer, State::Lock, State::Empty));
    UIWinPackSlot& unlocking = *slots[1];
    const auto shown = [&] {
        // The cast drops the fraction, so 59.7 seconds left are priced as 59. Rounding up instead
        // could expect a price the label does not show.
        const int seconds = static_cast<int>(SecondsLeftOf(unlocking.Slot()));
        return std::pair{Text(unlocking.Object(), "lbOpenCost"), std::to_string(unlocking.GetNeedCost(seconds))};
    };
    EXPECT_EQ(shown().first, shown().second);
    // The same whole seconds feed the countdown text, so the price and the time agree.
    EXPECT_EQ(Text(unlocking.Object(), "lbUpdateOpenTime"),
              PackCountdown::Text(TimeSpan::FromSeconds(static_cast<int>(SecondsLeftOf(unlocking.Slot())))));
    EXPECT_THAT(Faults(Lobby()), testing::IsEmpty());
    Shoot("PanelMain_BattlePacks");

    // The detail of the unlocking slot offers only the immediate open, at the slot's price.
    TapOn(*unlocking.Object().Find("BtnOpen"));
    const Ref<PanelOpenPackInfo> detail = PanelRegistry::Instance().Get<PanelOpenPackInfo>();
    ASSERT_TRUE(WaitFor([&] { return detail->ActiveSelf(); }));
    // The panel is active as soon as it starts to open; the extra second lets it settle before its
    // parts are read.
    Wait(1);
    SceneObject& panel = detail->Object();
    EXPECT_TRUE(panel.Find("BtnImmediateOpen")->ActiveSelf());
    EXPECT_FALSE(panel.Find("BtnUnlock")->ActiveSelf());
    EXPECT_FALSE(panel.Find("BtnOpen")->ActiveSelf());
    EXPECT_TRUE(panel.Find("goOpenTimeMsg")->ActiveSelf());
    // Both labels count down, so they are compared with no wait between the two reads.
    EXPECT_EQ(Text(panel, "lbCost"), Text(unlocking.Object(), "lbOpenCost"));
    EXPECT_THAT(Faults(panel), testing::IsEmpty());
    // The callback closes the panel and opens it again from the slot, which fills it anew. It must
    // leave the panel open, since the Back key below is expected to close it.
    ShootFilled("PanelOpenPackInfo", [&] {
        detail->OutNow();
        Wait(0.5f);
        TapOn(*unlocking.Object().Find("BtnOpen"));
        Wait(1);
    });
    Input::Instance().PressKey(Key::Back);
    Wait(1);
    EXPECT_FALSE(detail->ActiveSelf());
}

TEST_F(PackSlotsTest, TheDetailWritesTheUnlockTimeAndTheTimeLeftInTheirOwnTerms) {
    // One duration has two wordings: full is the whole unlock time, left is what remains of it.
    struct Case {
        int seconds;
        std::string full, left;
    };
    // 90,000 seconds are 25 hours: the full time turns them into 1 day and 1 hour, while the time
    // left stays at 25 hours and 0 minutes. Zero parts differ too: 7,200 is just 2 hours in full
    // but 2 hours and 0 minutes when left, and 120 is 2 minutes against 2 minutes and 0 seconds.
    const Case cases[] = {
        {90'000, LocalizeFormat("PublicTimeDH", 1, 1, 0), LocalizeFormat("WinningPack_Open_Guide_HM", 25, 0)},
        {7'200, LocalizeFormat("PublicTimeH", 2), LocalizeFormat("WinningPack_Open_Guide_HM", 2, 0)},
        {5'400, LocalizeFormat("PublicTimeHM", 1, 30), LocalizeFormat("WinningPack_Open_Guide_HM", 1, 30)},
        {90, LocalizeFormat("PublicTimeMS", 1, 30), LocalizeFormat("WinningPack_Open_Guide_MS", 1, 30)},
        {120, LocalizeFormat("PublicTimeM", 2), LocalizeFormat("WinningPack_Open_Guide_MS", 2, 0)},
        {45, LocalizeFormat("PublicTimeS", 45), LocalizeFormat("WinningPack_Open_Guide_S", 45)},
    };
    for (const Case& each : cases) {
        // The seconds are added to the message so that a failure names its case.
        EXPECT_EQ(PanelOpenPackInfo::FullTimeText(each.seconds), each.full) << each.seconds;
        EXPECT_EQ(PanelOpenPackInfo::RemainTimeText(each.seconds), each.left) << each.seconds;
    }
}

TEST_F(PackSlotsTest, EveryTimeOnTheDetailIsTheShownSlotsAndADayReadsInDaysAndHours) {
    UIWinPackSlot& unlocking = *Slots()[1];
    // The unlocking slot is shown first to switch the time message on. The same panel is then
    // reused, so the later checks prove that the message is switched off again and not merely
    // absent.
    TapOn(*unlocking.Object().Find("BtnOpen"));
    const Ref<PanelOpenPackInfo> detail = PanelRegistry::Instance().Get<PanelOpenPackInfo>();
    ASSERT_TRUE(WaitFor([&] { return detail->ActiveSelf(); }));
    SceneObject& panel = detail->Object();
    ASSERT_TRUE(panel.Find("goOpenTimeMsg")->ActiveInHierarchy());
    detail->OutNow();
    Wait(1);

    // The locked slot, once it may start unlocking, and the unlocking one, once its time has run, have no time left.
    const auto info = [](uint8_t slot) {
        for (const auto& each : PackManager::Instance().ListWinningPackInfos()) {
            if (each->Slot == slot) return *each;
        }
        // A slot that is not listed gives a default record, not a failure.
        return CPlayerWinningPackInfo{};
    };
    const CPlayerWinningPackInfo locked = info(Slots()[2]->Slot());
    // The state is passed by hand: the panel shows the slot as free to start unlocking, although
    // the manager still has another pack unlocking.
    detail->SetInfo(State::PossibleUnlock, locked.Slot, locked.WinningPackCostType, locked.PackID);
    UIPopupPanelManager::PlayPopup(detail);
    Wait(1);
    EXPECT_TRUE(panel.Find("BtnUnlock")->ActiveInHierarchy());
    // Looks at the parents as well, so a message inside a hidden group also counts as hidden.
    EXPECT_FALSE(panel.Find("goOpenTimeMsg")->ActiveInHierarchy());
    detail->OutNow();
    Wait(1);
    const CPlayerWinningPackInfo timed = info(unlocking.Slot());
    detail->SetInfo(State::UnLockTimer, timed.Slot, timed.WinningPackCostType, timed.PackID);
    UIPopupPanelManager::PlayPopup(detail);
    Wait(1);
    // Changes the state while the panel is open, as when the timer runs out in front of the
    // player. The checks follow with no wait, so the buttons must switch at once.
    detail->SetPackState(timed.Slot, State::Unlock);
    EXPECT_TRUE(panel.Find("BtnOpen")->ActiveInHierarchy());
    EXPECT_FALSE(panel.Find("goOpenTimeMsg")->ActiveInHierarchy());

    // A whole day has no minutes to show.
    EXPECT_EQ(PanelOpenPackInfo::FullTimeText(90'000), "1d 1h");
    // 86,400 seconds are exactly one day, and the zero hours are still written. The 3,600 more in
    // the line above make the 1h.
    EXPECT_EQ(PanelOpenPackInfo::FullTimeText(86'400), "1d 0h");
}

TEST_F(PackSlotsTest, EveryPacksContentsShowAllThatItGivesWithoutAScroll) {
    const Ref<PanelOpenPackInfo> detail = PanelRegistry::Instance().Get<PanelOpenPackInfo>();
    const Ref<PanelPopupPackInfo> contents = PanelRegistry::Instance().Get<PanelPopupPackInfo>();
    // Lends its slot number and cost type only. The pack id comes from the loop, so all packs are
    // shown through the same slot.
    const CPlayerWinningPackInfo locked = *PackManager::Instance().ListWinningPackInfos().back();
    // The battle page's detail of a slot and the shop's contents popup: the last line, gold bars where the pack gives
    // any, is in sight.
    for (const auto& [id, pack] : CReferenceManager::Instance().GetRefPacks()) {
        detail->SetInfo(State::Lock, locked.Slot, locked.WinningPackCostType, id);
        contents->SetPackInfo(*pack);
        // Both popups are held as their base type, so the same steps run on each in turn.
        for (const Ref<UIPopupPanel>& popup : {Ref<UIPopupPanel>(detail), Ref<UIPopupPanel>(contents)}) {
            UIPopupPanelManager::PlayPopup(popup);
            Wait(1);
            const Ref<SceneObject> gold = popup->Object().Find("m_GoldBarContents");
            // Chosen after the popup is on screen, because a line inside an inactive popup would
            // not count as active. Without gold bars the coin line is the last one.
            const Ref<SceneObject> last = gold->ActiveInHierarchy() ? gold : popup->Object().Find("m_CoinContents");
            EXPECT_TRUE(last->GetComponent<Widget>()->IsVisible()) << popup->Object().Name() << " " << pack->PackName;
            // One pack is also checked by number, since a visible line could still show a wrong
            // amount.
            if (id == kSilverPack) {
                EXPECT_EQ(Text(popup->Object(), "m_GoldBarCount"), "5");
            }
            // Closed before the next popup plays, so the two are not on screen together.
            popup->OutNow();
            Wait(1);
        }
    }
}

TEST_F(PackSlotsTest, TheFlagGaugeShowsAtMostAFullRowRedrawsAFallAndStopsItsCountdownWithTheLimit) {
    UIFlagPackSlot& flags = Flags();
    // An assertion, because cells are picked by index and from the back below.
    ASSERT_EQ(flags.Cells().size(), 10u);
    EXPECT_EQ(flags.CurFlag(), 10);
    EXPECT_TRUE(flags.Cells().back()->IsFlagOn());

    // More flags than cells show a full row; a count that falls is drawn as it stands, with no animation.
    Flag(15, 0);
    // 15 flags are cut to the 10 cells there are.
    EXPECT_EQ(flags.CurFlag(), 10);
    Flag(3, 0);
    // Three flags fill the first three cells, and the seven that were lit before must go dark.
    EXPECT_THAT(Filled(), testing::ElementsAre(true, true, true, false, false, false, false, false, false, false));
    EXPECT_TRUE(flags.Cells()[2]->IsFlagOn());
    EXPECT_FALSE(flags.Cells().back()->IsFlagOn());

    // At the day's limit the slot counts down to the next day; once the limit is gone it counts no more.
    Flag(3, 3);
    // The flags are still 3, so it is the 3 opens that switch the slot to its off group.
    EXPECT_TRUE(flags.Object().Find("goOffFlagPack")->ActiveSelf());
    EXPECT_TRUE(flags.IsCountingDown());
    EXPECT_FALSE(Text(flags.Object(), "lbRefillTime").empty());
    // Zero opens with the same flags lifts the limit, so the timer has to stop for that reason
    // alone.
    Flag(3, 0);
    EXPECT_TRUE(flags.Object().Find("goOnFlagPack")->ActiveSelf());
    EXPECT_FALSE(flags.IsCountingDown());

    // Before the gauge is full the pack shows what it holds: the least of each grade, and OK alone.
    TapOn(*flags.Object().Find("BtnOpen"));
    // With 3 flags of 10 the tap brings up the contents popup and does not open the pack.
    const Ref<PanelPopupPackInfo> info = PanelRegistry::Instance().Get<PanelPopupPackInfo>();
    ASSERT_TRUE(WaitFor([&] { return info->ActiveSelf(); }));
    Wait(1);
    SceneObject& popup = info->Object();
    EXPECT_EQ(Text(popup, "m_PackName"), Localize("Pack_FlagRiver"));
    EXPECT_EQ(Text(popup, "m_FishUncommonCount"), "2");
    EXPECT_EQ(Text(popup, "m_FishRereCount"), "1");
    EXPECT_TRUE(popup.Find("m_OKBtn")->ActiveSelf());
    EXPECT_FALSE(popup.Find("m_BuyGoldBarBtn")->ActiveSelf());
    EXPECT_THAT(Faults(popup), testing::IsEmpty());
    // Reopened through the slot, so the popup is filled by the same path a player takes.
    ShootFilled("PanelPopupPackInfo", [&] {
        info->OutNow();
        Wait(0.5f);
        TapOn(*flags.Object().Find("BtnOpen"));
        Wait(1);
    });
    info->OutNow();
    Wait(0.5f);

    // Sold in the shop, it carries the buy button of its price's currency.
    constexpr int kGoldProduct = 3003;
    const CRefShopProduct* product = CReferenceManager::Instance().FindRefShopProduct(kGoldProduct);
    // The product's price is read further down, so a missing table row must end the test here.
    ASSERT_TRUE(product);
    // Passing a product turns the same popup into an offer: the buy and close buttons take the
    // place of OK.
    info->SetPackInfo(CReferenceManager::Instance().FindRefPack(2), product, PanelPopupPackInfo::eOpenPackInfo::None);
    UIPopupPanelManager::PlayPopup(info);
    Wait(1);
    EXPECT_TRUE(popup.Find("m_BuyGoldBarBtn")->ActiveSelf());
    EXPECT_TRUE(popup.Find("m_CloseBtn")->ActiveSelf());
    EXPECT_FALSE(popup.Find("m_OKBtn")->ActiveSelf());
    // The expected text comes from the shop's own price formatter, so this checks that the popup
    // shows what the shop would.
    EXPECT_EQ(Text(popup, "m_BuyGoldBarCount"),
              ShopManager::Instance().GetPriceString(ECostType::GOLDBAR, product->CostAmount, product->ProductID));
}

TEST_F(PackSlotsTest, TheFreeSlotGlowsWhileAPackIsReadyAndThenCountsDownToTheNext) {
    // The fixture leaves the battle page open, so the test first goes to the home page, where the
    // free slot is checked.
    TapOn(*PanelRegistry::Instance().Get<UIPopupPanel>("PanelBottom")->Object().Find("Home"));
    Wait(1.5f);
    SceneObject& slot = *Lobby().Find("m_pUIFreePackSlot");
    // Reads the part's own switch and ignores its parents, so a part can count as shown inside a
    // hidden group.
    const auto shown = [&](std::string_view part) { return slot.Find(part)->ActiveSelf(); };
    // One pack ready and one recharging: the glow, the open caption and one place still empty.
    EXPECT_TRUE(shown("goEffect"));
    EXPECT_TRUE(shown("goOpenPackGroup"));
    EXPECT_TRUE(shown("goOpenLabel"));
    EXPECT_FALSE(shown("goTimeLabel"));
    EXPECT_TRUE(shown("goEmptyPack2"));
    EXPECT_THAT(Faults(Lobby()), testing::IsEmpty());
    Shoot("PanelMain_FreePack");

    TapOn(*slot.Find("goOpenPackGroup"));
    FinishPresentation();
    EXPECT_FALSE(shown("goEffect"));
    EXPECT_TRUE(shown("goEmptyGroup"));
    EXPECT_TRUE(shown("goTimeLabel"));
    DateTime next;
    // The time is filled in through the argument, and the result says whether there is one, so it
    // is checked before use.
    ASSERT_TRUE(PackManager::Instance().GetNextRechargeTime(next));
    const double left = PackCountdown::SecondsUntil(next);
    // The label and the time left are read at the same moment. The fraction is passed on here,
    // unlike the price check, which cuts to whole seconds first.
    EXPECT_EQ(Text(slot, "lbRechargeRemainTime"), PackCountdown::Text(TimeSpan::FromSeconds(left)));
}

}  // namespace

// The battle tab's dot says whether a pack waits to be opened or unlocked: opening the ready pack puts it out, and
// opening the unlocking one at once, which frees the locked one to start its unlock, lights it again.
TEST_F(PackSlotsTest, EveryPackOpenedOnThePageRedrawsTheBattleTabsDot) {
    // Found once and kept, so the later checks watch the same object change.
    const Ref<SceneObject> dot =
        PanelRegistry::Instance().Get<UIPopupPanel>("PanelBottom")->Object().Find("goBattleAlert");
    ASSERT_TRUE(dot);
    // The ready pack alone lights it: the locked one cannot start while another unlocks.
    EXPECT_TRUE(dot->ActiveSelf());
    auto slots = Slots();
    TapOn(*slots[0]->Object().Find("BtnOpen"));
    FinishPresentation();
    // One pack is still unlocking, one is blocked by it and one slot is empty, so nothing waits.
    // The manager and the dot are checked separately, because a dot that was not redrawn would
    // differ from the manager.
    EXPECT_FALSE(PackManager::Instance().IsAlert());
    EXPECT_FALSE(dot->ActiveSelf());

    // The slot widgets were collected before the first open and are reused here, so the page must
    // keep them through its redraw.
    TapOn(*slots[1]->Object().Find("BtnOpen"));
    PanelOpenPackInfo& detail = Shown<PanelOpenPackInfo>();
    Tap(detail, "BtnImmediateOpen");
    FinishPresentation();
    EXPECT_TRUE(PackManager::Instance().IsAlert());
    EXPECT_TRUE(dot->ActiveSelf());
}
