/*
 * Plays tutorial steps against the lobby, fishing and lure popup panels and checks which hints,
 * messages and button groups show. StartStep puts the shared TutorialManager into a step, TurnTo
 * changes the lobby page and Pull feeds in finger input; each ends in a wait, so the panels can be
 * read straight afterwards. Seen asks for a hint with a visible widget, while a bare
 * ActiveInHierarchy check asks only whether the object is switched on. The state lives in
 * singletons, so the order of calls matters: later expectations in a test build on the page and
 * step that earlier ones left.
 */
#include <gmock/gmock.h>

#include "core/UIManager.h"
#include "engine/device/Input.h"
#include "engine/ui/Widget.h"
#include "fishing/screens/PanelSingleFishing.h"
#include "lobby/PanelBottom.h"
#include "lobby/PanelMain.h"
#include "lobby/PanelTop.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tackle/screens/UILureFishProperty.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using Page = CommonDefine::eMainTabState;
using enum TutorialHints::eHint;

/// The lobby of a player put back into the tutorial, whose hints show on the real screens.
struct TutorialScreensTest : ScreenFixture {
    // The base fixture is built first, so this wait runs on a finished ScreenFixture and every
    // test body starts after it.
    TutorialScreensTest() { Wait(2); }

    // The step to play is the one after the last completed one, so StartStep(2, ...) stores 1.
    // SetInitStep(true) comes last, when the page, the completed step and the RUNNING state are
    // all in place. `on` is only where the player stands at the start: step 1 begun on the home
    // page ends up on the fishing page.
    void StartStep(int step, Page on) {
        TurnTo(on);
        TutorialManager::SetCompleteTutorialStep(step - 1);
        TutorialManager::SetTutorialEventState(ETutorialEventState::RUNNING);
        TutorialManager::Instance().SetInitStep(true);
        Wait(1);
    }
    void TurnTo(Page page) {
        UIManager::Instance().MainTabChange(page);
        Wait(1.5f);
    }
    // The lookup is dereferenced unchecked, so the lobby panel must be registered before the call.
    static PanelMain& Main() { return *PanelRegistry::Instance().Get<PanelMain>(); }
    // Needs an object that carries a Widget. The result is in screen coordinates, the same that
    // Pull hands to Input.
    static Vec2 CentreOf(const SceneObject& object) { return object.GetComponent<Widget>()->ScreenRect().Center(); }
    /// Pulls a handle all the way down, as a finger would, and keeps it there.
    void Pull(const SceneObject& handle, Vec2 by) {
        // Read once before the press, so that every target below is measured from one fixed point
        // even if the handle follows the finger.
        const Vec2 from = CentreOf(handle);
        Input::Instance().Press(from);
        Wait(0.1f);
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            // The cast keeps the fraction from being an integer division, which would give 0 until
            // the last step. With `by` = {0, -300} the finger goes to -37.5 first and lands on
            // exactly -300 at step 8. Nothing here lifts it: the caller has to call Release.
            Input::Instance().Move(from + by * (static_cast<float>(step) / kSteps));
            Wait(0.05f);
        }
    }
    // An object without a widget counts as not seen, and the null check has to stand before
    // IsVisible. EXPECT_FALSE(Seen(x)) is therefore weaker than a false ActiveInHierarchy: it also
    // passes for an active object whose widget is hidden.
    static bool Seen(const Ref<SceneObject>& hint) {
        const Ref<Widget> widget = hint->GetComponent<Widget>();
        return hint->ActiveInHierarchy() && widget && widget->IsVisible();
    }
    // Covers the three lobby panels only; tests that open the fishing screen or the lure popup
    // pass those to Faults themselves.
    void ExpectNoFaults() {
        for (const char* screen : {"PanelMain", "PanelBottom", "PanelTop"}) {
            const Ref<UIPopupPanel> panel = PanelRegistry::Instance().Get<UIPopupPanel>(screen);
            EXPECT_THAT(Faults(panel->Object()), testing::IsEmpty()) << screen;
        }
    }
};

