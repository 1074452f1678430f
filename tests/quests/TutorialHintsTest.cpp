/*
 * Drives the tutorial manager through its steps and checks which hints, alerts and page turns come
 * out, with no screen behind it. The fixture stands in for the lobby: it answers the manager's
 * questions about the current page and the lures from plain members, and it fills small quest
 * tables. A test changes those members first and then calls the manager's callback, because the
 * manager reads them back while it handles the call. The manager, the tables, the quests and the
 * preferences are singletons, so within a test a later step starts from what the earlier one left.
 */
#include <gmock/gmock.h>

#include "core/UIManager.h"
#include "engine/device/Preferences.h"
#include "messages/QuestMessages.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/support/ConnectedFixture.h"

namespace {

using enum TutorialHints::eHint;
using eHint = TutorialHints::eHint;
using eMainTabState = CommonDefine::eMainTabState;
using eFishingStep = CommonDefine::eFishingStep;
using Page = CommonDefine::eMainTabState;

// Joins the quest type row to the quest rows below; both must carry the same number for a quest's
// conditions to be read as map and fish.
constexpr int kFishQuestType = 7;
// Base of the tutorial quest groups. Group n of the tutorial is this plus n, so
// CheckNotEquipQuestLure(2) looks at group 9'999'992, which holds quests 21 and 22.
constexpr int kBeginnerGroup = 9'999'990;

/// The tutorial with no screen, offline: the test says which page the lobby shows and which lures the player has.
struct TutorialHintsTest : ConnectedFixture {
    TutorialHintsTest() {
        // Reads the member at the time of the call, so assigning page is enough to move the
        // player; nothing has to be registered again.
        tutorial.CurrentPage = [this] { return page; };
        // Gives three answers: no value when the player lacks the lure, false when it is owned but
        // not in use, true when it is in use. Only false can make a quest lure wait, so a missing
        // lure must not be reported as false.
        tutorial.IsLureInUse = [this](int fish) -> std::optional<bool> {
            const auto found = lures.find(fish);
            return found == lures.end() ? std::nullopt : std::optional<bool>(found->second);
        };
        // Records the page turns the tutorial asks for without carrying them out; page stays as
        // the test set it.
        UIManager::Instance().MainTabChange.Add([this](Page wanted) { turnedTo.push_back(wanted); });
        CReferenceManager& tables = CReferenceManager::Instance();
        tables.RegistRefQuestType({{.QuestType = kFishQuestType,
                                    .ConditionType1 = static_cast<uint8_t>(EQuestConditionType::MAP),
                                    .ConditionType2 = static_cast<uint8_t>(EQuestConditionType::FISH_ID)}});
        // The second condition is the fish id, so ConditionValue2 is the lure a quest asks for:
        // 101 for quest 21, 102 for quest 22 and 103 for quest 31.
        tables.RegistRefQuest({{.QuestID = 21, .QuestType = kFishQuestType, .ConditionValue2 = 101},
                               {.QuestID = 22, .QuestType = kFishQuestType, .ConditionValue2 = 102},
                               {.QuestID = 31, .QuestType = kFishQuestType, .ConditionValue2 = 103}});
        // Quests 21 and 22 share a group so that the tests can set one lure against the other.
        // Quest 11 has no row in the quest table above, and so no lure here.
        tables.RegistRefTutorialQuestGroup({{.GroupID = kBeginnerGroup + 1, .QuestID = 11},
                                            {.GroupID = kBeginnerGroup + 2, .QuestID = 21},
                                            {.GroupID = kBeginnerGroup + 2, .QuestID = 22},
                                            {.GroupID = kBeginnerGroup + 3, .QuestID = 31}});
        // The player's own copies, without which a quest in the tables asks for nothing. Quest 11
        // is left out.
        SetQuests({{21, EQuestState::IN_PROCESS}, {22, EQuestState::IN_PROCESS}, {31, EQuestState::IN_PROCESS}});
    }

