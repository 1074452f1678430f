/*
 * Plays through the battle's popups in the order a player meets them: opponent search, lure pick,
 * battle screen, result and chat. Server events are fed in by calling the battle manager's
 * handlers directly, while taps, holds and drags go through the input device. Wait, Step and
 * StepSeconds let frames and time pass between an action and its check. The checks then read
 * widgets, visibility, sounds and the number of messages sent. Panels are shared through a
 * registry, so a panel fetched before a second Start shows that battle's state as well.
 */
#include <gmock/gmock.h>

#include "core/PhaseManager.h"
#include "core/audio/AudioManager.h"
#include "core/localisation/Localization.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/widgets/Label.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "fishing/screens/battle/UIBattleBottom.h"
#include "fishing/screens/battle/UIBattleFishSlot.h"
#include "fishing/screens/battle/UIBattleMainFishInfo.h"
#include "fishing/screens/battle/UIBattleTop.h"
#include "fishing/screens/battle/UIPopupSendChat.h"
#include "fishing/screens/battle/UIRevChatSlot.h"
#include "fishing/screens/battle/UISelectLureSlot.h"
#include "fishing/screens/battle/UITakeFish.h"
#include "messages/FishingMessages.h"
#include "messages/TackleMessages.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "quests/screens/PanelPopupQuestProgress.h"
#include "tackle/BoosterPreview.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/licence/UIPopupSelectLicenseInfo.h"
#include "tests/fishing/battle/BattleFixture.h"
#include "tests/support/QuestCards.h"
#include "views/events/UIPopupSelectEventInfo.h"

namespace {

// An empty string stands for a missing object, a missing label and a blank label alike, so a wrong
// path fails the comparison with a real text instead of dereferencing null.
std::string TextOf(SceneObject& root, std::string_view path) {
    const Ref<SceneObject> found = root.Find(path);
    const Ref<Label> label = found ? found->GetComponent<Label>() : Ref<Label>();
    return label ? label->Text() : "";
}

// Asks for the state in the hierarchy, so an active object under a hidden parent counts as hidden.
// A path that finds nothing also gives false.
bool Shown(SceneObject& root, std::string_view path) {
    const Ref<SceneObject> found = root.Find(path);
    return found && found->ActiveInHierarchy();
}

// Collects the cards in the order of the component search, which the tests use as the index of the
// lure. Hidden cards are included: with two candidates the list still has three entries.
Refs<SceneObject> Slots(PanelSelectLure& pick) {
    Refs<SceneObject> slots;
    for (const auto& slot : pick.Object().GetComponentsInChildren<UISelectLureSlot>()) slots.push_back(slot->Object());
    return slots;
}

class MatchingTest : public BattleFixture {};

TEST_F(MatchingTest, TheSearchWaitsForTheOpponentAndDeclaresReadyOnlyAfterTheOutro) {
    const Ref<PanelVsMatching> matching = Get<PanelVsMatching>();
    matching->SetBattleSearchType(EBattleSearchType::NORMAL, 0);
    UIPopupPanelManager::PlayPopup(matching);
    Wait(0.5f);
    EXPECT_EQ(Count(C2GSProtocol::NotifySearchBattle), 1);
    EXPECT_TRUE(matching->IsMatching());
    const Ref<Widget> cancel = matching->Object().Find("BtnCancel")->GetComponent<Widget>();
    EXPECT_TRUE(cancel->IsVisible());
    Battle().OnNotifyReadyToStartEvent({.MapID = kMap, .OpponentProfileInfo = Profile(kRivalPID, true)});
    // The opponent is shown a frame later; the outro has to end before the client says it is ready.
    Wait(2.0f / 60);
    // The search state ends as soon as the opponent is shown, while the ready message still waits
    // for the outro. The two are checked apart so that one cannot stand in for the other.
    EXPECT_FALSE(matching->IsMatching());
    EXPECT_EQ(Count(C2GSProtocol::NotifyReadyOK), 0);
    Wait(3);
    EXPECT_EQ(Count(C2GSProtocol::NotifyReadyOK), 1);
    EXPECT_FALSE(cancel->IsVisible()) << "a search found has nothing left to cancel";
    // Two candidates: the lure pick takes over, and its unused slot is hidden.
    Battle().OnNotifyCandidateLureInfoEvent({.TimeInSec = 10, .LureIDs = {101, 102}});
    Wait(0.5f);
    EXPECT_FALSE(matching->ActiveSelf());
    const Ref<PanelSelectLure> pick = Get<PanelSelectLure>();
    ASSERT_TRUE(pick->ActiveSelf());
    // The size is asserted before the indexing below, which would otherwise read past the end.
    const Refs<SceneObject> slots = Slots(*pick);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->ActiveSelf());
    EXPECT_TRUE(slots[1]->ActiveSelf());
    EXPECT_FALSE(slots[2]->ActiveSelf());
    EXPECT_THAT(Faults(pick->Object()), testing::IsEmpty());
    // The two stand in the middle of the popup.
    const UIRect frame = pick->Object().Find("Frame")->GetComponent<Widget>()->ScreenRect();
    // Compares the gap from the frame's left edge to the first card with the gap from the second
    // card to the right edge. They may differ by one unit for rounding. If the hidden third card
    // still took up room, the right gap would be the wider one.
    const float left = slots[0]->GetComponent<Widget>()->ScreenRect().min.x - frame.min.x;
    const float right = frame.max.x - slots[1]->GetComponent<Widget>()->ScreenRect().max.x;
    EXPECT_NEAR(left, right, 1);
}

