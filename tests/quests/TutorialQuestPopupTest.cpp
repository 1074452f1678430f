/*
 * Drives the beginner-quest popup through the running game: tables are extended, server
 * notifications are fed straight to QuestManager, TutorialManager opens the popup, and the tests
 * read back what the widgets show. Play sets the player state and has to come before Open, which
 * shows it. The managers, tables and panels are singletons or registry entries, so a test that
 * loops over cases must itself close popups and reset fields between rounds. Time passes only
 * through Wait, and several tests rely on how the waits compare with the one-second touch delay
 * set by the fixture.
 */
#include <gmock/gmock.h>

#include "core/CommonDefine.h"
#include "core/effects/FollowTarget.h"
#include "core/platform/AppUtility.h"
#include "engine/device/Input.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/screens/list/UIEventList.h"
#include "events/screens/list/UIEventSlot.h"
#include "events/screens/masters/PanelPopupMasters.h"
#include "lobby/PanelMain.h"
#include "messages/QuestMessages.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "quests/screens/UIQuestContentsPage.h"
#include "quests/screens/tutorial/PanelPopupTutorialFeedback.h"
#include "quests/screens/tutorial/PanelTutorialQuest.h"
#include "quests/screens/tutorial/UITutorialMileStones.h"
#include "quests/screens/tutorial/UITutorialQuestRows.h"
#include "quests/screens/tutorial/UITutorialQuestSteps.h"
#include "refdata/tables/CReferenceManager.h"
#include "shop/screens/PanelPopupPackResult.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/boosters/UIBoosterSlot.h"
#include "views/boosters/UIMainBooster.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The beginner quests of the fixture, a group a beginner-quest step.
constexpr int kCatchQuest = 99011;
constexpr int kLureQuest = 99021;
constexpr int kSecondLureQuest = 99022;
constexpr int kMastersQuest = 99031;
/// Played in the masters, where its shortcut leads.
constexpr int kMastersQuestType = 91;
constexpr int kBoosterQuest = 99061;
// The condition value of kLureQuest. The shortcut tests expect to find the same number again in
// SelectQuestLure and QuestFishID.
constexpr int kLureFish = 103;
constexpr int kBooster = 2;
/// Eight rows, in shuffled order.
constexpr int kBigPackage = 99900;

// One milestone as a test states it: the points it takes and whether its reward has been received.
// Its position in the vector gives the order id, see MileStones.
struct Goal {
    int points;
    bool received;
};

/// The game in the lobby with the beginner quests of six steps, whose player state each test pushes as the server
/// would.
struct TutorialQuestPopupTest : ScreenFixture {
    // The tables are extended before the first Wait, so the game's first frames here already run
    // with the test quests. The touch delay is fixed at one second because the hand test measures
    // its waits against that value.
    explicit TutorialQuestPopupTest(std::string_view scenarios = "veteran") : ScreenFixture(scenarios) {
        AddTables();
        CommonDefine::Values().TutorialTouchDelay = 1;
        Wait(2);
        // Puts away whatever popups the lobby brings up on entry, since they would cover the popup
        // under test. The limit of five keeps a popup that keeps coming back from hanging the run.
        for (int i = 0; i < 5 && UIPopupPanelManager::CurrentMainPopupPanel(); ++i) {
            UIPopupPanelManager::CurrentMainPopupPanel()->OutNow();
            Wait(0.5f);
        }
    }