    // Sends the quests through the same notice handler the server's message reaches. The new list
    // replaces the old one: a quest left out of a later call is no longer the player's.
    static void SetQuests(std::initializer_list<std::pair<int, EQuestState>> quests) {
        GS2CProtocol_NotifyBeginnerQuestInfo notice;
        for (const auto& [id, state] : quests)
            notice.TutorialQuestList.push_back(
                std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = id, .State = state}));
        QuestManager::Instance().OnNotifyBeginnerQuestInfo(notice);
    }
    /// Sets the step up as the lobby does after the title.
    void StartStep(int step, Page on = Page::Main) {
        // Has to come before SetInitStep, which picks hints and the sub step by the page the
        // player is on.
        page = on;
        // The current step is the one after the last completed, so step 4 is reached by completing
        // step 3, and step 1 by completing 0.
        TutorialManager::SetCompleteTutorialStep(step - 1);
        tutorial.SetInitStep(true);
    }
    // Returns the shown hints in the order of the argument, not the order in which they appeared.
    // Expectations with ElementsAre must therefore follow the order of the list passed in.
    std::vector<eHint> Shown(std::initializer_list<eHint> among) const {
        std::vector<eHint> shown;
        for (const eHint hint : among) {
            if (tutorial.Hints.IsShown(hint)) shown.push_back(hint);
        }
        return shown;
    }
    // The four hints that point to another page. In the cases tested, the groups ending in 2 serve
    // the main, shop and club pages, and the other two serve fishing and battle.
    std::vector<eHint> Drags() const {
        return Shown({goDragRightGroup, goDragLeftGroup, goDragRightGroup2, goDragLeftGroup2});
    }
    std::vector<eHint> Alerts() const {
        return Shown({goClubAlert, goShopAlert, goHomeAlert, goSingleAlert, goBattleAlert});
    }

    // Shared by all tests of the process; the reference only shortens the calls.
    TutorialManager& tutorial = TutorialManager::Instance();
    Page page = Page::Main;
    // Lure id to whether it is in use. An id that is absent means the player does not own it.
    std::map<int, bool> lures;
    std::vector<Page> turnedTo;
};

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The directions follow the pages in a row: club, shop, main, fishing, battle. Main to fishing is
// a move right from the left half, hence goDragRightGroup2; fishing to main is a move left from
// the right half, hence goDragLeftGroup. Guidance to the page the player is already on shows
// neither drag hint nor alert.
TEST_F(TutorialHintsTest, GuidanceToAPageShowsItsAlertAndTheDragHintThatPointsThere) {
    struct Case {
        Page from, to;
        std::vector<eHint> drags, alerts;
    };
    const Case cases[] = {
        {Page::Main, Page::Fishing, {goDragRightGroup2}, {goSingleAlert}},
        {Page::Fishing, Page::Main, {goDragLeftGroup}, {goHomeAlert}},
        {Page::Battle, Page::Main, {goDragLeftGroup}, {goHomeAlert}},
        {Page::Club, Page::Main, {goDragRightGroup2}, {goHomeAlert}},
        {Page::Fishing, Page::Battle, {goDragRightGroup}, {goBattleAlert}},
        {Page::Shop, Page::Club, {goDragLeftGroup2}, {goClubAlert}},
        {Page::Main, Page::Main, {}, {}},
        {Page::Fishing, Page::Fishing, {}, {}},
    };
    StartStep(2);
    for (const Case& c : cases) {
        // What an earlier guidance left must go.
        tutorial.Hints.Show({goDragLeftGroup2, goDragRightGroup, goShopAlert});
        page = c.from;
        tutorial.SetAlertAndDrag(c.to);
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " to " << static_cast<int>(c.to));
        EXPECT_THAT(Drags(), ElementsAreArray(c.drags));
        EXPECT_THAT(Alerts(), ElementsAreArray(c.alerts));
        // The fishing page's start prompts stay only where they lead on.
        const bool prompts = c.to == Page::Fishing || c.from != Page::Fishing;
        EXPECT_EQ(tutorial.Hints.IsShown(goSingleArrowGroup), prompts);
        EXPECT_EQ(tutorial.Hints.IsShown(goSingleTapGroup), prompts);
    }
}