// The drag hints point the way on whichever page the player is, and the bottom bar marks the tab to go to.
TEST_F(TutorialScreensTest, TheDragHintsShowOnThePageThePlayerIsOn) {
    PanelMain& lobby = Main();
    const Ref<PanelBottom> bottom = PanelRegistry::Instance().Get<PanelBottom>();

    StartStep(2, Page::Fishing);
    EXPECT_TRUE(Seen(lobby.goDragLeftGroup));
    EXPECT_TRUE(Seen(bottom->AlertBadge(Page::Main)));
    Shoot("Tutorial-DragToHome");

    // Arriving on the page that the hint and the badge pointed to has to switch both off, without
    // any call to the tutorial in between.
    TurnTo(Page::Main);
    EXPECT_FALSE(lobby.goDragLeftGroup->ActiveInHierarchy());
    EXPECT_FALSE(bottom->AlertBadge(Page::Main)->ActiveInHierarchy());
    Shoot("Tutorial-EventListTap");

    // Opening and closing the tutorial popup moves the hints on: the next drag leads from the home
    // page to fishing, and the badge moves to the Fishing tab.
    TutorialManager::Instance().ProcessOpenTutorialPopup();
    TutorialManager::Instance().ProcessCloseTutorialPopup();
    Wait(1);
    EXPECT_TRUE(Seen(lobby.goDragRightGroup2)) << "on the home page, towards fishing";
    EXPECT_TRUE(Seen(bottom->AlertBadge(Page::Fishing)));
    ExpectNoFaults();
    Shoot("Tutorial-DragToFishing");

    TurnTo(Page::Battle);
    // Asks for the hint directly instead of playing a step, so that the battle page can be tried
    // as a starting point. The target is the home page, so the same left drag shows as from the
    // fishing page.
    TutorialManager::Instance().SetAlertAndDrag(Page::Main);
    Wait(1);
    EXPECT_TRUE(Seen(lobby.goDragLeftGroup));
    EXPECT_TRUE(Seen(lobby.goBattleInactiveBtnGroup)) << "battles are not open yet";
    EXPECT_FALSE(lobby.Object().Find("BtnBattle")->ActiveInHierarchy());
    Shoot("Tutorial-DragFromBattle");
    TurnTo(Page::Main);
    TutorialManager::Instance().SetAlertAndDrag(Page::Club);
    Wait(1);
    EXPECT_TRUE(Seen(lobby.goDragLeftGroup2));
    Shoot("Tutorial-DragToClub");
}

// A drag hint that an earlier step left goes with the player, and ends on the page it led to, clear of the event list.
TEST_F(TutorialScreensTest, ADragHintFromTheMastersStepEndsOnTheHomePage) {
    PanelMain& lobby = Main();
    StartStep(5, Page::Fishing);
    EXPECT_TRUE(Seen(lobby.goDragLeftGroup));
    // Step 5 is marked complete while its hint is still up, and no call here takes the hint down;
    // the turn to the home page has to do that.
    TutorialManager::SetCompleteTutorialStep(5);
    TutorialManager::Instance().SetInitStep(false);
    TurnTo(Page::Main);
    // All four drag groups are checked, so swapping the old hint for another one on arrival fails
    // as well.
    for (const auto& drag :
         {lobby.goDragLeftGroup, lobby.goDragRightGroup, lobby.goDragLeftGroup2, lobby.goDragRightGroup2})
        EXPECT_FALSE(Seen(drag));
    ExpectNoFaults();
    Shoot("Tutorial-Step6Home");
}