    // Builds the beginner quests on top of the rows already loaded. It is a void function of its
    // own because a fatal ASSERT returns from the function it stands in, which a constructor does
    // not allow. A failing ASSERT here ends only AddTables; the constructor carries on after it.
    static void AddTables() {
        CReferenceManager& tables = CReferenceManager::Instance();
        std::vector<CRefQuest> quests;
        // The loaded rows are copied into the list first, so that what is registered holds both
        // the game's quests and the test's. The quest types and packages below are handled the
        // same way.
        for (const auto& [id, row] : tables.GetRefQuests()) quests.push_back(*row);
        const auto add = [&](int id, int type, int target, int condition) {
            quests.push_back({.QuestID = id,
                              .QuestType = type,
                              .GoalType = 1,
                              .TargetValue = target,
                              .ConditionValue1 = condition,
                              .QuestPoint = 50});
        };
        add(kCatchQuest, 63, 2, 0);
        add(kLureQuest, 66, 1, kLureFish);
        add(kSecondLureQuest, 63, 3, 0);
        add(kMastersQuest, kMastersQuestType, 3, 0);
        add(kBoosterQuest, 72, 1, kBooster);
        ASSERT_TRUE(tables.RegistRefQuest(quests));
        std::vector<CRefQuestType> types;
        for (const auto& [id, row] : tables.GetRefQuestTypes()) types.push_back(*row);
        // A copy of type 63 that differs in its number and its destination, so a quest of this
        // type behaves like a 63 except that its shortcut leads to the masters. Row 63 has to
        // exist in the loaded tables, as the result is dereferenced unchecked.
        CRefQuestType masters = *tables.FindRefQuestType(63);
        masters.QuestType = kMastersQuestType;
        masters.DisplaceType = static_cast<uint8_t>(UIQuestScrollViewSlot::eMoveToQuest::Master);
        types.push_back(masters);
        ASSERT_TRUE(tables.RegistRefQuestType(types));
        // Each row is group, order in the group, quest. The second group has two quests, which
        // lets a test check row order; the fourth and fifth have none, so no test can expect rows
        // from the tables there.
        ASSERT_TRUE(tables.RegistRefTutorialQuestGroup({{9999991, 1, kCatchQuest},
                                                        {9999992, 1, kLureQuest},
                                                        {9999992, 2, kSecondLureQuest},
                                                        {9999993, 1, kMastersQuest},
                                                        {9999996, 1, kBoosterQuest}}));
        std::vector<CRefPackage> packages;
        for (const auto& [id, rows] : tables.GetRefPackages()) {
            for (const CRefPackage* row : rows) packages.push_back(*row);
        }
        // The item key equals the order id, so the keys a cell shows reveal directly which row it
        // took. With the shuffled input, 1 to 6 can come out only if the rows are sorted by order
        // id, not taken as registered.
        for (const int order : {8, 3, 1, 7, 5, 2, 6, 4})
            packages.push_back(
                {.ID = kBigPackage, .ItemType = 1, .ItemKey = order, .ItemAmount = 100, .OrderID = order});
        ASSERT_TRUE(tables.RegistRefPackage(packages));
    }