TEST_F(MatchingTest, ASearchErrorStopsTheSearchLoopAndBringsTheLobbyBack) {
    const Ref<PanelVsMatching> matching = Get<PanelVsMatching>();
    UIPopupPanelManager::PlayPopup(matching);
    Wait(0.5f);
    const auto loop = Resources().Load<AudioClip>("Sounds/BattleSearch");
    // Shows that the loop was running at all; without this the later check for silence would also
    // pass if the sound had never started.
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(loop, AudioType::Effect));
    Battle().OnNotifyResultSearchBattleInfo({.ErrorCode = EErrorCode::MATCH_TIMEOUT_SEACHING_BATTLE});
    Wait(0.5f);
    EXPECT_FALSE(AudioManager::Instance().IsPlaying(loop, AudioType::Effect));
    EXPECT_FALSE(matching->ActiveSelf());
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelMain")->ActiveSelf());
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupCommon")->ActiveSelf());
}

TEST_F(MatchingTest, ACancelIsSentForEachTapAndClosesOnceItsClipHasPlayed) {
    const Ref<PanelVsMatching> matching = Get<PanelVsMatching>();
    UIPopupPanelManager::PlayPopup(matching);
    Wait(1);
    TapOn(*matching->Object().Find("BtnCancel"));
    // The second tap shows that the button stays live after the first one. The popup stays up too,
    // because it is the server's cancel result below that closes it, not the tap.
    TapOn(*matching->Object().Find("BtnCancel"));
    EXPECT_EQ(Count(C2GSProtocol::NotifyCancelBattle), 2);
    EXPECT_TRUE(matching->ActiveSelf());
    Battle().OnNotifyResultSearchBattleInfo({.ErrorCode = EErrorCode::MATCH_CANCEL_SEACHING});
    Wait(2);
    EXPECT_FALSE(matching->ActiveSelf());
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelMain")->ActiveSelf());
    // A cancelled search also plays its way out, but must not end in a ready message as a found
    // opponent does.
    EXPECT_EQ(Count(C2GSProtocol::NotifyReadyOK), 0);
}

TEST_F(MatchingTest, ASearchTheServerStillRunsAfterANewLoginIsTakenOverAndReachesTheLurePick) {
    GS2CProtocol_NotifyPlayerInfo state{.PID = MyPID(), .Level = 3, .State = EPlayerState::MATCHING};
    // The player's state is set before Init runs, so that the battle manager starts out with a
    // search already under way. Opening the popup then sends no new search message, as the zero
    // count shows.
    AccountManager::Instance().SetPlayerInfo(state);
    Battle().Init();
    const Ref<PanelVsMatching> matching = Get<PanelVsMatching>();
    UIPopupPanelManager::PlayPopup(matching);
    Wait(0.5f);
    EXPECT_EQ(Count(C2GSProtocol::NotifySearchBattle), 0);
    // A result with a room and no error set makes the client ask to join that room. From there the
    // flow is the same as after a fresh search: opponent, outro, ready message, candidates.
    Battle().OnNotifyResultSearchBattleInfo({.RoomID = 7});
    Wait(0.2f);
    EXPECT_EQ(Count(C2GSProtocol::JoinBattleRoomReq), 1);
    Found();
    Wait(3);
    EXPECT_EQ(Count(C2GSProtocol::NotifyReadyOK), 1);
    Battle().OnNotifyCandidateLureInfoEvent({.TimeInSec = 10, .LureIDs = {101, 102, 103}});
    Wait(0.5f);
    EXPECT_TRUE(Get<PanelSelectLure>()->ActiveSelf());
}

class LurePickTest : public BattleFixture {
protected:
    // The lures and the seconds are set before the popup is played. Half a second has passed when
    // the panel is returned, so a test that counts on the remaining time has to allow for it.
    Ref<PanelSelectLure> Open(int seconds, std::vector<int32_t> lures = {101, 102, 103}) {
        Found();
        const Ref<PanelSelectLure> pick = Get<PanelSelectLure>();
        pick->SetLureList(seconds, lures);
        UIPopupPanelManager::PlayPopup(pick);
        Wait(0.5f);
        return pick;
    }
    static bool Highlighted(PanelSelectLure& pick, size_t slot) {
        return Slots(pick)[slot]->GetComponent<UISelectLureSlot>()->IsSelected();
    }
};

