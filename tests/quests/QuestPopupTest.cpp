/*
 * Drives the quest screens as a player would, against the sandbox server, and checks what they
 * show and what the client and server then hold. A test opens a popup through `QuestScreens`, taps
 * its widgets and lets time pass with `Wait`, because a tap sends a request whose answer arrives
 * in a later frame. Two tests without a game cover the gauge and the sort orders first. The
 * fixtures derived from `QuestPopupTest` differ in the scenario names that they pass on, which set
 * up the account and the server. Some tests put a made-up quest straight into a shown row, or hand
 * the client an answer directly, to reach cases that the sample data lacks.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/AssetLibrary.h"
#include "engine/device/Preferences.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/MastersManager.h"
#include "events/screens/list/UIEventList.h"
#include "events/screens/list/UIEventSlot.h"
#include "events/screens/masters/PanelPopupMasters.h"
#include "events/screens/rush/PanelPopupFishRush.h"
#include "lobby/PanelMain.h"
#include "messages/FishingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "quests/QuestManager.h"
#include "quests/screens/PanelPopupQuest.h"
#include "quests/screens/PanelPopupQuestProgress.h"
#include "quests/screens/PanelPopupQuestSeasonReward.h"
#include "quests/screens/PanelQuestRank.h"
#include "quests/screens/QuestGauge.h"
#include "quests/screens/QuestScreens.h"
#include "quests/screens/UIQuestContentsPage.h"
#include "quests/screens/UIQuestMain.h"
#include "quests/screens/UIQuestScrollView.h"
#include "quests/screens/UIQuestScrollViewSlot.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/support/QuestCards.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game in the lobby against the sandbox's quests: see `MakeQuestTaker`.
struct QuestPopupTest : ScreenFixture {
    // Takes the scenarios as one string with commas between them, so that a derived fixture can
    // start from another state, as `QuestEventsTest` does with "quests,events".
    explicit QuestPopupTest(std::string_view scenarios = "quests") : ScreenFixture(scenarios) {}

    // `map` matters for `UNLOCKQUEST`, where each map has quests of its own; the other events
    // leave it at 0. The popup is returned whether or not it opened, so a test that depends on it
    // checks `ActiveSelf` itself. The second of waiting covers the opening and the filling of the
    // list.
    PanelPopupQuest& OpenQuests(EEventType type, uint8_t map = 0) {
        QuestScreens::OpenQuestPopup(type, map);
        Wait(1);
        return *PanelRegistry::Instance().Get<PanelPopupQuest>();
    }
    // Looks the page up afresh at each call and dereferences it, so a quest popup with a page must
    // exist by then.
    UIQuestContentsPage& Page() { return *PanelRegistry::Instance().Get<PanelPopupQuest>()->Page(); }
    // Returns the rows shown at this moment, in the order of the list. Ask again after anything
    // that refills the list, such as a catch or a change of group.
    std::vector<Ref<UIQuestScrollViewSlot>> Rows() { return Page().QuestScroll()->ShownRows(); }
    /// The text of a row's count, whichever label shows it.
    static std::string Count(UIQuestScrollViewSlot& row) {
        return row.Object().Find("lbQuestProgress")->GetComponent<Label>()->Text();
    }

    // Reads the account that the server keeps, not the client's copy of it. An unknown player ends
    // the test through `value()`.
    sandbox::Account Stored() { return servers.game.Accounts().Find(AccountManager::Instance().PID()).value(); }
    int LureInUse() {
        for (const auto& [id, lure] : Stored().lures) {
            if (lure.inUse) return id;
        }
        // Zero stands for no lure in use.
        return 0;
    }
    /// Lands a fish with the lure in use, as the fishing screen does.
    void Catch() {
        // The start must be answered before the end is sent, hence the wait between them. The
        // second wait brings the result, and with it the quest progress, back to the client.
        FishingNetwork::Instance().SendStartGameReq(EGameMode::SINGLE, EResultCasting::NICE, LureInUse());
        Wait(0.5f);
        FishingNetwork::Instance().SendEndGameReq(true, EFishingFailureReason::NONE);
        Wait(0.5f);
    }
    Ref<PanelPopupQuestProgress> Progress() { return PanelRegistry::Instance().Get<PanelPopupQuestProgress>(); }
};

TEST(QuestGaugeTest, FillsBetweenTwoGoalsAndNeverDividesByZero) {
    struct Case {
        double value, start, goal;
        float gauge;
    };
    // Between the goals the gauge is the share of the way covered: 15 from 10 to 20 gives 5 / 10 =
    // 0.5. Outside them it is held to its ends, since 5 would give -0.5 and 30 would give 2.
    const Case cases[] = {
        {15, 10, 20, 0.5f},
        {5, 10, 20, 0},
        {30, 10, 20, 1},
        // No room between the goals, or no target: full once reached, else empty.
        {20, 20, 20, 1},
        {19, 20, 20, 0},
        {0, 0, 0, 1},
        {3, 0, 0, 1},
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(QuestGauge(c.value, c.start, c.goal), c.gauge) << c.value << " " << c.goal;
}

TEST(QuestOrderTest, SortsBatchesAndRowsStablyOnTheirKeys) {
    using enum EEventType;
    const auto entry = [](int id, EEventType type, EQuestState state) {
        ProgressInfo info;
        info.QuestID = id;
        info.EventType = type;
        info.State = state;
        return info;
    };
    std::vector<ProgressInfo> batch{
        entry(1, WEEKLYQUEST, EQuestState::IN_PROCESS), entry(2, BEGINNER_QUEST, EQuestState::IN_PROCESS),
        entry(3, NORMALQUEST, EQuestState::COMPLETE),   entry(4, UNLOCKQUEST, EQuestState::IN_PROCESS),
        entry(5, NORMALQUEST, EQuestState::IN_PROCESS), entry(6, NORMALQUEST, EQuestState::IN_PROCESS)};
    // The event type decides first: normal, then unlock, weekly and beginner quests. Within a
    // type, quests in process come before completed ones, which puts 3 behind 5 and 6. Those two
    // have equal keys and must keep the order in which they came.
    PanelPopupQuestProgress::Order(batch);
    std::vector<int> ids;
    for (const auto& info : batch) ids.push_back(info.QuestID);
    EXPECT_THAT(ids, ElementsAre(5, 6, 3, 4, 1, 2));

    const auto quest = [](int id, EQuestState state) {
        return std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = id, .State = state});
    };
    RecordList<CPlayerQuest> rows{quest(9, EQuestState::COMPLETE), quest(7, EQuestState::IN_PROCESS),
                                  quest(3, EQuestState::IN_PROCESS), quest(8, EQuestState::COMPLETE),
                                  quest(5, EQuestState::IN_PROCESS)};
    // Rows in process come first, by ascending id: 7, 3, 5 becomes 3, 5, 7. Completed rows follow
    // in the order in which they came, so 9 stays ahead of 8.
    UIQuestScrollView::Sort(rows);
    ids.clear();
    for (const auto& row : rows) ids.push_back(row->QuestID);
    EXPECT_THAT(ids, ElementsAre(3, 5, 7, 9, 8));
}

TEST_F(QuestPopupTest, LoginBringsEveryQuestEventInItsState) {
    QuestManager& quests = QuestManager::Instance();
    DailyEventInfo& normal = quests.NormalQuestInfo();
    EXPECT_EQ(normal.SeasonID, 1);
    EXPECT_TRUE(normal.IsRankingOn);
    EXPECT_FALSE(normal.IsNewSeason);
    // The start day is also the key of that day's list in `dicDailyQuest`, so it is checked before
    // it is used for the lookup.
    ASSERT_GE(normal.DailyQuestStartDay, 1);
    ASSERT_NE(normal.dicDailyQuest.Find(normal.DailyQuestStartDay), nullptr);
    const auto& milestones = normal.ReceivedMileStoneReward.All();
    ASSERT_EQ(milestones.size(), 6u);
    EXPECT_TRUE(milestones[0]->Received);
    // The first milestone is already received, yet the check is true because a further one is
    // reached and waits to be claimed. The milestone test below claims it.
    EXPECT_TRUE(quests.IsMileStoneRewardCheck(EEventType::NORMALQUEST, QuestManager::kCurrent));
    EXPECT_FALSE(quests.WeeklyQuestInfo().SeasonQuestList.empty());
    ASSERT_EQ(quests.UnLockQuestInfo().size(), 2u);
    EXPECT_TRUE(quests.GetEventOpenCheck(EEventType::UNLOCKQUEST, 1));
    // Map 1's event is set to end within three minutes of server time.
    // `TheSeasonRewardFollowsTheEndOfAMapsEvent` relies on this when it waits for that end.
    EXPECT_LE(quests.GetUnLockEvent(1)->EndTime - FishingNetwork::Instance().ServerTime(), TimeSpan::FromMinutes(3));
}

// A daily quest progresses with catches, its card shows, and the milestone that its points reach is paid.
TEST_F(QuestPopupTest, ACatchAdvancesTheFirstDailyQuestAndAReachedMilestonePays) {
    OpenQuests(EEventType::NORMALQUEST);
    ASSERT_FALSE(Rows().empty());
    // Kept as a plain id, to be compared with the card after the catch.
    const int first = Rows().front()->QuestID();
    EXPECT_EQ(Count(*Rows().front()), "1/3");

    Catch();
    ASSERT_TRUE(Progress()->ActiveSelf());
    ASSERT_FALSE(Progress()->Cards().empty());
    EXPECT_EQ(Progress()->Cards().front().QuestID, first);
    // The card carries the new total and not the gain: the row stood at 1 of 3, and one catch
    // makes 2.
    EXPECT_EQ(Progress()->Cards().front().ChangeValue, 2);
    // The progress cards leave by themselves. Waiting for that clears the screen for the tap on
    // the milestone slot below.
    ASSERT_TRUE(WaitFor([&] { return !Progress()->ActiveSelf(); }, 30));
    EXPECT_EQ(Count(*Rows().front()), "2/3");

    // The second milestone was reached before: its slot claims it, and the package pays.
    const auto& slots = Page().MileStoneSlots();
    ASSERT_GE(slots.size(), 2u);
    ASSERT_TRUE(slots[1]->IsRewardCheck());
    // Read before the tap. The client's coins rise when the answer to the claim arrives, so the
    // comparison has to come after the wait.
    const int64_t coins = AccountManager::Instance().Coin();
    TapOn(slots[1]->Object());
    Wait(1);
    EXPECT_GT(AccountManager::Instance().Coin(), coins);
    // Milestones are numbered from 1 while the slots are indexed from 0, so slot 1 is milestone 2.
    EXPECT_TRUE(QuestManager::Instance().IsMileStoneReward(2));
    EXPECT_FALSE(Page().MileStoneSlots()[1]->IsRewardCheck());
}

// The player reaches the quests from the home page's event list.
TEST_F(QuestPopupTest, TheEventListsQuestCardOpensTheQuestPopup) {
    Wait(2);
    // Puts away the popups that the lobby shows after the login, since they would lie over the
    // event list. The limit of five keeps the loop finite if new ones keep coming.
    for (int i = 0; i < 5 && UIPopupPanelManager::CurrentMainPopupPanel(); ++i) {
        UIPopupPanelManager::CurrentMainPopupPanel()->OutNow();
        Wait(0.5f);
    }
    const Ref<UIEventList> list =
        PanelRegistry::Instance().Get<PanelMain>()->Object().GetComponentInChildren<UIEventList>();
    ASSERT_TRUE(list);
    Save("EventListQuests");
    // A folded list is opened first, so that its cards can be reached by a tap.
    if (list->IsFold()) TapOn(*list->Object().Find("BtnTweenPlay"));
    const auto& slots = list->ActiveSlots();
    // The list can hold slots that are switched off, so a card counts only if it is active and
    // belongs to the normal quests.
    const auto card = std::ranges::find_if(
        slots, [](const auto& slot) { return slot->ActiveSelf() && slot->EventType() == EEventType::NORMALQUEST; });
    ASSERT_NE(card, slots.end());
    TapOn(*(*card)->Object().Find("BtnEnterQuest"));
    Wait(1);
    ASSERT_TRUE(PanelRegistry::Instance().Get<PanelPopupQuest>()->ActiveSelf());
    EXPECT_EQ(QuestManager::Instance().EventType(), EEventType::NORMALQUEST);
    EXPECT_FALSE(Rows().empty());
}

TEST_F(QuestPopupTest, ALockedDaySaysWhenItStartsInItsOwnButton) {
    OpenQuests(EEventType::NORMALQUEST);
    const auto& buttons = Page().GroupButtons();
    // Looks for a day that is still to come: the button is shown and locked, but does not belong
    // to a day that has passed.
    const auto locked = std::ranges::find_if(
        buttons, [](const auto& button) { return button->ActiveSelf() && button->IsLock() && !button->IsPrevDaily(); });
    ASSERT_NE(locked, buttons.end());
    TapOn((*locked)->Object());
    const Ref<Label> time = (*locked)->NextTimeLabel();
    ASSERT_TRUE(time->IsVisible());
    EXPECT_THAT(time->Text(), testing::StartsWith("Starts in "));
    EXPECT_FALSE(time->IsClipped());
    // The start time must lie inside the button on all four sides, so both corners of its
    // rectangle are compared with the button's.
    const auto shown = time->ScreenRect();
    const auto own = (*locked)->Object().GetComponent<Widget>()->ScreenRect();
    EXPECT_TRUE(own.min.x <= shown.min.x && shown.max.x <= own.max.x && own.min.y <= shown.min.y &&
                shown.max.y <= own.max.y);
    const auto lock = (*locked)->Object().Find("m_LockObj")->GetComponent<Widget>()->ScreenRect();
    EXPECT_TRUE(shown.Intersection(lock).IsEmpty()) << "the time stands clear of the lock";
    // The callback repeats the tap after filling the page, because the start time is shown in
    // answer to a tap on the locked day.
    ShootFilled("PanelPopupQuest-LockedDay", [&] {
        Page().Onin();
        TapOn((*locked)->Object());
    });
}

// A row's goal bubble and its two shortcuts read whole: the bubble of the list's first row is not cut by the list's
// edge, and the fishing and battle buttons each say where they lead.
TEST_F(QuestPopupTest, ARowsBubbleAndItsShortcutsReadWhole) {
    OpenQuests(EEventType::NORMALQUEST);
    UIQuestScrollViewSlot& first = *Rows().front();
    TapOn(*first.Object().Find("tooltipTop"));
    const Ref<Widget> bubble = first.Object().Find("m_TargetObject")->GetComponent<Widget>();
    ASSERT_TRUE(bubble->IsVisible());
    // `ScreenRect` is the full bubble and `VisibleRect` is what clipping leaves of it. Equal
    // heights mean that neither the top nor the bottom edge of the list cuts into it.
    const UIRect whole = bubble->ScreenRect(), seen = bubble->VisibleRect();
    EXPECT_FLOAT_EQ(seen.Size().y, whole.Size().y) << "the bubble is cut by the list's edge";

    constexpr int kFishOrBattle = 1012;
    // Replaces the quest of the shown row on the client alone. This quest offers both shortcuts,
    // so the two buttons can be checked side by side in one row.
    first.SetInfo(std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = kFishOrBattle,
                                                              .EventType = EEventType::NORMALQUEST,
                                                              .Category = EQuestCategory::DAILY,
                                                              .GoalType = EQuestGoalType::NORMAL,
                                                              .State = EQuestState::IN_PROCESS}),
                  true);
    Wait(0.5f);
    for (const char* button : {"BtnGoSingle", "BtnGoBattle"}) {
        const Ref<SceneObject> shortcut = first.Object().Find(button);
        ASSERT_TRUE(shortcut->ActiveInHierarchy()) << button;
        // A shortcut needs a label beside its picture. The list is checked for being empty before
        // `front()` is used.
        const auto names = shortcut->GetComponentsInChildren<Label>();
        ASSERT_FALSE(names.empty()) << button << " shows only a picture";
        EXPECT_TRUE(names.front()->IsVisible()) << button;
        EXPECT_NE(names.front()->Text(), "") << button;
        EXPECT_FALSE(names.front()->IsClipped()) << button;
    }
    EXPECT_THAT(Faults(first.Object()), IsEmpty());
}

TEST_F(QuestPopupTest, TheDayChangeRenewsTheDailyList) {
    OpenQuests(EEventType::NORMALQUEST);
    // This is a reference into the manager, so it shows the renewed data after the day change. The
    // day and the season are copied into plain integers to keep the old values for the comparison.
    DailyEventInfo& normal = QuestManager::Instance().NormalQuestInfo();
    const int day = normal.DailyQuestStartDay;
    const int season = QuestManager::Instance().NormalQuestInfo().SeasonID;
    // Moves the clock by a whole day at once; the frames that follow give the client time to
    // notice the change and fetch the new list. The season stays the same because only its day has
    // moved on.
    clock.Advance(TimeSpan::FromDays(1));
    Wait(3);
    EXPECT_EQ(normal.SeasonID, season);
    EXPECT_NE(normal.DailyQuestStartDay, day);
    ASSERT_NE(normal.dicDailyQuest.Find(normal.DailyQuestStartDay), nullptr);
    EXPECT_FALSE(normal.dicDailyQuest.Find(normal.DailyQuestStartDay)->empty());
}

TEST_F(QuestPopupTest, TheWeeklyAndTheMapQuestsShowTheirOwnGroups) {
    PanelPopupQuest& popup = OpenQuests(EEventType::WEEKLYQUEST);
    ASSERT_TRUE(popup.ActiveSelf());
    // The masters button belongs to the normal quests; `QuestEventsTest` opens the masters popup
    // with it from there.
    EXPECT_FALSE(popup.Object().Find("BtnMaster")->ActiveInHierarchy());
    EXPECT_TRUE(Page().GroupButtons()[1]->ActiveSelf());
    EXPECT_FALSE(Page().GroupButtons()[2]->ActiveSelf());
    EXPECT_FALSE(Rows().empty());
    ShootFilled("PanelPopupQuest-Weekly", [&] { Page().Onin(); });
    // Both events use the same popup, so it is closed and given time to leave before it opens for
    // the map.
    popup.OutNow();
    Wait(0.5f);

    OpenQuests(EEventType::UNLOCKQUEST, 2);
    ASSERT_TRUE(popup.ActiveSelf());
    // Opening a map's quests leaves a mark in the preferences under a key that ends in the map's
    // number, here 2.
    EXPECT_EQ(Preferences::Instance().GetInt("UnlockQuestMap2", 0), 1);
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(Rows().front()->QuestID(), 4011);
    EXPECT_THAT(Faults(popup.Object()), IsEmpty());
    // One row of group buttons leaves no blank band between the sort switch and the quests.
    const auto edge = [&](std::string_view part) {
        return popup.Object().Find(part)->GetComponent<Widget>()->ScreenRect();
    };
    const UIRect sort = edge("m_BtnBottom"), quests = edge("m_QuestScroll");
    // Screen y grows upwards, so this is the gap from the bottom edge of the sort switch down to
    // the top edge of the list.
    EXPECT_LT(sort.min.y - quests.max.y, 24);
    ShootFilled("PanelPopupQuest-Unlock", [&] { Page().Onin(); });
}

TEST_F(QuestPopupTest, AShortcutOpensTheScreenThatTheQuestNeeds) {
    PanelPopupQuest& popup = OpenQuests(EEventType::NORMALQUEST);
    ShootFilled("PanelPopupQuest", [&] { Page().Onin(); });
    // The first season group: catch bass, which opens the lures on that fish.
    const auto& buttons = Page().GroupButtons();
    // Turns the found button into its index, which is what `SelectedIndex` is compared with below.
    // Some buttons have no group, so `GroupInfo` is tested before its type is read.
    const int season = static_cast<int>(
        std::ranges::find_if(buttons, [](const auto& b) { return b->GroupInfo() && b->GroupInfo()->QuestType == 2; }) -
        buttons.begin());
    TapOn(buttons[season]->Object());
    ASSERT_EQ(Page().SelectedIndex(), season);
    const auto rows = Rows();
    // Taken from the rows after the tap on the group, since the list shows the quests of the
    // selected group.
    const auto bass = std::ranges::find_if(rows, [](const auto& row) { return row->QuestID() == 2001; });
    ASSERT_NE(bass, rows.end());
    TapOn(*(*bass)->Object().Find("BtnGoQuest"));
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupLure")->ActiveSelf());
    // The shortcut leaves the quest's fish in the manager; this is how the choice of fish outlives
    // the quest popup, which is closed by now.
    EXPECT_EQ(QuestManager::Instance().QuestFishID, 103);
}

TEST_F(QuestPopupTest, ARodShortcutWithoutAMapLeavesNoMapPending) {
    OpenQuests(EEventType::NORMALQUEST);
    const auto& buttons = Page().GroupButtons();
    TapOn(buttons[8]->Object());
    const auto rows = Rows();
    const auto rod = std::ranges::find_if(rows, [](const auto& row) { return row->QuestID() == 2013; });
    ASSERT_NE(rod, rows.end());
    // A target map of -1 means that the quest names no map. It must not be stored as a map to go
    // to, so `QuestMapID` is expected to stay 0 after the shortcut.
    ASSERT_EQ((*rod)->TargetMapID(), -1);
    TapOn(*(*rod)->Object().Find("BtnGoQuest"));
    Wait(1);
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupEquip")->ActiveSelf());
    EXPECT_EQ(QuestManager::Instance().QuestMapID, 0);
    // The flag is still set after the shortcut has led away to the equipment popup.
    EXPECT_TRUE(QuestManager::Instance().IsQuestPopupoOpen);
}

// A count quest without a target is done any number of times over, by no rule: its row shows none of it.
TEST_F(QuestPopupTest, ACountRowWithoutATargetDrawsAnEmptyBarAndPaysNoPoints) {
    CReferenceManager& tables = CReferenceManager::Instance();
    std::vector<CRefQuest> quests;
    // The present rows are copied and registered again together with the two new ones, so that the
    // sample quests remain available to the popup. This comes before the popup opens, because its
    // list is built from these tables.
    for (const auto& [key, row] : tables.GetRefQuests()) quests.push_back(*row);
    constexpr int kNoTarget = 9701, kBelowZero = 9702;
    quests.push_back({.QuestID = kNoTarget, .QuestType = 63, .GoalType = 1, .TargetValue = 0, .QuestPoint = 10});
    quests.push_back({.QuestID = kBelowZero, .QuestType = 63, .GoalType = 1, .TargetValue = -2, .QuestPoint = 10});
    ASSERT_TRUE(tables.RegistRefQuest(quests));
    OpenQuests(EEventType::NORMALQUEST);
    ASSERT_FALSE(Rows().empty());
    UIQuestScrollViewSlot& row = *Rows().front();
    const auto bar = [&](std::string_view name) { return row.Object().Find(name)->GetComponent<ProgressBar>(); };
    const auto text = [&](std::string_view name) { return row.Object().Find(name)->GetComponent<Label>()->Text(); };
    // Two targets, two states and two progress values make eight cases, all drawn into the same
    // row. Reusing the row also shows that nothing of the case before is left in it.
    for (const int quest : {kNoTarget, kBelowZero}) {
        for (const EQuestState state : {EQuestState::IN_PROCESS, EQuestState::COMPLETE}) {
            for (const int progress : {0, 3}) {
                row.SetInfo(std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = quest,
                                                                        .EventType = EEventType::NORMALQUEST,
                                                                        .Category = EQuestCategory::DAILY,
                                                                        .GoalType = EQuestGoalType::NORMAL,
                                                                        .Value = progress,
                                                                        .State = state}),
                            true);
                const bool open = state == EQuestState::IN_PROCESS;
                SCOPED_TRACE(fmt::format("quest {} open {} progress {}", quest, open, progress));
                // `QuestGauge(3, 0, 0)` is 1, so a row that simply passed on its numbers would
                // draw a full bar. The empty bar has to come from the row's own treatment of a
                // missing target. Open and completed quests have separate bars and labels, hence
                // the choice by state.
                EXPECT_FLOAT_EQ(bar(open ? "spQuestProgress" : "spQuestOffProgress")->Value(), 0);
                // The table gives both quests 10 points, but without a target to reach the row
                // must promise none.
                EXPECT_EQ(text(open ? "lbQuestPoint" : "lbQuestOffPoint"), "0");
            }
        }
    }
}

/// The quests beside a running rush and masters season.
struct QuestEventsTest : QuestPopupTest {
    QuestEventsTest() : QuestPopupTest("quests,events") {}
};

TEST_F(QuestEventsTest, TheRushAndTheMastersShortcutsOpenTheirEventsPopups) {
    // The sample tables have no quest that leads to an event, so two are added beside the others.
    CReferenceManager& tables = CReferenceManager::Instance();
    std::vector<CRefQuestType> types;
    for (const auto& [key, row] : tables.GetRefQuestTypes()) types.push_back(*row);
    // `DisplaceType` decides where a quest's shortcut leads: 8 opens the rush and 9 the masters.
    // The quests added below reach it through their `QuestType`, so 9801 goes by type 98 to the
    // rush and 9901 by type 99 to the masters.
    types.push_back({.QuestType = 98, .QuestDesc = "Quest_Desc_46", .DisplaceType = 8});
    types.push_back({.QuestType = 99, .QuestDesc = "Quest_Desc_46", .DisplaceType = 9});
    ASSERT_TRUE(tables.RegistRefQuestType(types));
    std::vector<CRefQuest> quests;
    for (const auto& [key, row] : tables.GetRefQuests()) quests.push_back(*row);
    quests.push_back({.QuestID = 9801, .QuestType = 98, .GoalType = 1, .TargetValue = 1});
    quests.push_back({.QuestID = 9901, .QuestType = 99, .GoalType = 1, .TargetValue = 1});
    ASSERT_TRUE(tables.RegistRefQuest(quests));

    // What the lobby offers after the login is put aside first.
    const auto putAside = [&] {
        // Closes one popup at a time and gives each half a second to leave. It is used again
        // between the shortcuts, so that each starts from a free lobby.
        for (int i = 0; i < 5 && UIPopupPanelManager::CurrentMainPopupPanel(); ++i) {
            UIPopupPanelManager::CurrentMainPopupPanel()->OutNow();
            Wait(0.5f);
        }
    };
    Wait(2);
    putAside();
    // Opens the quest popup anew for each shortcut, since the shortcut before has closed it, and
    // puts the wanted quest into the first row. The short wait lets the row show its button before
    // the tap.
    const auto tapGo = [&](int questID) {
        OpenQuests(EEventType::NORMALQUEST);
        const Ref<UIQuestScrollViewSlot> row = Rows().front();
        row->SetInfo(std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = questID,
                                                                 .EventType = EEventType::NORMALQUEST,
                                                                 .Category = EQuestCategory::DAILY,
                                                                 .GoalType = EQuestGoalType::NORMAL,
                                                                 .State = EQuestState::IN_PROCESS}),
                     true);
        Wait(0.2f);
        TapOn(*row->Object().Find("BtnGoQuest"));
        Wait(1);
        EXPECT_FALSE(PanelRegistry::Instance().Get<PanelPopupQuest>()->ActiveSelf());
    };
    tapGo(9801);
    const Ref<PanelPopupFishRush> rush = PanelRegistry::Instance().Get<PanelPopupFishRush>();
    EXPECT_TRUE(rush->ActiveSelf());
    putAside();
    // The masters popup opens once the player has joined the event.
    tapGo(9901);
    const Ref<PanelPopupMasters> masters = PanelRegistry::Instance().Get<PanelPopupMasters>();
    EXPECT_TRUE(masters->ActiveSelf());
    // The popup alone would not prove that the season is on, so the manager's state is checked as
    // well.
    EXPECT_TRUE(MastersManager::Instance().IsRunningMasters());
    putAside();
    // The quest popup's own masters button leads there too.
    PanelPopupQuest& popup = OpenQuests(EEventType::NORMALQUEST);
    // The popup is opened once more for this: the shortcut above closed it, and this button lives
    // in its header and not in a row.
    TapOn(*popup.Object().Find("BtnMaster"));
    EXPECT_TRUE(masters->ActiveSelf());
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(QuestPopupTest, TheRankingListsThePlayerAndItsRewardsTheBands) {
    OpenQuests(EEventType::NORMALQUEST);
    TapOn(*Page().Object().Find("m_RankBtn"));
    Wait(1);
    const Ref<PanelQuestRank> rank = PanelRegistry::Instance().Get<PanelQuestRank>();
    ASSERT_TRUE(rank->ActiveSelf());
    EXPECT_GT(rank->Rows().Cells().size(), 1u);
    // A dash is what the panel shows for a player without a rank, as `PlainQuestTest` checks.
    EXPECT_NE(rank->MyRank(), "-");
    EXPECT_THAT(Faults(rank->Object()), IsEmpty());
    Shoot("PanelQuestRank");

    TapOn(*rank->Object().Find("BtnReward"));
    Wait(1);
    const Ref<PanelQuestPointReward> rewards = PanelRegistry::Instance().Get<PanelQuestPointReward>();
    ASSERT_TRUE(rewards->ActiveSelf());
    // The rewards take the place of the ranking and do not lie on top of it.
    EXPECT_FALSE(rank->ActiveSelf());
    ASSERT_EQ(rewards->Rows().Cells().size(), 5u);
    EXPECT_EQ(rewards->Rows().Cells()[0]->Object().Name(), "0001_Contents");
    EXPECT_EQ(rewards->Rows().Cells()[3]->Items().size(), 1u);
    // A band's ranks, one or a range, stand clear of its medal and read whole.
    for (const auto& band : rewards->Rows().Cells()) {
        SceneObject& row = band->Object();
        const Ref<Label> ranks = row.Find("m_RankInfo")->GetComponent<Label>();
        const auto medal = row.Find("m_RankBack")->GetComponent<Widget>()->ScreenRect();
        // The ranks stand below the medal: their top edge may not rise above the medal's bottom
        // edge. Half a unit is allowed for rounding.
        EXPECT_LE(ranks->ScreenRect().max.y, medal.min.y + 0.5f) << ranks->Text();
        EXPECT_FALSE(ranks->IsClipped()) << ranks->Text();
    }
    ShootFilled("PanelQuestPointReward", [&] { rewards->SetRewardItem(); });
}

TEST_F(QuestPopupTest, TheTabbedViewShowsEachTabsListAndTheRankingOrItsRewards) {
    // The quest popup makes the normal quests current and the ranking button fetches their ranking.
    OpenQuests(EEventType::NORMALQUEST);
    // The view that is tested here has no button that fetches this data for it, so the popup is
    // opened first and closed again once the ranking has arrived.
    TapOn(*Page().Object().Find("m_RankBtn"));
    Wait(1);
    UIPopupPanelManager::Instance().ClosePopup();
    // The view stands alone, over the lobby without its bars.
    for (const char* bar : {"PanelTop", "PanelBottom"})
        PanelRegistry::Instance().Get<UIPopupPanel>(bar)->SetActive(false);
    Wait(0.5f);
    // The view is a part without a panel of its own. It is placed under the UI root by hand, and
    // `OnIn` is called by hand as well.
    const Ref<SceneObject> host = Resources().Instantiate("UI/parts/QuestMain", UIRoot::Instance().Object());
    const Ref<UIQuestMain> view = host->GetComponentInChildren<UIQuestMain>();
    ASSERT_TRUE(view);
    view->OnIn(true);
    // Counts the rows that a list shows. The list must carry a `UIQuestScrollView`, so the ranking
    // grids further down are counted by their children instead.
    const auto rows = [&](std::string_view list) {
        const Ref<UIQuestScrollView> scroll = view->Object().Find(list)->GetComponent<UIQuestScrollView>();
        return scroll->ShownRows().size();
    };
    // Reads the page's own switch and not that of its parents, which is what changes when a tab is
    // chosen.
    const auto shown = [&](std::string_view page) { return view->Object().Find(page)->ActiveSelf(); };
    // The three tab buttons share their row.
    const Ref<SceneObject> tabRow = view->Object().Find("m_QuestToggle")->Parent();
    // The buttons are reached by their place in the row: 0 is daily, 1 is season and 2 is ranking.
    // A change of their order in the layout changes what the taps below do.
    ASSERT_EQ(tabRow->ChildCount(), 3);
    const auto tabs = [&](int index) { return tabRow->Child(index); };

    TapOn(*tabs(0));
    EXPECT_TRUE(shown("goDailyGroup"));
    EXPECT_FALSE(shown("goSeasonGroup"));
    EXPECT_GT(rows("m_UIDailyScrollView"), 0u);
    EXPECT_NE(view->Object().Find("lbMyQuestPoint")->GetComponent<Label>()->Text(), "");
    EXPECT_GT(view->Object().Find("m_UIMileStoneGrid")->ChildCount(), 1);
    EXPECT_THAT(Faults(view->Object()), IsEmpty());
    // Choosing the tab that is already open fills it again, which is all that the picture needs.
    ShootFilled("UIQuestMain-Daily", [&] { view->SetTab(UIQuestMain::eQuestTabState::DAILY); });

    TapOn(*tabs(1));
    EXPECT_EQ(view->Tab(), UIQuestMain::eQuestTabState::SEASON);
    EXPECT_TRUE(shown("goSeasonGroup"));
    EXPECT_FALSE(shown("goDailyGroup"));
    EXPECT_GT(rows("m_UISeasonScrollView"), 0u);
    ShootFilled("UIQuestMain-Season", [&] { view->SetTab(UIQuestMain::eQuestTabState::SEASON); });

    TapOn(*tabs(2));
    EXPECT_TRUE(shown("goRankingGroup"));
    // The ranking list, with the player in their own row only.
    const Ref<SceneObject> ranking = view->Object().Find("m_UIRankingGrid");
    EXPECT_GT(ranking->ChildCount(), 1);
    EXPECT_NE(view->Object().Find("m_UIMyRankingSlot")->Find("lbName")->GetComponent<Label>()->Text(), "");
    EXPECT_THAT(Faults(view->Object()), IsEmpty());
    Shoot("UIQuestMain-Ranking");
    // The two buttons take turns on the ranking tab. `BtnRanking` brings up the rewards and leaves
    // `BtnReward` on show, and a tap on that one brings `BtnRanking` back.
    TapOn(*view->Object().Find("BtnRanking"));
    EXPECT_TRUE(shown("BtnReward"));
    EXPECT_GT(view->Object().Find("m_UIRankingRewardGrid")->ChildCount(), 1);
    EXPECT_THAT(Faults(view->Object()), IsEmpty());
    Shoot("UIQuestMain-RankingRewards");
    TapOn(*view->Object().Find("BtnReward"));
    EXPECT_TRUE(shown("BtnRanking"));
}

TEST_F(QuestPopupTest, TheSeasonRewardFollowsTheEndOfAMapsEvent) {
    const Ref<PanelPopupQuestSeasonReward> popup = PanelRegistry::Instance().Get<PanelPopupQuestSeasonReward>();
    // Map 1's event runs for up to three minutes after the login, that is 180 seconds, so 240
    // leave a minute for the end to be noticed and the popup to open.
    ASSERT_TRUE(WaitFor([&] { return popup->ActiveSelf(); }, 240));
    EXPECT_EQ(popup->EventType(), EEventType::UNLOCKQUEST);
    // For a map's event the season number is the map's number, here map 1.
    EXPECT_EQ(popup->SeasonID(), 1);
    ASSERT_FALSE(popup->Slots().empty());
    Wait(1);
    // A short list of rewards leaves no blank band above the claim button.
    const auto rect = [&](std::string_view part) {
        return popup->Object().Find(part)->GetComponent<Widget>()->ScreenRect();
    };
    // With y growing upwards, this is the gap from the bottom edge of the reward grid down to the
    // top edge of the claim button.
    EXPECT_LT(rect("m_Grid").min.y - rect("BtnClaim").max.y, 24);
    ShootFilled("PanelPopupQuestSeasonReward", [&] { popup->SetSeasonReward(); });
    const int64_t coins = AccountManager::Instance().Coin();
    TapOn(*popup->Object().Find("BtnClaim"));
    Wait(1);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_GT(AccountManager::Instance().Coin(), coins);
    // The claimed reward must also leave the manager's list, or its popup would still have
    // something to show.
    EXPECT_FALSE(QuestManager::Instance().IsPrevSeasonReward());
}

// A map's season reward is asked for once: whatever the answer, that map's notice goes and the next one shows.
TEST_F(QuestPopupTest, AnUnlockRewardAnswerDropsItsMapsNoticeWhateverItsCode) {
    QuestManager& quests = QuestManager::Instance();
    const Ref<PanelPopupQuestSeasonReward> popup = PanelRegistry::Instance().Get<PanelPopupQuestSeasonReward>();
    ASSERT_FALSE(quests.IsPrevSeasonReward());
    // Gives the client the server's answer directly, so that each code can be tried without
    // bringing the sandbox into a matching state. A refusal can raise the common notice, which is
    // closed here so that it does not stay over the reward popup.
    const auto answer = [&](EErrorCode code, int32_t map) {
        Net().ReceiveUnlockEventRewardAckEvent({.ErrorCode = code, .MapID = map});
        Wait(0.5f);
        if (const Ref<UIPopupPanel> notice = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupCommon");
            notice->ActiveSelf())
            notice->OutNow();
    };
    for (const EErrorCode code : {EErrorCode::SUCCESS, EErrorCode::EVENT_NOT_FOUND_REWARD, EErrorCode::INVALID}) {
        SCOPED_TRACE(static_cast<int>(code));
        // Queues two maps' notices, 1 before 2. A single one could not show that an answer removes
        // its own map's notice and leaves the other.
        for (const int32_t map : {1, 2}) quests.OnNotifyUnlockEventMilestoneRewardInfo({.MapID = map});
        answer(code, 1);
        ASSERT_TRUE(quests.IsPrevSeasonReward());
        // Map 1's notice is gone and map 2's has moved up. The popup stays open and changes over
        // to it.
        EXPECT_EQ(quests.GetPrevSeasonReward()->seasonID, 2);
        EXPECT_TRUE(popup->ActiveSelf());
        EXPECT_EQ(popup->SeasonID(), 2);
        // The second answer empties the queue and closes the popup, so the next code starts again
        // from nothing pending.
        answer(code, 2);
        EXPECT_FALSE(quests.IsPrevSeasonReward());
        EXPECT_FALSE(popup->ActiveSelf());
    }
}

TEST_F(QuestPopupTest, ACardClosedFromOutsideLeavesTheNextBatchFreeToRun) {
    const ProgressInfo card = DailyCountCard();
    const Ref<PanelPopupQuestProgress> popup = Progress();
    UIPopupPanelManager::PlayPopup(popup);
    popup->SetQuestListinfo({card, card, card});
    Wait(0.5f);
    ASSERT_TRUE(popup->IsRunning());
    // Closes the popup while its batch is still running and not at the end of its own sequence.
    // The cards and the running state must be given up then, or the next batch would find the
    // popup still busy.
    popup->OutNow();
    Wait(0.5f);
    EXPECT_TRUE(popup->Cards().empty());
    const auto reopen = [&] {
        UIPopupPanelManager::PlayPopup(popup);
        popup->SetQuestListinfo({card});
        Wait(0.5f);
    };
    reopen();
    EXPECT_TRUE(popup->IsRunning());
    // The callback closes the popup before it opens it again, so that each picture shows a batch
    // from its start and not one that is already under way.
    ShootFilled("PanelPopupQuestProgress", [&] {
        popup->OutNow();
        Wait(0.5f);
        reopen();
    });
    // A batch that is left alone must still close the popup by itself after the interruption.
    ASSERT_TRUE(WaitFor([&] { return !popup->ActiveSelf(); }, 10));
}

TEST_F(QuestPopupTest, ASkipDuringTheHoldLetsTheCardLeaveAndDropsTheRest) {
    const ProgressInfo card = DailyCountCard();
    const Ref<PanelPopupQuestProgress> popup = Progress();
    const Ref<AnimationPlayer> clips = popup->Object().Find("Card")->GetComponent<AnimationPlayer>();
    // After one second the card's entrance has ended and its exit has not begun, so no clip plays;
    // this is the hold. The tap is followed by a single frame, enough for it to be handled but too
    // short for an exit clip to finish.
    const auto skipInTheHold = [&](size_t cards) {
        UIPopupPanelManager::PlayPopup(popup);
        popup->SetQuestListinfo(std::vector<ProgressInfo>(cards, card));
        Wait(1);
        EXPECT_FALSE(clips->IsPlaying()) << "in the hold";
        Tap(popup->Object().Find("m_BackBtn")->GetComponent<Widget>()->ScreenRect().Center());
        Wait(FrameClock::kNominalFrame);
    };
    // Two cards are not skipped.
    skipInTheHold(2);
    // No exit clip has started and both cards are still there, so the tap changed nothing and the
    // batch runs to its end.
    EXPECT_FALSE(clips->IsPlaying());
    EXPECT_EQ(popup->Cards().size(), 2u);
    ASSERT_TRUE(WaitFor([&] { return !popup->ActiveSelf(); }, 10));

    skipInTheHold(3);
    // From three cards on, the tap starts the exit clip of the current card. The popup stays until
    // that clip has played, and closes then without showing the other two.
    EXPECT_TRUE(clips->IsPlaying("CardOut"));
    EXPECT_TRUE(popup->ActiveSelf());
    Wait(1);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_TRUE(popup->Cards().empty());
}

struct StaleQuestRewardTest : QuestPopupTest {
    StaleQuestRewardTest() : QuestPopupTest("quests,stale-reward") {}
};

// The first claim finds the reward gone: its notice shows, and the page still claims the next time.
TEST_F(StaleQuestRewardTest, ARefusedClaimShowsItsNoticeAndThePageStaysUsable) {
    PanelPopupQuest& popup = OpenQuests(EEventType::NORMALQUEST);
    const auto& slots = Page().MileStoneSlots();
    // The slot offers the reward because the client believes it can be claimed; the refusal comes
    // from the server.
    ASSERT_TRUE(slots[1]->IsRewardCheck());
    TapOn(slots[1]->Object());
    Wait(1);
    const Ref<UIPopupPanel> notice = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupCommon");
    ASSERT_TRUE(notice->ActiveSelf());
    // Only in English: the popup under the notice keeps the words of its opening, and the notice's own words in
    // each language are the refusal pictures of the wiring test.
    Save("PanelPopupQuest-Refused-en");
    TapOn(*notice->Object().Find("m_CenterOkBtn"));
    Wait(1);
    EXPECT_FALSE(notice->ActiveSelf());
    ASSERT_TRUE(popup.ActiveSelf());
    // A refused claim must not mark the milestone as received, or the slot could not claim it
    // again.
    EXPECT_FALSE(QuestManager::Instance().IsMileStoneReward(2));
    // The same slot is tapped again without reopening the popup. This would fail if the page still
    // waited for the answer to the first claim.
    TapOn(slots[1]->Object());
    Wait(1);
    EXPECT_TRUE(QuestManager::Instance().IsMileStoneReward(2));
}

struct PlainQuestTest : QuestPopupTest {
    PlainQuestTest() : QuestPopupTest("veteran") {}
};

TEST_F(PlainQuestTest, APlayerOutOfTheRankingSeesNoRankOfAnotherEvent) {
    OpenQuests(EEventType::NORMALQUEST);
    // Opens the ranking panel directly instead of through the page's button. The "veteran"
    // scenario gives the player no place in this ranking, so the panel must show a dash and not a
    // rank left over from elsewhere.
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelQuestRank>());
    Wait(1);
    EXPECT_EQ(PanelRegistry::Instance().Get<PanelQuestRank>()->MyRank(), "-");
}

}  // namespace