    // A quest record as the server would send it. `value` is the progress so far: 2 completes
    // kCatchQuest, whose target is 2.
    static std::shared_ptr<CPlayerQuest> Quest(int id, EQuestState state, int value = 0) {
        return std::make_shared<CPlayerQuest>(CPlayerQuest{id, EEventType::BEGINNER_QUEST, EQuestCategory::TUTORIAL,
                                                           EQuestGoalType::NORMAL, value, state});
    }
    /// The four milestones of the beginner quests, the first `received` of them received. The server always tells
    /// them all.
    static std::vector<Goal> Goals(int received) {
        // Points rise by 100 a milestone. Goals(1) gives 100 received, then 200, 300 and 400 open,
        // so a player with 150 points has nothing to claim.
        std::vector<Goal> goals;
        for (int i = 0; i < 4; ++i) goals.push_back({100 * (i + 1), i < received});
        return goals;
    }
    // Order ids count from 1, so goals[3] becomes milestone 4. All of them carry the same
    // eight-row package, so the reward cells show the same items whichever milestone the strip
    // aims at.
    static RecordList<CQuestMileStoneInfo> MileStones(const std::vector<Goal>& goals) {
        RecordList<CQuestMileStoneInfo> milestones;
        for (size_t i = 0; i < goals.size(); ++i) {
            milestones.push_back(std::make_shared<CQuestMileStoneInfo>(
                CQuestMileStoneInfo{static_cast<int>(i) + 1, goals[i].points, kBigPackage, goals[i].received}));
        }
        return milestones;
    }
    /// The player in tutorial step `step`, with the beginner quests, points and milestones that the server tells.
    void Play(int step, int points, RecordList<CPlayerQuest> quests, const std::vector<Goal>& goals) {
        // The manager stores the last completed step, so playing step 4 means 3 is complete. The
        // popup's own steps lag by two: tutorial step 4 selects its step 2, as the first test
        // checks.
        TutorialManager::SetCompleteTutorialStep(step - 1);
        QuestManager& manager = QuestManager::Instance();
        manager.OnNotifyBeginnerQuestEventInfo({.State = ETutorialEventState::RUNNING});
        TutorialManager::Instance().SetInitStep(true);
        manager.OnNotifyBeginnerQuestMileStoneInfo({.MileStoneInfos = MileStones(goals)});
        manager.OnNotifyBeginnerQuestInfo({.QuestPoint = points, .TutorialQuestList = std::move(quests)});
        Wait(0.5f);
    }
    /// Opened as the tutorial opens it.
    PanelTutorialQuest& Open() {
        // Goes through the tutorial's hook, not the panel manager. The popup is returned whether
        // or not it came up, so a test that depends on it being open has to check ActiveSelf.
        TutorialManager::Instance().TutorialPopupWanted();
        Wait(1);
        return Popup();
    }
    static PanelTutorialQuest& Popup() { return *PanelRegistry::Instance().Get<PanelTutorialQuest>(); }
    static UITutorialQuestSteps& Steps() { return *Popup().Steps(); }
    static UITutorialMileStones& Strip() { return *Popup().MileStones(); }
    static std::vector<std::string> StepSprites() {
        std::vector<std::string> sprites;
        for (int step = 1; step <= UITutorialQuestSteps::kStepCount; ++step) sprites.push_back(Steps().SpriteOf(step));
        return sprites;
    }
    // Quest ids in row order. They are read from the rows, not from the player's quests, so this
    // also works for an earlier step, whose rows have no player quest behind them.
    static std::vector<int> RowQuests() {
        std::vector<int> ids;
        for (const auto& row : Popup().Rows()->ShownRows()) ids.push_back(row->QuestID());
        return ids;
    }
    static bool IsShown(SceneObject& in, std::string_view name) { return in.Find(name)->ActiveSelf(); }
    /// The popup once more, in each language, as the player would open it again.
    void ShootReopened(
        std::string_view name, const std::function<void()>& after = [] {}) {
        // The popup is closed first so that Open really opens it again. `after` runs on the open
        // popup, for state that must be set there, such as tapping another step or asking for the
        // milestone hint. The final wait outlasts the one-second touch delay, so a hand requested
        // on opening has time to appear before the shot.
        ShootFilled(name, [&] {
            Popup().OutNow();
            Wait(0.2f);
            Open();
            after();
            Wait(1.5f);
        });
    }
};