TEST_F(LurePickTest, ThreeCardsFitTheirPopupSideBySide) {
    const Ref<PanelSelectLure> pick = Open(8);
    // Clear of the frame's rounded edges by a step of the spacing at least.
    const float margin = 8 * Screen::Instance().Scale();
    const UIRect frame = pick->Object().Find("Frame")->GetComponent<Widget>()->ScreenRect();
    // Holds the leftmost place where the next card may begin: first the frame's edge plus the
    // margin, then the right edge of the card before. Cards may touch but not overlap, and the
    // margin is asked for at the frame's two sides alone.
    float right = frame.min.x + margin;
    for (const Ref<SceneObject>& slot : Slots(*pick)) {
        const UIRect card = slot->GetComponent<Widget>()->ScreenRect();
        EXPECT_GE(card.min.x, right);
        EXPECT_LE(card.max.x, frame.max.x - margin);
        right = card.max.x;
    }
}

TEST_F(LurePickTest, ALureThatTheBattleLendsCountsNoCardsOfItsFirstLevel) {
    // The case rests on the player not owning lure 106. For an owned lure the count would come
    // from the player's own cards.
    ASSERT_FALSE(EquipManager::Instance().GetLureInfo(106));
    const Ref<PanelSelectLure> pick = Open(8, {106});
    EXPECT_EQ(Slots(*pick)[0]->Find("lbCardCount")->GetComponent<Label>()->Text(), "0/2");
}

TEST_F(LurePickTest, ChoosingMovesTheHighlightAndTheCountdownSendsTheChoiceAtZero) {
    const Ref<PanelSelectLure> pick = Open(8);
    EXPECT_FALSE(pick->IsTimeWarning());
    TapOn(*Slots(*pick)[2]);
    // The second tap has to take the highlight away from the third card, since one lure at most is
    // chosen.
    TapOn(*Slots(*pick)[0]);
    EXPECT_TRUE(Highlighted(*pick, 0));
    EXPECT_FALSE(Highlighted(*pick, 2));
    EXPECT_EQ(pick->SelectedLure(), 101);
    TapOn(*pick->Object().Find("BtnSelectLure"));
    EXPECT_THAT(picks, testing::ElementsAre(101));
    // With the half second spent in Open, about 4.5 of the 8 seconds are gone and about 3.5
    // remain, which is within the five that warn. The next five seconds then run past zero.
    Wait(4);
    EXPECT_TRUE(pick->IsTimeWarning());
    Wait(5);
    // The confirmed choice goes again when the time is up.
    EXPECT_EQ(pick->RemainTime(), 0);
    EXPECT_THAT(picks, testing::ElementsAre(101, 101));
}

TEST_F(LurePickTest, WithoutAChoiceTheConfirmWarnsAndTheEndSendsNothing) {
    const Ref<PanelSelectLure> pick = Open(3);
    // Five seconds or fewer warn from the start.
    EXPECT_TRUE(pick->IsTimeWarning());
    // Nothing is chosen, so the confirm brings up the common notice and no pick is recorded. The
    // wait that follows outlasts the three seconds, which shows that the end of the countdown does
    // not choose a lure by itself.
    TapOn(*pick->Object().Find("BtnSelectLure"));
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupCommon")->ActiveSelf());
    Wait(4);
    EXPECT_THAT(picks, testing::IsEmpty());
}

TEST_F(LurePickTest, ABadgeHeldHalfASecondShowsItsTooltipUntilLetGo) {
    const Ref<PanelSelectLure> pick = Open(20);
    const Ref<SceneObject> badge = Slots(*pick)[1]->Find("m_UILicenseSlot");
    ASSERT_TRUE(badge);
    Input::Instance().Press(badge->GetComponent<Widget>()->ScreenRect().Center());
    // The two steps lie on either side of the half second: 0.4 s is too short a hold, and 0.4 +
    // 0.15 = 0.55 s is long enough.
    StepSeconds(0.4f);
    EXPECT_FALSE(pick->LicenseInfo()->ActiveInHierarchy());
    StepSeconds(0.15f);
    EXPECT_TRUE(pick->LicenseInfo()->ActiveInHierarchy());
    // The index counts from zero, so the second card's badge gives 1.
    EXPECT_EQ(pick->LicenseInfo()->SlotIndex(), 1);
    EXPECT_THAT(Faults(pick->LicenseInfo()->Object()), testing::IsEmpty());
    Input::Instance().Release();
    Step(2);
    EXPECT_FALSE(pick->LicenseInfo()->ActiveInHierarchy());
}