// The steps run in order on one manager, so a step must also hide what the one before it showed:
// goPanelMainMsgGroup goes after step 1, and goMainTouchGroup goes at step 3 and returns at step
// 4. The two battle button groups exclude each other and swap at step 7.
TEST_F(TutorialHintsTest, EachStepShowsWhatTheCompletedStepsHaveOpened) {
    // The expected lists below keep this order, since the shown hints are gathered by walking it.
    const std::vector<eHint> gated{goMainTouchGroup, goEventListGroup,         goLureSelectGroup,  goMasterBtnGroup,
                                   goBattleBtnGroup, goBattleInactiveBtnGroup, goFreeRewardGroup,  goBoosterGroup,
                                   goRushBtnGroup,   goHomeAlertGroup,         goPanelMainMsgGroup};
    struct Case {
        int step;
        std::vector<eHint> shown;
    };
    const Case cases[] = {
        {1, {goMainTouchGroup, goBattleInactiveBtnGroup, goPanelMainMsgGroup}},
        {2, {goMainTouchGroup, goEventListGroup, goBattleInactiveBtnGroup}},
        {3, {goEventListGroup, goBattleInactiveBtnGroup}},
        {4, {goMainTouchGroup, goEventListGroup, goLureSelectGroup, goBattleInactiveBtnGroup}},
        {5, {goMainTouchGroup, goEventListGroup, goLureSelectGroup, goMasterBtnGroup, goBattleInactiveBtnGroup}},
        {6, {goMainTouchGroup, goEventListGroup, goLureSelectGroup, goMasterBtnGroup, goBattleInactiveBtnGroup}},
        {7,
         {goMainTouchGroup, goEventListGroup, goLureSelectGroup, goMasterBtnGroup, goBattleBtnGroup, goHomeAlertGroup}},
        {8,
         {goMainTouchGroup, goEventListGroup, goLureSelectGroup, goMasterBtnGroup, goBattleBtnGroup, goFreeRewardGroup,
          goBoosterGroup, goRushBtnGroup, goHomeAlertGroup}},
    };
    for (const Case& c : cases) {
        StartStep(c.step);
        std::vector<eHint> shown;
        for (const eHint hint : gated) {
            if (tutorial.Hints.IsShown(hint)) shown.push_back(hint);
        }
        EXPECT_THAT(shown, ElementsAreArray(c.shown)) << "step " << c.step;
        // Starting a step leaves no quest lure picked; 0 stands for none.
        EXPECT_EQ(tutorial.SelectQuestLure, 0);
    }
}

TEST_F(TutorialHintsTest, TheFirstStepTurnsToTheFishingPageWithTheMessageOfTheLayout) {
    for (const bool layoutA : {true, false}) {
        // Set before the step starts, because the message is chosen while the step is set up.
        CommonDefine::Values().IsIngameBtnTypeA = layoutA;
        // Each start of step 1 asks for a page turn, so without this the second layout would see
        // two entries.
        turnedTo.clear();
        StartStep(1);
        EXPECT_THAT(turnedTo, ElementsAre(Page::Fishing));
        EXPECT_THAT(Shown({goMsg1_1, goMsg1_1B}), ElementsAre(layoutA ? goMsg1_1 : goMsg1_1B));
        // Unlike the message, both hand hints appear whichever layout is in use.
        EXPECT_THAT(Shown({goHand1_1, goHand1_1_BType}), ElementsAre(goHand1_1, goHand1_1_BType));
    }
}