TEST_F(TutorialQuestPopupTest, TheStepsOpenUpToTheCurrentOneWhichShowsItsQuestsAsTheyRun) {
    Play(4, 0, {Quest(kLureQuest, EQuestState::IN_PROCESS), Quest(kSecondLureQuest, EQuestState::IN_PROCESS)},
         Goals(0));
    PanelTutorialQuest& popup = Open();
    ASSERT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(popup.SelectedStep(), 2);
    // The sprites tell three states apart: On for the chosen step, Yellow for one that is open but
    // not chosen, Off for a locked one. Choosing step 1 below swaps the first two and leaves the
    // rest.
    EXPECT_THAT(StepSprites(), ElementsAre("Quest_Btn_On", "Quest_Btn_Yellow", "Quest_Btn_Off", "Quest_Btn_Off",
                                           "Quest_Btn_Off", "Quest_Btn_Off"));
    EXPECT_TRUE(Steps().IsOpen(2));
    EXPECT_FALSE(Steps().IsOpen(3));
    const auto rows = popup.Rows()->ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->Object().Name(), "001");
    EXPECT_EQ(rows[0]->PlayerQuest()->QuestID, kLureQuest) << "the running quests, in the server's order";
    EXPECT_THAT(Faults(popup.Object()), IsEmpty());
    ShootReopened("PanelTutorialQuest-Live");

    const auto button = [&](int step) -> SceneObject& { return *Steps().Object().Find(fmt::format("Step{}", step)); };
    TapOn(button(2));
    EXPECT_EQ(popup.SelectedStep(), 2) << "the chosen step again changes nothing";
    EXPECT_EQ(RowQuests(), std::vector<int>({kLureQuest, kSecondLureQuest}));
    TapOn(button(1));
    EXPECT_EQ(popup.SelectedStep(), 1);
    EXPECT_THAT(StepSprites(), ElementsAre("Quest_Btn_Yellow", "Quest_Btn_On", "Quest_Btn_Off", "Quest_Btn_Off",
                                           "Quest_Btn_Off", "Quest_Btn_Off"));
    ASSERT_EQ(RowQuests(), std::vector<int>({kCatchQuest})) << "an earlier step's quests, from the tables";
    const auto done = popup.Rows()->ShownRows().front();
    // Only the current step's rows are backed by a player quest. For an earlier step the server
    // sends nothing, so the row knows just its table entry and counts as done.
    EXPECT_FALSE(done->PlayerQuest());
    EXPECT_TRUE(IsShown(done->Object(), "BtnClear"));
    EXPECT_FALSE(IsShown(done->Object(), "BtnGoQuest")) << "a finished row offers no shortcut";
    ShootReopened("PanelTutorialQuest-Done", [&] { TapOn(button(1)); });
    TapOn(button(4));
    EXPECT_EQ(popup.SelectedStep(), 1) << "a locked step cannot be chosen";

    Input::Instance().PressKey(Key::Back);
    Wait(1);
    EXPECT_TRUE(popup.ActiveSelf()) << "only the close button closes it";
    TapOn(*popup.Object().Find("BtnClose"));
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(TutorialQuestPopupTest, InTheFirstMilestoneStepTheQuestShowsDoneAndTheHandGoesToTheMilestone) {
    // 100 points reach the first milestone, which is not yet received, so there is a reward for
    // the hand to point at.
    Play(3, 100, {Quest(kCatchQuest, EQuestState::COMPLETE, 2)}, Goals(0));
    PanelTutorialQuest& popup = Open();
    ASSERT_EQ(RowQuests(), std::vector<int>({kCatchQuest}));
    EXPECT_EQ(popup.Rows()->ShownRows().front()->Object().Name(), "000");
    EXPECT_TRUE(IsShown(popup.Rows()->ShownRows().front()->Object(), "BtnClear"));

    TutorialManager::Instance().MileStoneHintWanted(true);
    Wait(0.5f);
    const Ref<SceneObject> hand = popup.Hand();
    ASSERT_TRUE(hand->ActiveSelf());
    // The milestone hint hangs the hand under the slot itself, unlike the quest hint, which steers
    // it by a FollowTarget.
    EXPECT_EQ(hand->Parent(), Strip().FirstSlot()->Object().Find("TutorialPos").Get());
    ShootReopened("PanelTutorialQuest-FirstMileStone", [] { TutorialManager::Instance().MileStoneHintWanted(true); });

    TutorialManager::Instance().FirstMileStoneClaimed();
    EXPECT_FALSE(popup.Hand()->ActiveSelf());
}