TEST_F(LurePickTest, AQuestBadgeHeldListsTheQuestsUnderWayThatNameItsFish) {
    // A quest under way names the third lure's fish; a finished one that names it is left out.
    const auto quest = [](int id, EQuestState state) {
        return std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = id, .State = state});
    };
    // The two entries share the quest's ID and differ in state alone, so a single line in the
    // bubble shows that the state is what filters them. They are loaded before the pick opens, so
    // that its cards can show the mark.
    QuestManager::Instance().OnQuestEventInfoAck(
        {.SeasonQuestList = {quest(2001, EQuestState::IN_PROCESS), quest(2001, EQuestState::COMPLETE)}});
    const Ref<PanelSelectLure> pick = Open(20);
    // The quest badge is the first of the card's event marks.
    const Ref<SceneObject> badge = Slots(*pick)[2]->Find("goEventSlot");
    ASSERT_TRUE(badge && badge->ActiveInHierarchy());
    const Ref<UIPopupSelectEventInfo> bubble = pick->EventInfo();
    Input::Instance().Press(badge->GetComponent<Widget>()->ScreenRect().Center());
    StepSeconds(0.4f);
    EXPECT_FALSE(bubble->ActiveInHierarchy());
    StepSeconds(0.15f);
    ASSERT_TRUE(bubble->ActiveInHierarchy());
    EXPECT_EQ(bubble->FishID(), 103);
    // Stops the test here if there is no line, as the next statement reads the first one.
    ASSERT_EQ(bubble->Lines().size(), 1u);
    const std::string line = bubble->Lines()[0]->GetComponentInChildren<Label>()->Text();
    EXPECT_EQ(line, UIPopupSelectEventInfo::QuestDescription(2001));
    // The comparison above would still hold if the description left out the fish, so its localised
    // name is looked for separately.
    EXPECT_THAT(line, testing::HasSubstr(Localize(DataManager::Instance().GetFishInfo(103)->Name)));
    EXPECT_THAT(Faults(bubble->Object()), testing::IsEmpty());
    // The bubble sits on the screen, above the badge that it belongs to (y grows upwards).
    const UIRect shown = bubble->GetComponent<Widget>()->ScreenRect();
    EXPECT_GE(shown.min.x, 0);
    EXPECT_LE(shown.max.x, static_cast<float>(Screen::Instance().Width()));
    EXPECT_GT(shown.min.y, badge->GetComponent<Widget>()->ScreenRect().max.y);
    Input::Instance().Release();
    Step(2);
    EXPECT_FALSE(bubble->ActiveInHierarchy());
    // Tapped, the badge chooses its lure as the rest of the slot does.
    TapOn(*badge);
    // A tap is shorter than the hold that opens the bubble, so the same badge serves both
    // gestures.
    EXPECT_EQ(pick->SelectedLure(), 103);
}

TEST_F(LurePickTest, AStallCostsOneTick) {
    const Ref<PanelSelectLure> pick = Open(20);
    const int before = pick->RemainTime();
    // A frame that took four seconds.
    Time().Advance(4);
    Step();
    EXPECT_EQ(pick->RemainTime(), before - 1);
    Step();
    EXPECT_EQ(pick->RemainTime(), before - 1);
}

class BattleMainTest : public BattleFixture {
protected:
    /// Pulls the battle's cast handle all the way down, in a few frames, and lets go unless `hold`.
    void Pull(bool hold = false) {
        SceneObject& screen = Get<PanelBattleMain>()->Object();
        const auto centre = [&](std::string_view path) {
            return screen.Find(path)->GetComponent<Widget>()->ScreenRect().Center();
        };
        const Vec2 from = centre("m_MainTouchBtn");
        // Aims a fifth beyond the centre of the back piece, so that the handle surely reaches its
        // end: for a distance of 100 the pointer travels 120.
        const Vec2 to = from + (centre("m_MainTouchBack") - from) * 1.2f;
        Input::Instance().Press(from);
        Wait(0.1f);
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            // The pointer moves in equal parts, from one eighth of the way up to exactly `to`,
            // over about 0.4 seconds in all.
            Input::Instance().Move(from + (to - from) * (static_cast<float>(step) / kSteps));
            Wait(0.05f);
        }
        if (hold) return;
        Input::Instance().Release();
        Wait(0.1f);
    }
};

TEST_F(BattleMainTest, TheCarouselTakesTheFirstTwoLuresAndOneLureHasNoArrows) {
    Start({101, 102, 103});
    const Ref<PanelBattleMain> screen = Get<PanelBattleMain>();
    ASSERT_TRUE(screen->ActiveSelf());
    EXPECT_EQ(screen->ActiveLureCount(), 2);
    EXPECT_THAT(Faults(screen->Object()), testing::IsEmpty());
    // A second battle on the same panel, so the carousel also has to drop the lure it had before
    // and hide its arrows.
    Start({101});
    EXPECT_EQ(screen->ActiveLureCount(), 1);
    EXPECT_FALSE(Shown(screen->Object(), "goArrowGroup"));
}