TEST_F(TutorialScreensTest, TheFirstCatchShowsItsMessagesOnTheFishingPage) {
    PanelMain& lobby = Main();
    StartStep(1, Page::Main);
    EXPECT_EQ(lobby.MainTabState(), Page::Fishing) << "the first step turns to the fishing page";
    EXPECT_TRUE(Seen(lobby.goMsg1_1));
    EXPECT_TRUE(Seen(lobby.goHand1_1));
    EXPECT_FALSE(lobby.goEventListGroup->ActiveInHierarchy());
    ExpectNoFaults();
    Shoot("Tutorial-FirstCast");

    TutorialManager& tutorial = TutorialManager::Instance();
    // The fishing steps are reported by hand, so the messages can be checked in the lobby without
    // a real cast.
    tutorial.CallbackFishingStep(CommonDefine::eFishingStep::Casting);
    Wait(0.5f);
    EXPECT_TRUE(Seen(lobby.goMsg1_2));
    Shoot("Tutorial-Release");
    tutorial.CallbackFishingStep(CommonDefine::eFishingStep::HookFaild);
    Wait(0.5f);
    EXPECT_TRUE(Seen(lobby.goMsg1_3a));
    ExpectNoFaults();
    Shoot("Tutorial-Retry");

    // The other control layout has messages of its own.
    CommonDefine::Values().IsIngameBtnTypeA = false;
    // Leaving and entering again lets the lobby set itself up under the changed flag. StartStep(1)
    // then takes the tutorial back from the retry message to the first one.
    lobby.OutNow();
    lobby.In();
    StartStep(1, Page::Fishing);
    EXPECT_TRUE(Seen(lobby.goMsg1_1B));
    EXPECT_FALSE(lobby.goMsg1_1->ActiveInHierarchy());
    EXPECT_TRUE(Seen(lobby.goHand1_1_BType));
    Shoot("Tutorial-FirstCastB");
    tutorial.CallbackFishingStep(CommonDefine::eFishingStep::Casting);
    Wait(0.5f);
    EXPECT_TRUE(Seen(lobby.goMsg1_2B));
    Shoot("Tutorial-ReleaseB");
    // The first layout got its retry message from a failed hook; this one gets it from a failed
    // fight, so both kinds of failure are covered.
    tutorial.CallbackFishingStep(CommonDefine::eFishingStep::FishingFaild);
    Wait(0.5f);
    EXPECT_TRUE(Seen(lobby.goMsg1_3aB));
    ExpectNoFaults();
    Shoot("Tutorial-RetryB");
}

// A new player's first cast in the real game: the fishing screen shows the hook and the fight messages.
TEST_F(TutorialScreensTest, TheFirstCatchShowsItsMessagesOnTheFishingScreen) {
    // Assertions instead of expectations, because the rest plays a real cast from this step and
    // page and would only run into its timeouts otherwise.
    ASSERT_EQ(TutorialManager::CurTutorialStep(), 1) << "a new account starts in the tutorial";
    ASSERT_EQ(Main().MainTabState(), Page::Fishing);
    SceneObject& handle = *Main().Object().Find("m_MainTouchBtn");
    // The difference between the two centres is the drag that brings the handle onto the middle of
    // its back plate.
    Pull(handle, CentreOf(*Main().Object().Find("m_MainTouchBack")) - CentreOf(handle));
    // The finger is still down here: the second message has to appear while the handle is held,
    // and the release after it makes the cast.
    ASSERT_TRUE(WaitFor([] { return Main().goMsg1_2->ActiveInHierarchy(); }, 2));
    Input::Instance().Release();
    const Ref<PanelSingleFishing> fishing = PanelRegistry::Instance().Get<PanelSingleFishing>();
    ASSERT_TRUE(WaitFor([&] { return fishing->goMsg1_3->ActiveInHierarchy(); }, 30));
    EXPECT_TRUE(Seen(fishing->goMsg1_3));
    EXPECT_THAT(Faults(fishing->Object()), testing::IsEmpty());
    Shoot("Tutorial-Hook");

    // Both panels have a child of this name, so the search has to start from the fishing panel.
    // The finger stays on this handle through the fight and the fever, until the Release at the
    // end.
    SceneObject& reel = *fishing->Object().Find("m_MainTouchBtn");
    Pull(reel, {0, -300});
    ASSERT_TRUE(WaitFor([&] { return fishing->goMsg1_4->ActiveInHierarchy(); }, 10));
    EXPECT_TRUE(Seen(fishing->goMsg1_4));
    EXPECT_TRUE(fishing->goArrow1_4->ActiveInHierarchy());
    EXPECT_FALSE(fishing->goMsg1_3->ActiveInHierarchy());
    EXPECT_THAT(Faults(fishing->Object()), testing::IsEmpty());
    Shoot("Tutorial-Fight");
    // The fever's message, as the screen asks for it when the fever begins.
    TutorialManager::Instance().CallbackFishingStep(CommonDefine::eFishingStep::FeverOn);
    Wait(0.2f);
    EXPECT_TRUE(Seen(fishing->goMsg1_5));
    EXPECT_TRUE(fishing->goArrow1_5->ActiveInHierarchy());
    EXPECT_FALSE(fishing->goMsg1_4->ActiveInHierarchy());
    Shoot("Tutorial-Fever");
    Input::Instance().Release();
}