TEST_F(TutorialQuestPopupTest, TheHandComesOnlyOnceThePopupIsInFrontAndTheDelayHasPassed) {
    Play(5, 150, {Quest(kMastersQuest, EQuestState::IN_PROCESS, 1)}, Goals(1));
    PanelTutorialQuest& popup = Open();
    // The tutorial asks for the hand while another popup covers this one.
    const Ref<PanelPopupTutorialFeedback> cover = PanelRegistry::Instance().Get<PanelPopupTutorialFeedback>();
    UIPopupPanelManager::PlayPopup(cover);
    Wait(0.5f);
    TutorialManager::Instance().TapNextQuestWanted();
    // Three times the touch delay. If the delay ran while the popup is covered, the hand would be
    // showing by now.
    Wait(3);
    EXPECT_FALSE(popup.Hand()->ActiveSelf()) << "behind another popup";
    EXPECT_TRUE(popup.IsHandPending());
    cover->OutNow();
    // Half a second after the cover has gone, and over three after the request. That the hand is
    // still hidden shows the delay counts from the moment the popup is in front; the next wait
    // brings the total to 1.5 seconds, past the delay.
    Wait(0.5f);
    EXPECT_FALSE(popup.Hand()->ActiveSelf()) << "in front, but before the delay";
    Wait(1);
    ASSERT_TRUE(popup.Hand()->ActiveSelf());
    EXPECT_FALSE(popup.IsHandPending());
    const Ref<FollowTarget> follow = popup.Hand()->GetComponent<FollowTarget>();
    EXPECT_EQ(follow->tfTarget, popup.Rows()->ShownRows().front()->TutorialPos);
    EXPECT_THAT(Faults(popup.Object()), IsEmpty());
    ShootReopened("PanelTutorialQuest-Hand");

    // Points that reach a milestone: the hand waits for the claim, where it was.
    QuestManager::Instance().OnNotifyBeginnerQuestInfo(
        {.QuestPoint = 200, .TutorialQuestList = {Quest(kMastersQuest, EQuestState::IN_PROCESS, 2)}});
    Wait(3);
    EXPECT_TRUE(popup.Hand()->ActiveSelf());
    EXPECT_FALSE(popup.IsHandPending());
}

TEST_F(TutorialQuestPopupTest, TheStripAimsAtTheMilestoneToReachAndTheBoxFollowsTheLastOne) {
    using Colours = UIQuestContentsPage;
    // One player state and what the strip and its box must show for it. An empty `target` skips
    // the target label, which is checked only while the last milestone is still ahead, and an
    // empty `shot` takes no picture.
    struct Case {
        int points;
        std::vector<Goal> goals;
        int centred;  ///< order id; the last once all are received
        Color pointLabel;
        std::string box;  ///< the box's group on show
        std::string target;
        Color targetColour;
        std::string shot;
    };
    const Color other = Color::FromBytes(115, 114, 114), next = Color::FromBytes(46, 46, 46);
    // In turn: 150 points with nothing received aim at milestone 1, claimable at 100, while the
    // box names 400 in the plain colour. 350 with three received aim at the last one, still 50
    // short, so its target takes the colour of the next goal. At 400 the last is claimable, and
    // once it is received too the strip has nothing left to reach and stays on it.
    const Case cases[] = {
        {150, Goals(0), 1, Colours::REWARD_PINT, "m_NoCompleteGroup", "400", other, "PanelTutorialQuest-Ahead"},
        {350, Goals(3), 4, Colours::NORMAL_PINT, "m_NoCompleteGroup", "400", next, ""},
        {400, Goals(3), 4, Colours::REWARD_PINT, "m_ReciveGroup", "", {}, "PanelTutorialQuest-LastClaimable"},
        {400, Goals(4), 4, Colours::NORMAL_PINT, "m_CompleteGroup", "", {}, "PanelTutorialQuest-AllReceived"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Play(8, c.points, {Quest(kBoosterQuest, EQuestState::IN_PROCESS)}, c.goals);
        PanelTutorialQuest& popup = Open();
        SceneObject& strip = Strip().Object();
        EXPECT_EQ(strip.Find("labelRewardPint")->GetComponent<Label>()->GetColor(), c.pointLabel);
        // Exactly one of the three groups may show, so the two others are checked to be hidden as
        // well.
        for (const char* group : {"m_NoCompleteGroup", "m_ReciveGroup", "m_CompleteGroup"})
            EXPECT_EQ(IsShown(strip, group), c.box == group) << group;
        EXPECT_EQ(Strip().IsLastReward(), c.box == "m_ReciveGroup");
        const auto slots = Strip().ShownSlots();
        ASSERT_EQ(slots.size(), 4u);
        ASSERT_TRUE(Strip().CenterSlot());
        EXPECT_EQ(Strip().CenterSlot()->Milestone()->OrderID, c.centred);
        if (c.box == "m_CompleteGroup") {
            for (const auto& slot : slots) EXPECT_TRUE(IsShown(slot->Object(), "m_CompleteGroup"));
        }
        // The four milestones fit beside the box, wherever the strip aims: none is cut or hidden under it.
        const auto track = strip.Find("Track")->GetComponent<Widget>()->ScreenRect();
        EXPECT_LE(track.max.x, strip.Find("m_LastMileStonBtn")->GetComponent<Widget>()->ScreenRect().min.x);
        for (const auto& slot : slots) {
            // Half a unit of tolerance on both sides absorbs rounding in the layout.
            const auto shown = slot->Object().GetComponent<Widget>()->ScreenRect();
            EXPECT_GE(shown.min.x, track.min.x - 0.5f) << slot->Milestone()->OrderID;
            EXPECT_LE(shown.max.x, track.max.x + 0.5f) << slot->Milestone()->OrderID;
        }
        if (!c.target.empty()) {
            const Ref<Label> target = strip.Find("m_TargetPoint")->GetComponent<Label>();
            EXPECT_EQ(target->Text(), c.target);
            EXPECT_EQ(target->GetColor(), c.targetColour);
        }
        EXPECT_THAT(Faults(popup.Object()), IsEmpty());
        if (!c.shot.empty()) ShootReopened(c.shot);
        // Closed so that the next case opens the popup afresh with its own points and milestones.
        popup.OutNow();
        Wait(0.5f);
    }
}

TEST_F(TutorialQuestPopupTest, AMilestonesPackageFillsTheSixCellsWithItsFirstRows) {
    Play(8, 150, {Quest(kBoosterQuest, EQuestState::IN_PROCESS)}, Goals(0));
    Open();
    std::vector<int> shown;
    for (const auto& cell : Strip().Rewards()) {
        if (cell->ActiveSelf()) shown.push_back(cell->ItemKey());
    }
    // Rows 7 and 8 of the package find no cell and are dropped.
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 5, 6));
}