TEST_F(BattleMainTest, TheScoreBoardComparesEachFishAndTheRivalsCatchIsPresented) {
    Start();
    const Ref<PanelBattleMain> screen = Get<PanelBattleMain>();
    // Fish 101 belongs to the first lure, hence row 0 below. The player has no catch yet, so 250
    // against nothing wins the row.
    RivalCatch(101, 250);
    Wait(0.5f);
    const Ref<UIBattleFishSlot> rival = screen->Top()->Column(false);
    EXPECT_EQ(rival->Rows()[0].lbPoint->Text(), "250");
    EXPECT_TRUE(rival->Rows()[0].goWinFlag->ActiveSelf());
    EXPECT_TRUE(screen->Top()->TakeFish()->IsShowing());
    // A fish that is not a battle fish is shown, but scores nothing.
    RivalCatch(105, 900);
    Wait(0.5f);
    // The total stays at 250 and does not become 1150, although the second catch was presented as
    // well.
    EXPECT_EQ(Battle().GetTotalFishPoint(false), 250);
    // The player's own landing of the same size levels the fish: both rows white, no flags.
    Battle().SetSingleResult(101, 250);
    screen->Top()->UpdateSingleResultMyScore();
    EXPECT_FALSE(rival->Rows()[0].goWinFlag->ActiveSelf());
    EXPECT_FALSE(screen->Top()->Column(true)->Rows()[0].goWinFlag->ActiveSelf());
    // The presentation leaves after its hold.
    Wait(CommonDefine::Values().BattleRivalResultTime + 2.0f);
    EXPECT_FALSE(screen->Top()->TakeFish()->IsShowing());
}

TEST_F(BattleMainTest, ThePlayersLandedFishCountsOnTheBoardWhenTheCatchIsOver) {
    Start();
    GameController::Instance().BattleFishLanded(102, 180);
    // The landing is reported first, and the board takes it when the drag state returns to None.
    // Passing through Ready makes that return a change of state. Fish 102 is the second lure's,
    // hence row 1.
    InputManager::Instance().SetDragState(CommonDefine::DragStates::Ready);
    InputManager::Instance().SetDragState(CommonDefine::DragStates::None);
    const Ref<UIBattleFishSlot> mine = Get<PanelBattleMain>()->Top()->Column(true);
    EXPECT_EQ(mine->Rows()[1].lbPoint->Text(), "180");
    EXPECT_EQ(Battle().GetTotalFishPoint(true), 180);
}

TEST_F(BattleMainTest, AResultWhileIdleOpensAtOnceAndARefusedOneLeavesOnlyItsNotice) {
    Start();
    // No fish is on the line, so the result is handled at once. An error code leads to the common
    // notice, and the result panel stays closed.
    Battle().OnNotifyResultBattleInfoEvent({.ErrorCode = EErrorCode::MATCH_NOT_EXISTS_ROOM});
    Wait(0.5f);
    const Ref<PanelBattleResult> result = Get<PanelBattleResult>();
    EXPECT_FALSE(result->ActiveSelf());
    // The controller's finish after a refused result does not bring up a result that was never filled.
    Get<PanelBattleMain>()->FinishFishing();
    Wait(0.5f);
    EXPECT_FALSE(result->ActiveSelf());
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupCommon")->ActiveSelf());

    Start();
    // The totals are 500 against 300, which agrees with the win that is passed in.
    Battle().OnNotifyResultBattleInfoEvent(Result(EResultBattle::WIN, {300, 200}, {100, 200}));
    Wait(0.5f);
    EXPECT_TRUE(result->ActiveSelf());
    // A lower bound: further leave messages do not fail the test.
    EXPECT_GE(Count(C2GSProtocol::NotifyLeaveBattleRoom), 1);
}

TEST_F(BattleMainTest, TheCountdownWarnsInItsLastHalfMinuteAndThenTimesOut) {
    Start({101, 102}, {101, 102}, 40);
    const Ref<UIBattleBottom> bottom = Get<PanelBattleMain>()->Bottom();
    EXPECT_FALSE(bottom->IsTimeWarning());
    // 40 - 11 leaves 29 seconds, just inside the last thirty. The next wait brings the total to 41
    // seconds, past the end.
    Wait(11);
    EXPECT_TRUE(bottom->IsTimeWarning());
    Wait(30);
    EXPECT_TRUE(bottom->IsTimeOver());
    EXPECT_TRUE(Shown(bottom->Object(), "goTimeOverGroup"));
    // Idle: the message for a fish still on the line stays hidden.
    EXPECT_FALSE(Shown(Get<PanelBattleMain>()->Object(), "goEndGameAfterMsg"));
}