// Follows what each step opens: the casting controls are shut in step 3, lure selection is open in
// step 4 while boosters and the masters button are not, the masters button is there by step 7, and
// the free reward and the event list come with completion.
TEST_F(TutorialScreensTest, TheLaterStepsOpenTheLobbyGroupByGroup) {
    PanelMain& lobby = Main();
    const Ref<PanelTop> top = PanelRegistry::Instance().Get<PanelTop>();
    StartStep(3, Page::Fishing);
    EXPECT_FALSE(lobby.goMainTouchGroup->ActiveInHierarchy());
    // The lobby sets its casting controls up on every entry; the tutorial keeps them shut.
    lobby.OutNow();
    lobby.In();
    Wait(1);
    EXPECT_FALSE(lobby.goMainTouchGroup->ActiveInHierarchy());

    StartStep(4, Page::Fishing);
    EXPECT_TRUE(Seen(lobby.goLureSelectGroup));
    EXPECT_FALSE(lobby.goBoosterGroup->ActiveInHierarchy());
    EXPECT_FALSE(top->goMasterBtnGroup->ActiveInHierarchy());
    Shoot("Tutorial-Step4");

    StartStep(7, Page::Main);
    EXPECT_TRUE(top->goMasterBtnGroup->ActiveInHierarchy());
    EXPECT_FALSE(lobby.goFreeRewardGroup->ActiveInHierarchy());
    Shoot("Tutorial-Step7");

    TutorialManager::SetCompleteTutorialStep(8);
    TutorialManager::SetTutorialEventState(ETutorialEventState::COMPLETE);
    // The two setters above change the stored state; this call then brings the lobby's groups into
    // line with it.
    TutorialManager::ResetUIActive();
    Wait(1);
    EXPECT_TRUE(lobby.goFreeRewardGroup->ActiveInHierarchy());
    EXPECT_TRUE(lobby.goEventListGroup->ActiveInHierarchy());
    EXPECT_FALSE(lobby.goDragRightGroup2->ActiveInHierarchy());
}

// The quest of the lure step asks for a bluegill lure that the player owns and does not use: the lobby sends the
// player to the beginner quests, and the lure popup marks that lure alone.
TEST_F(TutorialScreensTest, TheLurePopupMarksTheQuestsLure) {
    constexpr int kLakeLure = 100, kBluegill = 101, kBluegillQuest = 9201;
    Net().CheatAddLure(kBluegill, 1);
    Wait(1);
    TurnTo(Page::Fishing);
    // Does the work of StartStep(4, ...) by hand, because the quest has to arrive before
    // SetInitStep(true) begins the step.
    TutorialManager::SetCompleteTutorialStep(3);
    TutorialManager::SetTutorialEventState(ETutorialEventState::RUNNING);
    QuestManager::Instance().OnNotifyBeginnerQuestInfo(
        {.TutorialQuestList = {std::make_shared<CPlayerQuest>(
             CPlayerQuest{.QuestID = kBluegillQuest, .State = EQuestState::IN_PROCESS})}});
    TutorialManager::Instance().SetInitStep(true);
    Wait(1);
    EXPECT_TRUE(Seen(Main().goDragLeftGroup)) << "to the beginner quests first";

    PanelPopupLure& popup = Open<PanelPopupLure>();
    EXPECT_FALSE(Main().goDragRTotalGroup->ActiveInHierarchy()) << "the popup covers the drag hints";
    // A failed ASSERT_GE leaves only this lambda, not the test, but it does keep a negative index
    // from reaching At.
    const auto tapCell = [&](int fish) {
        const int index = popup.FishCells().FindIndex([fish](const auto& cell) { return cell.FishID() == fish; });
        ASSERT_GE(index, 0);
        TapOn(*popup.FishCells().At(index)->BackBtn());
        Wait(1);
    };
    const Ref<SceneObject> tap = popup.Object().Find("TutorialTapGroup");
    tapCell(kBluegill);
    EXPECT_TRUE(tap->ActiveInHierarchy()) << "the quest's lure";
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("Tutorial-LurePopupTap");
    // The same tap group has to go off again, which shows that it follows the chosen cell and does
    // not just stay on once shown.
    tapCell(kLakeLure);
    EXPECT_FALSE(tap->ActiveInHierarchy()) << "the lure in use";

    popup.OutNow();
    Wait(1);
    EXPECT_TRUE(Main().goDragRTotalGroup->ActiveInHierarchy());
}

}  // namespace