// The fishing steps are fed in one after another without a new start, so a row also proves that
// the hints of the row before it are gone. Casting still shows goHand1_1_BType from the start of
// the step, in both layouts, and CastingPoint clears it. FeverOff brings back the hints of Fight,
// and the two failures share one message.
TEST_F(TutorialHintsTest, TheFirstCatchShowsTheMessageOfEachFishingStepInEitherLayout) {
    const std::initializer_list<eHint> messages{goMsg1_1,  goMsg1_1B, goHand1_1,  goHand1_1_BType, goMsg1_2,
                                                goMsg1_2B, goMsg1_3a, goMsg1_3aB, goMsg1_3,        goMsg1_3B,
                                                goMsg1_4,  goMsg1_4B, goArrow1_4, goMsg1_5,        goArrow1_5};
    struct Case {
        eFishingStep step;
        std::vector<eHint> a, b;
    };
    const Case cases[] = {
        {eFishingStep::Casting, {goHand1_1_BType, goMsg1_2}, {goHand1_1_BType, goMsg1_2B}},
        {eFishingStep::CastingPoint, {}, {}},
        {eFishingStep::Hook, {goMsg1_3}, {goMsg1_3B}},
        {eFishingStep::Fight, {goMsg1_4, goArrow1_4}, {goMsg1_4B, goArrow1_4}},
        {eFishingStep::FeverOn, {goMsg1_5, goArrow1_5}, {goMsg1_5, goArrow1_5}},
        {eFishingStep::FeverOff, {goMsg1_4, goArrow1_4}, {goMsg1_4B, goArrow1_4}},
        {eFishingStep::HookFaild, {goMsg1_3a}, {goMsg1_3aB}},
        {eFishingStep::FishingFaild, {goMsg1_3a}, {goMsg1_3aB}},
        {eFishingStep::FishingSuccess, {}, {}},
    };
    for (const bool layoutA : {true, false}) {
        CommonDefine::Values().IsIngameBtnTypeA = layoutA;
        StartStep(1);
        for (const Case& c : cases) {
            tutorial.CallbackFishingStep(c.step);
            EXPECT_THAT(Shown(messages), ElementsAreArray(layoutA ? c.a : c.b))
                << static_cast<int>(c.step) << (layoutA ? " A" : " B");
        }
    }
}

// Shows the drag hints by hand because step 4 gives no guidance while the player owns no lure. The
// messages checked last are ones a cast brings up in step 1.
TEST_F(TutorialHintsTest, ACastHidesTheDragHintsInEveryStep) {
    StartStep(4, Page::Fishing);
    tutorial.Hints.Show({goDragLeftGroup, goDragRightGroup2});
    tutorial.CallbackFishingStep(eFishingStep::Casting);
    EXPECT_THAT(Drags(), IsEmpty());
    EXPECT_THAT(Shown({goMsg1_2, goMsg1_2B, goHand1_1_BType}), IsEmpty()) << "the first catch's messages are past";
}

TEST_F(TutorialHintsTest, ADragHintLeftFromAnEarlierStepGoesWithThePlayerAndEndsAtItsPage) {
    // The masters step sends the player home from the fishing page; the next step begins before they go.
    StartStep(5, Page::Fishing);
    EXPECT_THAT(Drags(), ElementsAre(goDragLeftGroup));
    // Moves on without StartStep, so the page stays on fishing and the hint from step 5 is still
    // up when step 6 begins.
    TutorialManager::SetCompleteTutorialStep(5);
    tutorial.SetInitStep(false);
    ASSERT_EQ(tutorial.CurTutorialStep(), 6);
    // On the battle page it still points home, from its own place there; at home it is gone.
    page = Page::Battle;
    tutorial.CallbackOnTabChange(Page::Battle);
    EXPECT_THAT(Drags(), ElementsAre(goDragLeftGroup));
    // The shop lies on the other side of the main page, so the same guidance home now points
    // right.
    page = Page::Shop;
    tutorial.CallbackOnTabChange(Page::Shop);
    EXPECT_THAT(Drags(), ElementsAre(goDragRightGroup2));
    page = Page::Main;
    tutorial.CallbackOnTabChange(Page::Main);
    EXPECT_THAT(Drags(), IsEmpty());
    EXPECT_THAT(Alerts(), IsEmpty());
    // Leaving the main page again must not revive the hint: arriving there ended the guidance for
    // good, it did not just hide it.
    page = Page::Battle;
    tutorial.CallbackOnTabChange(Page::Battle);
    EXPECT_THAT(Drags(), IsEmpty());
}