TEST_F(BattleMainTest, TheTimeUpMessageStaysWithTheFishOnTheLineAndLeavesWhenItIsLanded) {
    Start({101, 102}, {101, 102}, 5);
    const Ref<PanelBattleMain> screen = Get<PanelBattleMain>();
    // Ready stands for a line that is out, and it has to be set before the five seconds run down.
    // The battle then ends with the fishing still going on, which is when the message is shown.
    InputManager::Instance().SetDragState(CommonDefine::DragStates::Ready);
    Wait(6);
    EXPECT_TRUE(Shown(screen->Object(), "goEndGameAfterMsg"));
    InputManager::Instance().SetDragState(CommonDefine::DragStates::None);
    // Checked without a wait: the message has to leave with the change of state itself, not some
    // frames later.
    EXPECT_FALSE(Shown(screen->Object(), "goEndGameAfterMsg")) << "over the landed fish's card";
}

TEST_F(BattleMainTest, APreviewCastThatIsNeverAnsweredLeavesTheCastButtonFree) {
    // Takes the place of the sandbox's handler for the start request and sends nothing back. It
    // has to be in place before the cast, or the preview would get its fish.
    servers.server.On<C2GSProtocol_StartGameReq>([](sandbox::Session&, const auto&) {});
    constexpr int kPreview = static_cast<int>(EBoosterID::PREVIEW);
    EquipManager::Instance().SetMyBooster({std::make_shared<CPlayerBoosterInfo>(
        CPlayerBoosterInfo{static_cast<uint8_t>(kPreview), EBoosterState::UNLOCKED, 1})});
    // The preview booster is added to the player's boosters first and then switched on, so that
    // the cast below asks for a preview.
    EquipManager::Instance().OnOffMyBooster(kPreview, true);
    Start();
    Pull();
    ASSERT_EQ(Count(C2GSProtocol::StartGameReq), 1);
    // While the preview is pending, input is blocked. The test is about this block being lifted
    // again although no answer comes.
    EXPECT_TRUE(UIPopupPanelManager::IsActiveInputDefence()) << "the preview waits for its fish";
    // The end request marks the failed hook. Once it is sent, both the input block and the pending
    // preview have to be gone, or the player could not cast again.
    ASSERT_TRUE(WaitFor([&] { return Count(C2GSProtocol::EndGameReq) == 1; }, 15)) << "the hook failure";
    Wait(0.5f);
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence());
    EXPECT_FALSE(BoosterPreview::Instance().IsPending());
    // Held so that the drag state can be read while the cast is being pulled; the pointer is let
    // go at the end of the test.
    Pull(true);
    EXPECT_EQ(InputManager::Instance().DragState(), CommonDefine::DragStates::Ready) << "the next cast starts";
    Input::Instance().Release();
}

TEST_F(BattleMainTest, TheTutorialsFirstBattleShowsItsMessageAndDragHandAndTheNextDoesNot) {
    TutorialManager::SetCompleteTutorialStep(6);
    TutorialManager::SetTutorialEventState(ETutorialEventState::RUNNING);
    // The completed step and the running state together make this the first battle. Asserting it
    // here keeps a wrong setup from looking like a fault of the screen.
    ASSERT_TRUE(TutorialManager::GetTutorialFirstBattle());
    Start();
    const Ref<PanelBattleMain> screen = Get<PanelBattleMain>();
    EXPECT_TRUE(Shown(screen->Object(), "goTutorialMsg"));
    EXPECT_TRUE(Shown(screen->Object(), "goTutorialDragHand"));
    // The message makes way for the cast, the bite and the fight, and comes back once the catch is over.
    InputManager::Instance().SetDragState(CommonDefine::DragStates::Ready);
    EXPECT_FALSE(Shown(screen->Object(), "goTutorialMsg"));
    InputManager::Instance().SetDragState(CommonDefine::DragStates::Fight);
    EXPECT_FALSE(Shown(screen->Object(), "goTutorialMsg"));
    // None alone is not taken as the end here: FinishFishing follows, as after a real catch, and
    // then the message has to be back.
    InputManager::Instance().SetDragState(CommonDefine::DragStates::None);
    screen->FinishFishing();
    EXPECT_TRUE(Shown(screen->Object(), "goTutorialMsg"));
    // Leaving for the main menu is what ends the first battle, so the flag is checked after the
    // phase change and before the next Start.
    PhaseManager::Instance().ChangePhase(CommonDefine::Phase::MainMenu);
    Wait(1);
    EXPECT_FALSE(TutorialManager::GetTutorialFirstBattle()) << "the first battle is over";
    Start();
    ASSERT_TRUE(screen->ActiveSelf());
    EXPECT_FALSE(Shown(screen->Object(), "goTutorialMsg"));
    EXPECT_FALSE(Shown(screen->Object(), "goTutorialDragHand")) << "the hand is shown once";
}