// Opened by the tutorial's hook after the player last looked at the normal quests, the popup still claims as the
// beginner event's; once received, the box only centres the strip.
TEST_F(TutorialQuestPopupTest, TheLastMilestoneIsClaimedAsTheBeginnerEventsHoweverThePopupOpened) {
    std::vector<std::pair<EEventType, int>> sent;
    servers.server.On<C2GSProtocol_QuestMilestoneRewardReq>(
        [&](auto&, auto& request) { sent.emplace_back(request.EventType, request.RewardOrderID); });
    // Leaves the manager on the normal quests' event. A claim that took its event from there would
    // be sent with the wrong type, which the check on `sent` below would catch.
    QuestManager::Instance().SendJoinEventReq(EEventType::NORMALQUEST, 0, {});
    Wait(1);
    ASSERT_EQ(QuestManager::Instance().EventType(), EEventType::NORMALQUEST);

    Play(8, 400, {Quest(kBoosterQuest, EQuestState::IN_PROCESS)}, Goals(3));
    PanelTutorialQuest& popup = Open();
    TapOn(*Strip().Object().Find("m_LastMileStonBtn"));
    Wait(1);
    EXPECT_THAT(sent, ElementsAre(std::pair{EEventType::BEGINNER_QUEST, 4}));
    // Clears what the claim may have raised over the popup, because the next tap has to land on
    // the box and not on a cover.
    for (int i = 0; i < 3 && UIPopupPanelManager::CurrentMainPopupPanel().Get() != &popup; ++i) {
        UIPopupPanelManager::CurrentMainPopupPanel()->OutNow();
        Wait(0.5f);
    }

    // The received state is pushed by hand, and the earlier request is dropped from `sent`, so
    // that anything found there afterwards comes from the second tap alone.
    QuestManager::Instance().OnNotifyBeginnerQuestMileStoneInfo({.MileStoneInfos = MileStones(Goals(4))});
    sent.clear();
    TapOn(*Strip().Object().Find("m_LastMileStonBtn"));
    Wait(1);
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(TutorialQuestPopupTest, AShortcutTellsTheTutorialWhatThePickedQuestAsksFor) {
    struct Case {
        int step;
        int quest;
        int lure, booster;
    };
    for (const Case& c : {Case{4, kLureQuest, kLureFish, 0}, Case{8, kBoosterQuest, 0, kBooster}}) {
        SCOPED_TRACE(c.step);
        TutorialManager& tutorial = TutorialManager::Instance();
        Play(c.step, 0, {Quest(c.quest, EQuestState::IN_PROCESS)}, Goals(0));
        // Both fields live in the singleton and outlast a round. Without the reset, the lure 103
        // of the first case could still stand when the booster case expects 0.
        tutorial.SelectQuestLure = tutorial.SelectQuestBooster = 0;
        Open();
        ASSERT_EQ(RowQuests(), std::vector<int>({c.quest}));
        TapOn(*Popup().Rows()->ShownRows().front()->Object().Find("BtnGoQuest"));
        Wait(1);
        EXPECT_FALSE(Popup().ActiveSelf());
        EXPECT_EQ(tutorial.SelectQuestLure, c.lure);
        EXPECT_EQ(tutorial.SelectQuestBooster, c.booster);
        // The bar has to be in tutorial mode only for the booster case; in the lure case the same
        // check demands that it is off.
        const auto& slots = PanelRegistry::Instance().Get<PanelMain>()->SingleBooster()->Slots();
        EXPECT_EQ(slots.front()->m_IsTutorialStep, c.booster != 0) << "the booster bar in its tutorial mode";
        for (const auto& slot : slots) {
            if (slot->BoosterID == kBooster && c.booster) {
                EXPECT_TRUE(slot->IsInfoShown());
            }
        }
        // The shortcut may leave a popup of its own open, such as the lures, which would cover the
        // next round's popup.
        for (int i = 0; i < 3 && UIPopupPanelManager::CurrentMainPopupPanel(); ++i) {
            UIPopupPanelManager::CurrentMainPopupPanel()->OutNow();
            Wait(0.5f);
        }
    }
}

// The lure popup comes after the page has turned, and the beginner quests stay in front until it does.
TEST_F(TutorialQuestPopupTest, ALureShortcutWaitsBeforeTheLuresOpenAndOnlyThenLeaves) {
    Play(4, 0, {Quest(kLureQuest, EQuestState::IN_PROCESS)}, Goals(0));
    PanelTutorialQuest& popup = Open();
    const Ref<UIPopupPanel> lures = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupLure");
    ASSERT_FALSE(lures->ActiveSelf());
    const Ref<SceneObject> go = popup.Rows()->ShownRows().front()->Object().Find("BtnGoQuest");
    Tap(go->GetComponent<Widget>()->ScreenRect().Center());
    // The two short waits bracket the pause: at 0.2 seconds the quest popup must still stand with
    // the lures closed, and at 0.4 both must have changed over. A change to the shortcut's pause
    // has to stay between these values or this test fails.
    Wait(0.2f);
    EXPECT_TRUE(popup.ActiveSelf()) << "left before the wait was over";
    EXPECT_FALSE(lures->ActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(lures->ActiveSelf());
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(QuestManager::Instance().QuestFishID, kLureFish);
}

TEST_F(TutorialQuestPopupTest, TheEventListsBeginnerEntryOpensThePopup) {
    Play(4, 0, {Quest(kLureQuest, EQuestState::IN_PROCESS)}, Goals(0));
    const Ref<UIEventList> list =
        PanelRegistry::Instance().Get<PanelMain>()->Object().GetComponentInChildren<UIEventList>();
    ASSERT_TRUE(list);
    // A folded list is unfolded first, so that its entry can be tapped.
    if (list->IsFold()) TapOn(*list->Object().Find("BtnTweenPlay"));
    const auto& slots = list->ActiveSlots();
    // The slot must be active as well as of the right type, since the list can hold slots that are
    // not on show.
    const auto entry = std::ranges::find_if(
        slots, [](const auto& slot) { return slot->ActiveSelf() && slot->EventType() == EEventType::BEGINNER_QUEST; });
    ASSERT_NE(entry, slots.end());
    TapOn(*(*entry)->Object().Find("BtnEnterQuest"));
    Wait(1);
    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_EQ(QuestManager::Instance().EventType(), EEventType::BEGINNER_QUEST);
}

TEST_F(TutorialQuestPopupTest, TheFeedbackPopupFollowsTheFirstPackPresentationAfterTheBeginnerEvent) {
    ASSERT_TRUE(CommonDefine::Values().FeedbackPopUP);
    Play(8, 0, {Quest(kBoosterQuest, EQuestState::IN_PROCESS)}, Goals(0));
    // The event has to be complete before a pack is presented, as the feedback popup is expected
    // only after the beginner event.
    QuestManager::Instance().OnNotifyBeginnerQuestEventInfo({.State = ETutorialEventState::COMPLETE});
    const Ref<PanelPopupPackResult> pack = PanelRegistry::Instance().Get<PanelPopupPackResult>();
    const Ref<PanelPopupTutorialFeedback> feedback = PanelRegistry::Instance().Get<PanelPopupTutorialFeedback>();
    // Shows the pack result and closes it, then leaves a second for a popup that follows it. The
    // check before OutNow covers a pack that has already gone by itself.
    const auto presentPack = [&] {
        UIPopupPanelManager::PlayPopup(pack);
        Wait(0.5f);
        if (pack->ActiveSelf()) pack->OutNow();
        Wait(1);
    };
    presentPack();
    ASSERT_TRUE(feedback->ActiveSelf());
    Input::Instance().PressKey(Key::Back);
    Wait(1);
    EXPECT_TRUE(feedback->ActiveSelf()) << "the back key does nothing";
    EXPECT_THAT(Faults(feedback->Object()), IsEmpty());
    Shoot("PanelPopupTutorialFeedback");
    TapOn(*feedback->Object().Find("BtnOk"));
    Wait(1);
    EXPECT_FALSE(feedback->ActiveSelf());
    EXPECT_THAT(device.OpenedAddresses, ElementsAre(AppUtility::PageAddress(CommonDefine::Values().FeedbackURL)));

    // A second pack brings nothing, so the popup is then asked for directly to try its close
    // button. That way out must open no page: the address count stays at the 1 from BtnOk.
    presentPack();
    EXPECT_FALSE(feedback->ActiveSelf()) << "only once";
    TutorialManager::Instance().FeedbackPopupWanted();
    Wait(1);
    TapOn(*feedback->Object().Find("BtnClose"));
    Wait(1);
    EXPECT_FALSE(feedback->ActiveSelf());
    EXPECT_EQ(device.OpenedAddresses.size(), 1u);
}

// The same fixture and tables, started with a further scenario for the masters.
struct TutorialMastersTest : TutorialQuestPopupTest {
    TutorialMastersTest() : TutorialQuestPopupTest("veteran,beginner-masters") {}
};

TEST_F(TutorialMastersTest, TheMastersPopupOpenedFromABeginnerQuestLeadsBackToIt) {
    Play(5, 0, {Quest(kMastersQuest, EQuestState::IN_PROCESS)}, Goals(0));
    Open();
    TapOn(*Popup().Rows()->ShownRows().front()->Object().Find("BtnGoQuest"));
    Wait(1);
    const Ref<PanelPopupMasters> masters = PanelRegistry::Instance().Get<PanelPopupMasters>();
    ASSERT_TRUE(masters->ActiveSelf());
    // The quest popup gives way to the masters while they are open, which makes its return after
    // BtnClose a real reopening and not a popup that had stayed underneath.
    EXPECT_FALSE(Popup().ActiveSelf());
    TapOn(*masters->Object().Find("BtnClose"));
    Wait(1);
    EXPECT_FALSE(masters->ActiveSelf());
    EXPECT_TRUE(Popup().ActiveSelf());
}

}  // namespace