// Sub step 0 leads to the quest entry on the main page, and opening the popup moves to sub step 1,
// which leads to fishing. The drag hint thus turns from left to right once the popup closes.
TEST_F(TutorialHintsTest, TheSecondStepLeadsToTheQuestEntryThenBackToFishing) {
    StartStep(2, Page::Fishing);
    EXPECT_EQ(tutorial.SubStep(), 0);
    EXPECT_THAT(Drags(), ElementsAre(goDragLeftGroup));

    page = Page::Main;
    tutorial.CallbackOnTabChange(Page::Main);
    EXPECT_THAT(Drags(), IsEmpty());
    EXPECT_THAT(Alerts(), IsEmpty());
    EXPECT_TRUE(tutorial.Hints.IsShown(EventListTutorialTap));

    tutorial.ProcessOpenTutorialPopup();
    EXPECT_EQ(tutorial.SubStep(), 1);
    EXPECT_FALSE(tutorial.Hints.IsShown(EventListTutorialTap));
    // Stored on opening, not on closing, so the step resumes at sub step 1 even if the popup is
    // never closed.
    EXPECT_EQ(Preferences::Instance().GetInt(TutorialManager::PlayerPrefs_Tutorial_2_2), 1);
    tutorial.ProcessCloseTutorialPopup();
    EXPECT_THAT(Drags(), ElementsAre(goDragRightGroup2));
    EXPECT_THAT(Alerts(), ElementsAre(goSingleAlert));

    // A later run of the step remembers that the popup has been seen.
    StartStep(2, Page::Main);
    EXPECT_EQ(tutorial.SubStep(), 1);
    EXPECT_THAT(Drags(), ElementsAre(goDragRightGroup2));
    // Reaching the page the guidance points to ends it, both the drag hint and the alert.
    page = Page::Fishing;
    tutorial.CallbackOnTabChange(Page::Fishing);
    EXPECT_THAT(Drags(), IsEmpty());
    EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(TutorialHintsTest, TheThirdStepKeepsTheTouchGroupOffUntilThePopupHasBeenSeen) {
    StartStep(3, Page::Shop);
    EXPECT_EQ(tutorial.SubStep(), 0);
    EXPECT_FALSE(tutorial.Hints.IsShown(goMainTouchGroup));
    EXPECT_THAT(Drags(), ElementsAre(goDragRightGroup2));
    page = Page::Main;
    tutorial.CallbackOnTabChange(Page::Main);
    EXPECT_TRUE(tutorial.Hints.IsShown(EventListTutorialTap));

    int milestoneHint = 0;
    // Adds 1 for a request to turn the hint on and 0 for one to turn it off, so the total counts
    // only the former.
    tutorial.MileStoneHintWanted.Add([&](bool on) { milestoneHint += on; });
    tutorial.ProcessOpenTutorialPopup();
    EXPECT_EQ(milestoneHint, 1);
    StartStep(3, Page::Main);
    EXPECT_EQ(tutorial.SubStep(), 2);
    EXPECT_TRUE(tutorial.Hints.IsShown(goMainTouchGroup));

    // With the stored flag back at 0 the step no longer starts at sub step 2. It starts at 1 here,
    // where the first start, on the shop page, gave 0.
    Preferences::Instance().SetInt(TutorialManager::PlayerPrefs_Tutorial_3_2, 0);
    StartStep(3, Page::Main);
    EXPECT_EQ(tutorial.SubStep(), 1) << "set up on the home page";
}

// In the last row the player lacks lure 101, lure 102 waits for quest 22, and 999 belongs to no
// quest and changes nothing. The check takes the group as its argument and gives its answer before
// step 4 has been started.
TEST_F(TutorialHintsTest, LureGuidanceSendsThePlayerToTheQuestsOnlyWhileAQuestLureWaits) {
    struct Case {
        std::map<int, bool> lures;
        bool waits;
    };
    const Case cases[] = {
        {{}, false},
        {{{101, false}}, true},
        {{{101, true}}, false},
        // A quest whose lure is in use already sends the player nowhere, whatever the other quest's lure.
        {{{101, true}, {102, false}}, false},
        {{{102, false}, {999, false}}, true},
    };
    for (const Case& c : cases) {
        lures = c.lures;
        EXPECT_EQ(tutorial.CheckNotEquipQuestLure(2), c.waits);
        StartStep(4, Page::Fishing);
        EXPECT_EQ(Drags(), c.waits ? std::vector{goDragLeftGroup} : std::vector<eHint>{}) << c.waits;
        EXPECT_EQ(Alerts(), c.waits ? std::vector{goHomeAlert} : std::vector<eHint>{});
    }
    lures = {{101, false}};
    // Lure 101 is still unused, but its quest is complete, and lure 102 of the open quest is not
    // owned, so nothing waits. Quest 31 is missing from this list, which the last check relies on.
    SetQuests({{21, EQuestState::COMPLETE}, {22, EQuestState::IN_PROCESS}});
    EXPECT_FALSE(tutorial.CheckNotEquipQuestLure(2)) << "a finished quest asks for nothing";
    lures = {{103, false}};
    EXPECT_FALSE(tutorial.CheckNotEquipQuestLure(3)) << "the player has no copy of quest 31";
}

TEST_F(TutorialHintsTest, PuttingTheLureInUseEndsTheGuidance) {
    lures = {{101, false}};
    StartStep(4, Page::Main);
    EXPECT_TRUE(tutorial.Hints.IsShown(EventListTutorialTap));
    page = Page::Fishing;
    tutorial.CallbackOnTabChange(Page::Fishing);
    EXPECT_THAT(Drags(), ElementsAre(goDragLeftGroup));

    // The event carries no lure, so the manager has to ask again through IsLureInUse; the map must
    // change before the call.
    lures[101] = true;
    tutorial.OnLureEquipEvent();
    EXPECT_THAT(Drags(), IsEmpty());
    EXPECT_THAT(Alerts(), IsEmpty());
    EXPECT_TRUE(tutorial.Hints.IsShown(goSingleArrowGroup));
}

// Opening the popup takes the whole drag area away, and closing it brings the area back and works
// out the guidance anew.
TEST_F(TutorialHintsTest, TheLurePopupMarksOnlyThePickedQuestsLure) {
    lures = {{101, false}, {102, false}};
    StartStep(4, Page::Fishing);
    std::vector<bool> reports;
    tutorial.LureSelectReportWanted.Add([&](bool report) { reports.push_back(report); });
    tutorial.ProcessOpenLurePopup();
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_THAT(Shown({goDragRTotalGroup, goDragLTotalGroup, goDragRightGroup, goDragLeftGroup}), IsEmpty());

    struct Case {
        int picked, selected;
        bool tap;
    };
    // With 0 picked, the lure of either waiting quest gets the tap mark, but 555 belongs to no
    // quest and gets none. Once 101 is picked, 102 loses the mark although its own quest still
    // waits.
    const Case cases[] = {
        {0, 101, true}, {0, 102, true}, {101, 101, true}, {101, 102, false}, {0, 555, false},
    };
    for (const Case& c : cases) {
        tutorial.SelectQuestLure = c.picked;
        tutorial.CallbackSelectLure(c.selected);
        EXPECT_EQ(tutorial.Hints.IsShown(LurePopupTutorialTap), c.tap) << c.picked << " " << c.selected;
    }

    tutorial.ProcessCloseLurePopup();
    EXPECT_THAT(Shown({goDragRTotalGroup, goDragLTotalGroup}), ElementsAre(goDragRTotalGroup, goDragLTotalGroup));
    EXPECT_THAT(Drags(), ElementsAre(goDragLeftGroup)) << "the quest's lure still waits";
}

// Opening the quest popup asks for a tap on the next quest in steps 5 and 6 but not in step 7, so
// the count stays at 2 at the end.
TEST_F(TutorialHintsTest, ThePopupsOfTheLaterStepsPointAtTheNextQuest) {
    int taps = 0, popups = 0;
    tutorial.TapNextQuestWanted.Add([&] { ++taps; });
    tutorial.TutorialPopupWanted.Add([&] { ++popups; });

    StartStep(5, Page::Fishing);
    EXPECT_THAT(Drags(), ElementsAre(goDragLeftGroup)) << "to the home page first";
    tutorial.ProcessOpenTutorialPopup();
    EXPECT_EQ(tutorial.SubStep(), 1);
    EXPECT_EQ(taps, 1);
    page = Page::Main;
    // Step 5 looks at the group of quest 31, whose lure is 103; owned but not in use, it makes the
    // quest entry light up on the main page.
    lures = {{103, false}};
    tutorial.CallbackOnTabChange(Page::Main);
    EXPECT_TRUE(tutorial.Hints.IsShown(EventListTutorialTap)) << "the lure of the step's quest waits";

    StartStep(6, Page::Main);
    tutorial.ProcessOpenTutorialPopup();
    EXPECT_EQ(taps, 2);
    tutorial.ProcessCloseLurePopup();
    EXPECT_EQ(popups, 1) << "closing the lure popup on the home page brings the quests back";
    // The same call away from the main page must not ask for the popup, so the count stays at 1.
    page = Page::Fishing;
    tutorial.ProcessCloseLurePopup();
    EXPECT_EQ(popups, 1);

    StartStep(7, Page::Main);
    tutorial.ProcessOpenTutorialPopup();
    EXPECT_EQ(taps, 2);
}

// Starts in step 2 on the fishing page so that a drag hint is up; completing the tutorial must
// clear it and open the battle button.
TEST_F(TutorialHintsTest, NothingMovesOnceTheTutorialIsComplete) {
    StartStep(2, Page::Fishing);
    TutorialManager::SetCompleteTutorialStep(8);
    TutorialManager::SetTutorialEventState(ETutorialEventState::COMPLETE);
    tutorial.SetInitStep(false);
    EXPECT_TRUE(tutorial.Hints.IsShown(goBattleBtnGroup));
    EXPECT_FALSE(tutorial.Hints.IsShown(goBattleInactiveBtnGroup));
    EXPECT_THAT(Drags(), IsEmpty());

    int changes = 0;
    // Added only after the final setup, so the hints that setup switched are not counted. From
    // here on, no callback or popup call may touch a hint.
    tutorial.Hints.Changed.Add([&](eHint, bool) { ++changes; });
    page = Page::Main;
    tutorial.CallbackOnTabChange(Page::Main);
    tutorial.CallbackFishingStep(eFishingStep::Casting);
    tutorial.CallbackFishingStep(eFishingStep::Hook);
    tutorial.ProcessOpenPanelMain();
    tutorial.ProcessOpenLurePopup();
    tutorial.ProcessCloseLurePopup();
    tutorial.ProcessOpenTutorialPopup();
    tutorial.ProcessCloseTutorialPopup();
    tutorial.CallbackSelectLure(101);
    tutorial.OnLureEquipEvent();
    EXPECT_EQ(changes, 0);
}

// Calls the reset with no step started, so it may not depend on anything a step sets up.
TEST_F(TutorialHintsTest, TheResetWorksBeforeAnyTitlePassAndHandsTheBadgesBack) {
    int recomputed = 0;
    // Added before the alert is set, so the count of 1 covers both calls that follow.
    tutorial.Hints.AlertsUpdateWanted.Add([&] { ++recomputed; });
    tutorial.Hints.SetAlertActive(Page::Main, true);
    TutorialManager::ResetUIActive();
    EXPECT_EQ(recomputed, 1);
    // No value differs from hidden: the tutorial then has no say over the badge, whereas false
    // would still hold it off.
    EXPECT_FALSE(tutorial.Hints.State(goHomeAlert).has_value()) << "the bar's own again";
    EXPECT_THAT(Shown({goEventListGroup, goRushBtnGroup, goBoosterGroup, goDragRTotalGroup, goBattleInactiveBtnGroup,
                       goPanelMainMsgGroup, EventListTutorialTap}),
                ElementsAre(goEventListGroup, goRushBtnGroup, goBoosterGroup, goDragRTotalGroup));
}

}  // namespace