TEST_F(BattleMainTest, TheDragHandSwipesOnTheCardClearOfItsBadges) {
    TutorialManager::SetCompleteTutorialStep(6);
    TutorialManager::SetTutorialEventState(ETutorialEventState::RUNNING);
    Start();
    const Ref<PanelBattleMain> screen = Get<PanelBattleMain>();
    const Ref<SceneObject> hand = screen->Object().Find("goTutorialDragHand");
    ASSERT_TRUE(hand && hand->ActiveInHierarchy());
    // The first card of the carousel is the one the hand is expected to swipe on.
    SceneObject& card = screen->Object().GetComponentsInChildren<UIBattleMainFishInfo>()[0]->Object();
    const UIRect face = card.GetComponent<Widget>()->ScreenRect();
    Refs<Widget> badges;
    for (const char* badge : {"m_UIEquipSlot", "m_UILicenseSlot", "BtnUpgrade", "m_QuestGrid"}) {
        // Badges that are missing or hidden are passed over, since nothing on screen could be
        // covered there.
        if (const Ref<SceneObject> found = card.Find(badge); found && found->ActiveInHierarchy())
            badges.push_back(found->GetComponent<Widget>());
    }
    // With no badge in the list the inner loop would compare nothing and the test would pass
    // without meaning.
    ASSERT_FALSE(badges.empty());
    // Across a whole swipe, there and back.
    for (float waited = 0; waited < 2.2f; waited += 0.1f) {
        const UIRect shown = hand->GetComponent<Widget>()->ScreenRect();
        // The intersection equals the hand's own rectangle exactly when the hand lies wholly on
        // the card.
        EXPECT_EQ(shown.Intersection(face), shown) << "on the card at " << waited << " s";
        for (const auto& badge : badges)
            EXPECT_TRUE(shown.Intersection(badge->ScreenRect()).IsEmpty())
                << badge->Object().Name() << " at " << waited;
        Wait(0.1f);
    }
}

class BattleResultTest : public BattleFixture {
protected:
    // The labels of one side share an object name, so they are picked by it. They come in the
    // order of the component search: two fish, then the total.
    std::vector<std::string> Column(const std::string& labels) {
        std::vector<std::string> texts;
        for (const auto& label : Get<PanelBattleResult>()->Object().GetComponentsInChildren<Label>()) {
            if (label->Object().Name() == labels) texts.push_back(label->Text());
        }
        return texts;
    }
};

TEST_F(BattleResultTest, TheScoresTakeWhatTheListsHold) {
    const Ref<PanelBattleResult> result = Get<PanelBattleResult>();
    struct Case {
        std::vector<int> mine, theirs;
        std::vector<std::string> player1, player2;
    };
    // The cases depend on their order, because they fill the same panel and a label without an
    // entry keeps its text. In the second case {300} leaves the other label at "100" from the case
    // before, while the sum is 300. In the third the rival's labels still read "200" and "100"
    // over a total of "0". The list 200, 100, 50 shows two fish and sums to 350.
    const std::vector<Case> cases = {
        {{300, 100}, {200, 100}, {"300", "100", "400"}, {"200", "100", "300"}},
        // Unequal lists, and a list longer than the labels: two fish shown, all of them summed.
        {{300}, {200, 100, 50}, {"300", "100", "300"}, {"200", "100", "350"}},
        // A side that is missing is an empty list.
        {{120, 80}, {}, {"120", "80", "200"}, {"200", "100", "0"}},
    };
    for (const Case& each : cases) {
        auto info = Result(EResultBattle::WIN, each.mine, each.theirs);
        // Removes the side from the dictionary altogether, which is a different input from a side
        // that is present with an empty list.
        if (each.theirs.empty()) info.BattleResultInfo->DictBattlePoint.erase(kRivalPID);
        result->SetInfo(info, true);
        EXPECT_EQ(Column("lbScorePlayer1"), each.player1);
        EXPECT_EQ(Column("lbScorePlayer2"), each.player2);
    }
}

TEST_F(BattleResultTest, ADrawShowsItsBannerAndTheRewardsTheirItems) {
    const Ref<PanelBattleResult> result = Get<PanelBattleResult>();
    auto info = Result(EResultBattle::DRAW, {200}, {200});
    // A loss of trophies is shown too, sign included. The coin reward is not set, so its group has
    // to stay hidden.
    info.BattleResultInfo->OffsetTrophy = -12;
    info.BattleResultInfo->RewardFlagCnt = 3;
    result->SetInfo(info, true);
    UIPopupPanelManager::PlayPopup(result);
    Wait(0.5f);
    SceneObject& root = result->Object();
    EXPECT_TRUE(Shown(root, "goDraw"));
    EXPECT_TRUE(Shown(root, "goRewardTrophy"));
    EXPECT_TRUE(Shown(root, "goRewardFlag"));
    EXPECT_FALSE(Shown(root, "goRewardCoin"));
    EXPECT_EQ(TextOf(root, "lbTrophy"), "-12");
    // The lobby is hidden while the result is up, and has to come back when OK is tapped.
    EXPECT_FALSE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelMain")->ActiveSelf());
    TapOn(*root.Find("BtnOk"));
    // Over the lobby OK only closes it.
    EXPECT_FALSE(result->ActiveSelf());
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelMain")->ActiveSelf());
    EXPECT_EQ(PhaseManager::Instance().CurrentPhase(), CommonDefine::Phase::MainMenu);
}

TEST_F(BattleResultTest, AQuestCardComesOverTheResultClearOfItsTitleAndFigures) {
    const Ref<PanelBattleResult> result = Get<PanelBattleResult>();
    const Ref<PanelPopupQuestProgress> progress = Get<PanelPopupQuestProgress>();
    for (const char* language : {"English", "Korean"}) {
        // Set before the popups are filled, so that the layout is measured with the texts of this
        // language.
        Localization::Instance().SetCurrentLanguage(language);
        auto info = Result(EResultBattle::WIN, {320, 180}, {300, 210});
        info.BattleResultInfo->OffsetTrophy = 24;
        info.BattleResultInfo->RewardWinningCoin = 150;
        result->SetInfo(info, false);
        UIPopupPanelManager::PlayPopup(result);
        // Played after the result, so that the quest card comes on top of it.
        UIPopupPanelManager::PlayPopup(progress);
        progress->SetQuestListinfo({DailyCountCard()});
        Wait(0.5f);
        // The card's rectangle says something about the layout only while the card is being shown.
        ASSERT_TRUE(progress->IsRunning());
        const UIRect card = progress->Object().Find("Card")->GetComponent<Widget>()->ScreenRect();
        for (const char* part : {"Header", "Frame"}) {
            const UIRect under = result->Object().Find(part)->GetComponent<Widget>()->ScreenRect();
            EXPECT_TRUE(card.Intersection(under).IsEmpty()) << part << " in " << language;
        }
        // Both popups are closed before the next language, so that the second pass opens and fills
        // them anew.
        progress->OutNow();
        result->OutNow();
    }
    // The language is shared by the whole program and would otherwise stay Korean for the tests
    // that follow.
    Localization::Instance().SetCurrentLanguage("English");
}

class ChatTest : public BattleFixture {};

TEST_F(ChatTest, TheLimitTintsTheButtonAndABubbleStaysThreeSecondsAfterItsLatestMessage) {
    Start();
    const Ref<PanelBattleMain> screen = Get<PanelBattleMain>();
    const Ref<UIPopupSendChat> chat = screen->Bottom()->SendChat();
    // Read from the game's configuration, so the test follows the limit when the data changes.
    const int limit = DataManager::Instance().GetCommonConfig<int>("BattleChatLimit");
    for (int sent = 0; sent < limit; ++sent) {
        chat->Show();
        ASSERT_TRUE(chat->ActiveSelf());
        // Walks through the phrases 101 to 112 and starts over: the thirteenth message has `sent`
        // = 12 and uses 101 again.
        chat->SelectSlot(static_cast<uint8_t>(101 + sent % 12));
    }
    // One try beyond the limit: the popup does not open, and the count below stays at exactly the
    // limit.
    chat->Show();
    EXPECT_FALSE(chat->ActiveSelf());
    Wait(0.5f);
    EXPECT_EQ(Count(C2GSProtocol::NotifySendChat), limit);
    // The own bubble shows at once; a rival's emoticon and then a phrase two seconds apart keep theirs up.
    SceneObject& top = screen->Top()->Object();
    EXPECT_TRUE(top.Find("goChatText")->ActiveInHierarchy());
    screen->OnCallbackNotifySendChatEvent(kRivalPID, 7);
    Wait(2);
    // By now the emoticon has been up for two seconds. The phrase takes over the same bubble and
    // starts its three seconds afresh; ID 105 shows the text of Battle_Chat_05.
    screen->OnCallbackNotifySendChatEvent(kRivalPID, 105);
    Wait(2);
    const auto bubbles = top.GetComponentsInChildren<UIRevChatSlot>();
    ASSERT_EQ(bubbles.size(), 2u);
    // Four seconds after the emoticon but two after the phrase, the rival's bubble is still up.
    // Had the time run from the first message, it would be gone.
    EXPECT_TRUE(bubbles[1]->Object().Find("goChatText")->ActiveSelf());
    EXPECT_EQ(TextOf(bubbles[1]->Object(), "lbChatText"), Localize("Battle_Chat_05"));
    // 2 + 1.5 = 3.5 seconds after the phrase, which is past the three.
    Wait(1.5f);
    EXPECT_FALSE(bubbles[1]->Object().Find("goChatText")->ActiveSelf());
    // The number is padded to two digits, so 7 becomes "07" while 12 stays as it is.
    EXPECT_EQ(UIRevChatSlot::EmoticonSprite(7), "ChattingEmoticon07");
    EXPECT_EQ(UIRevChatSlot::EmoticonSprite(12), "ChattingEmoticon12");
}

}  // namespace
