/*
 * Plays the fishing screens as a player would, from the cast to the result or the reported loss,
 * by touching widgets at their pixel positions. CastAndOpen gets a fish from the sandbox server
 * and opens the screen, Pull and LetGo work the control, PlayTheFight keeps the tension between
 * the ends, and AnswerRetry deals with the retry offer. Outcomes are read from the end answers,
 * the result count, the phase and the server's account. The helpers act on the member `screen`,
 * which a test may point at another copy.
 */
#include <gmock/gmock.h>

#include "app/wiring/FishingWiring.h"
#include "core/LobbyBars.h"
#include "core/PhaseManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "fishing/screens/PanelPopupBroken.h"
#include "fishing/screens/PanelResult.h"
#include "fishing/screens/PanelSingleFishing.h"
#include "quests/screens/PanelPopupQuestProgress.h"
#include "quests/screens/QuestScreens.h"
#include "tests/fishing/BuiltInModels.h"
#include "tests/fishing/FishingFixture.h"
#include "tests/support/QuestCards.h"

namespace {

using CommonDefine::DragStates;

/// The lobby's bars, as far as a fishing screen moves them.
struct CastAnimations final : LobbyBars {
    void ShowBalancesFor(CommonDefine::eMainTabState) override {}
    void ShowBalancesOfCurrentPage() override {}
    // Keeps the flag of each call in order, so a test can check both the direction and the number
    // of slides.
    void PlayCastAnimation(bool isStart) override { played.push_back(isStart); }
    void ShowTopBar(bool) override {}

    std::vector<bool> played;
};

/// A cast handed to the fishing screen, played by touches through the real screens, in either control layout.
struct JourneyTest : FishingFixture, testing::WithParamInterface<bool> {
    JourneyTest() {
        WireFishing();
        PhaseManager::Instance();
        Step();
        screen = PanelRegistry::Instance().Get<PanelSingleFishing>();
        // True selects the handle, false the button; Pull reads the same parameter.
        CommonDefine::Values().IsIngameBtnTypeA = GetParam();
        // Assigned after WireFishing, so that this handler is the one in force.
        Net().EndGameAckEvent = [this](const GS2CProtocol_EndGameAck& ack) { ends.push_back(ack.IsHook); };
        GameController::Instance().ResultShow.Add(&GameController::Instance(), [this] { ++results; });
    }

    /// As the lobby leaves it: the fish is on its way and one press and pull hooks it.
    void CastAndOpen() {
        FishingNetwork::Instance().SendStartGameReq(EGameMode::SINGLE, EResultCasting::NICE, LureInUse());
        Wait(0.5f);
        ASSERT_TRUE(GameController::Instance().ResultInfo());
        // Hook is set before the screen opens, so the screen starts out waiting for the press and
        // pull.
        InputManager::Instance().SetDragState(DragStates::Hook);
        UIPopupPanelManager::Play(screen);
        Wait(0.5f);
    }

    static const TensionGauge& Gauge() { return GameController::Instance().CurrentFight().Gauge(); }
    // The widget is looked up at each call, so the pixel follows a moved handle and belongs to the
    // copy that `screen` refers to. A name that does not exist must not be passed, as the find
    // result is used unchecked.
    Vec2 PixelOf(std::string_view name) { return UIRoot::WorldToScreen(screen->Object().Find(name)->Position()); }
    Vec2 PixelOf(Ref<UIPopupPanel> panel, std::string_view name) {
        return UIRoot::WorldToScreen(panel->Object().Find(name)->Position());
    }

    /// Presses the layout's control and pulls: the handle down past its end mark, or the button held.
    void Pull() {
        if (GetParam()) {
            const Vec2 handle = PixelOf("m_MainTouchBtn");
            Input::Instance().Press(handle);
            Wait(0.1f);
            const Vec2 end = PixelOf("m_MainTouchBack");
            // Overshoots the end mark by 60 percent of the way: from a handle at y 500 with the
            // mark at 400, the finger goes to 340.
            Input::Instance().Move(handle + (end - handle) * 1.6f);
        } else {
            Input::Instance().Press(PixelOf("m_MainStartBtnTypeB"));
        }
        Wait(0.1f);
    }
    void LetGo() {
        Input::Instance().Release();
        Wait(0.1f);
    }
    /// Holds while the tension is low and lets go while it is high, until the fish is landed.
    bool PlayTheFight(float seconds = 60) {
        // Expects the control to be held already, so call Pull first. Holding too long cuts the
        // line at the top and resting too long at zero lets the fish run. Above 0.7 of the gauge
        // it lets go, below 0.35 it pulls, and in between it keeps what it was doing, so it does
        // not flicker around one threshold.
        bool holding = true;
        // Counts 0.1 s a turn. Pull takes 0.2 s in the handle layout, so the fight may last
        // somewhat longer than `seconds`.
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            if (results > 0) return true;
            const float tension = Gauge().Amount / TensionGauge::kMaxGauge;
            if (holding && tension > 0.7f) {
                LetGo();
                holding = false;
            } else if (!holding && tension < 0.35f) {
                Pull();
                holding = true;
            } else {
                Wait(0.1f);
            }
        }
        return results > 0;
    }
    /// Waits for the retry offer and answers it.
    void AnswerRetry(bool buy) {
        const Ref<PanelPopupBroken> popup = PanelRegistry::Instance().Get<PanelPopupBroken>();
        // The tap waits until the popup's animation has stopped. A failed assertion leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return popup->IsStopAnimation(); }, 10));
        Tap(PixelOf(popup, buy ? "btnReplay" : "btnClose"));
        Wait(1);
        EXPECT_FALSE(popup->ActiveSelf());
    }

    Ref<PanelSingleFishing> screen;
    std::vector<bool> ends;
    int results = 0;
};

TEST_P(JourneyTest, ALandedFishShowsTheResultAndContinueGoesBackWithTheCoins) {
    const int64_t coins = Stored().standing.coins;
    CastAndOpen();
    Pull();
    EXPECT_EQ(screen->GameStartType(), PanelSingleFishing::StartType::Start);
    ASSERT_TRUE(PlayTheFight());
    // The fight may end with the finger still down, and the later tap on Continue needs a fresh
    // press.
    LetGo();
    EXPECT_FALSE(screen->ActiveSelf());
    const Ref<PanelResult> result = PanelRegistry::Instance().Get<PanelResult>();
    ASSERT_TRUE(StepUntil([&] { return result->Object().Find("m_Continue")->ActiveInHierarchy(); }, 15));
    EXPECT_THAT(ends, testing::ElementsAre(true));
    // Compared before Continue is tapped, because going back clears the result info that holds the
    // reward.
    EXPECT_EQ(Stored().standing.coins, coins + GameController::Instance().ResultInfo()->RewardCoin);
    Tap(PixelOf(result, "m_Continue"));
    Wait(0.5f);
    EXPECT_EQ(PhaseManager::Instance().CurrentPhase(), CommonDefine::Phase::MainMenu);
    EXPECT_FALSE(result->ActiveSelf());
    EXPECT_FALSE(GameController::Instance().ResultInfo());
    EXPECT_EQ(InputManager::Instance().DragState(), DragStates::None);
}

TEST_P(JourneyTest, AMissedHookWithoutRetryReportsTheFailure) {
    CastAndOpen();
    // No touch for the whole hook period counts as a missed hook.
    Wait(CommonDefine::Values().HookPeriod);
    AnswerRetry(false);
    EXPECT_THAT(ends, testing::ElementsAre(false));
    EXPECT_EQ(PhaseManager::Instance().CurrentPhase(), CommonDefine::Phase::MainMenu);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_FALSE(GameController::Instance().ResultInfo());
}

TEST_P(JourneyTest, AMissedHookWithAPaidRetryCanStillBeLanded) {
    const int64_t goldBars = Stored().standing.goldBars;
    CastAndOpen();
    Wait(CommonDefine::Values().HookPeriod);
    AnswerRetry(true);
    // The price is checked on the server's account, so the purchase must have gone through there.
    EXPECT_EQ(Stored().standing.goldBars, goldBars - CommonDefine::Values().RetryCostAmount);
    EXPECT_TRUE(screen->ActiveSelf());
    // After a missed hook the player presses, pulls, lets go and pulls again.
    Pull();
    LetGo();
    Pull();
    ASSERT_TRUE(PlayTheFight());
    EXPECT_THAT(ends, testing::ElementsAre(true));
}

TEST_P(JourneyTest, AFishLeftAtZeroRunsAndTheLossIsReported) {
    // The cast slid the lobby's bars away; the loss brings them back.
    const CastAnimations& bars = world.Emplace<LobbyBars, CastAnimations>();
    CastAndOpen();
    Pull();
    // The finger stays off from here on. The tension falls to zero and the fish runs while
    // AnswerRetry waits for the offer.
    LetGo();
    AnswerRetry(false);
    EXPECT_THAT(ends, testing::ElementsAre(false));
    EXPECT_EQ(PhaseManager::Instance().CurrentPhase(), CommonDefine::Phase::MainMenu);
    EXPECT_EQ(results, 0);
    // The cast request is sent directly, not by the lobby, so no outward slide is recorded and the
    // return is the single entry.
    EXPECT_THAT(bars.played, testing::ElementsAre(false));
}

TEST_P(JourneyTest, ALineHeldAtTheTopBreaksAndARetryHooksTheSameFish) {
    CastAndOpen();
    const int fish = GameController::Instance().ResultInfo()->FishID;
    // Each hold uses the next pattern; the third climbs to the top.
    Pull();
    LetGo();
    Pull();
    LetGo();
    Pull();
    ASSERT_TRUE(StepUntil([] { return PanelRegistry::Instance().Get<PanelPopupBroken>()->ActiveSelf(); }, 10));
    // The finger must be up before the popup can be tapped.
    LetGo();
    AnswerRetry(true);
    // A bought retry goes on with the same cast: no end is reported to the server, the state is
    // Hook again and the fish keeps its id.
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(InputManager::Instance().DragState(), DragStates::Hook);
    EXPECT_EQ(GameController::Instance().ResultInfo()->FishID, fish);
    Pull();
    ASSERT_TRUE(PlayTheFight());
    EXPECT_THAT(ends, testing::ElementsAre(true));
}

TEST_P(JourneyTest, ClosingTheScreenInMidFightPutsTheSceneToRestForTheNextCast) {
    CastAndOpen();
    Pull();
    Wait(1);
    // A logout closes every screen.
    UIPopupPanelManager::Instance().CloseAll();
    // Long enough for a hit, a landing or a report left over from the closed fight to show itself.
    Wait(3);
    EXPECT_FALSE(GameController::Instance().ResultInfo());
    EXPECT_EQ(InputManager::Instance().DragState(), DragStates::None);
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(ends.empty());
    // The next cast goes as any other.
    LetGo();
    CastAndOpen();
    Pull();
    ASSERT_TRUE(PlayTheFight());
    EXPECT_THAT(ends, testing::ElementsAre(true));
}

TEST_P(JourneyTest, ALineAtTheTopCannotBreakOnceTheFishIsSpent) {
    CastAndOpen();
    Pull();
    LetGo();
    Pull();
    LetGo();
    Pull();
    const float limit = CommonDefine::Values().CutLineMaxPowerTime;
    // With a limit of 2 s this stops once the timer has passed 1.8 s, leaving less than 0.2 s
    // before the line would break.
    ASSERT_TRUE(StepUntil([&] { return Gauge().MaxFailTime > limit - 0.2f; }, 10));
    // The last hit lands while the line is about to go.
    GameController::Instance().CurrentFight().SetStamina(0);
    // The comma pumps the connection first and then yields the comparison as the condition's
    // value.
    ASSERT_TRUE(StepUntil([&] { return wire->Pump(), results > 0; }, 10));
    EXPECT_THAT(ends, testing::ElementsAre(true));
}

TEST_P(JourneyTest, APreviewCastWaitsForThePlayerAndCanBeGivenUp) {
    // Makes the screen open the booster preview instead of starting the hook's clock.
    GameController::Instance().IsPreviewBooster = [] { return true; };
    int opened = 0, closed = 0;
    screen->OpenPreviewBooster = [&](PanelSingleFishing&) { ++opened; };
    screen->ClosePreviewBooster = [&] { ++closed; };
    CastAndOpen();
    // Twice the hook period would miss any ordinary hook; no retry offer means that the clock
    // stood still.
    Wait(CommonDefine::Values().HookPeriod * 2);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(PanelRegistry::Instance().Get<PanelPopupBroken>()->ActiveSelf());
    // The popup asks for the next fish and hands it over, and then the player gives up.
    screen->CallbackSingleGameStop();
    FishingNetwork::Instance().SendStartGameReq(EGameMode::SINGLE, EResultCasting::NICE, LureInUse());
    Wait(0.5f);
    screen->CallbackSingleGameStart();
    // The period now runs out, but an offer that nobody answers reports no end. That report comes
    // with giving up.
    Wait(CommonDefine::Values().HookPeriod * 2);
    EXPECT_TRUE(ends.empty());
    screen->GiveupFishing();
    Wait(0.5f);
    EXPECT_THAT(ends, testing::ElementsAre(false));
    EXPECT_GE(closed, 1);
    EXPECT_EQ(PhaseManager::Instance().CurrentPhase(), CommonDefine::Phase::MainMenu);
    EXPECT_FALSE(GameController::Instance().ResultInfo());
}

TEST_P(JourneyTest, AConnectionCutInMidFightComesBackAndTheLandingIsPaid) {
    const int64_t coins = Stored().standing.coins;
    CastAndOpen();
    Pull();
    Wait(1);
    wire->Cut();
    // The fight needs no connection, so it is played to its landing whether or not the line is
    // back.
    ASSERT_TRUE(PlayTheFight());
    // Up to 30 s for reconnecting and for the end answer, which the landing could not get while
    // the connection was down.
    ASSERT_TRUE(StepUntil([&] { return wire->Pump(), !ends.empty(); }, 30));
    EXPECT_THAT(ends, testing::ElementsAre(true));
    EXPECT_EQ(Stored().standing.coins, coins + GameController::Instance().ResultInfo()->RewardCoin);
}

TEST_P(JourneyTest, TheBattleHasACopyOfItsOwnThatLeavesTheLobbyAlone) {
    // Asking by name yields a second instance of the same panel class, with state of its own.
    const Ref<PanelSingleFishing> battle =
        PanelRegistry::Instance().Get<PanelSingleFishing>("PanelSingleFishingBattle");
    ASSERT_TRUE(battle);
    ASSERT_NE(battle.Get(), screen.Get());
    battle->SetGameInfo(EGameMode::BATTLE, LureInUse());
    FishingNetwork::Instance().SendStartGameReq(EGameMode::BATTLE, EResultCasting::NICE, LureInUse());
    Wait(0.5f);
    GameController::Instance().IngameType = CommonDefine::GameTypes::Battle;
    InputManager::Instance().SetDragState(DragStates::Hook);
    UIPopupPanelManager::Play(battle);
    // The extra half second lies safely past the period, so the hook has been missed.
    Wait(CommonDefine::Values().HookPeriod + 0.5f);
    AnswerRetry(false);
    // A battle's loss closes only its own screen.
    EXPECT_FALSE(battle->ActiveSelf());
    // In the lobby's own game the same loss leads to MainMenu.
    EXPECT_NE(PhaseManager::Instance().CurrentPhase(), CommonDefine::Phase::MainMenu);
    EXPECT_THAT(ends, testing::ElementsAre(false));
}

TEST_P(JourneyTest, ABattleLandingClosedByTheBattleScreenStillEndsInTheResult) {
    const Ref<PanelSingleFishing> battle =
        PanelRegistry::Instance().Get<PanelSingleFishing>("PanelSingleFishingBattle");
    battle->SetGameInfo(EGameMode::BATTLE, LureInUse());
    // From here CastAndOpen and Pull work on the battle's copy.
    screen = battle;
    CastAndOpen();
    GameController& controller = GameController::Instance();
    controller.IngameType = CommonDefine::GameTypes::Battle;
    // As the battle screen does: it closes its copy when the controller says the landing has begun.
    controller.LandingScreenClose.Add(&*battle, [&] { battle->OutNow(); });
    Pull();
    ASSERT_TRUE(PlayTheFight());
    EXPECT_FALSE(battle->ActiveSelf());
    // The screen closes itself while the landing begins, yet the landing must still be shown and
    // reported once.
    EXPECT_THAT(ends, testing::ElementsAre(true));
}

TEST_P(JourneyTest, TheStagesOfACatchCanBeLookedAt) {
    const std::string layout = GetParam() ? "Handle" : "Button";
    // Owns the libraries of the loaded models, so it has to live until the last picture is taken.
    BuiltInModels models;
    const auto shot = [&](const std::string& stage) {
        engine.SaveScreenshot(std::filesystem::path(folder.Path()) / ("Fishing_" + stage + "_" + layout + ".png"));
    };
    // The scene as the lobby leaves it: the place and the rod of the map, and the fish that the server chose.
    GameController& controller = GameController::Instance();
    controller.OnLoadAssetBundle(models.Load("Lake_Morning", AssetEnum::Place));
    controller.OnLoadAssetBundle(models.Load("Rod_Willow", AssetEnum::Rod));
    controller.OnLodAniStart(CommonDefine::eLodState::Start);
    Wait(2.5f);
    CastAndOpen();
    // The fish's model can be chosen only after the cast, since its id comes with the start
    // answer.
    controller.OnLoadAssetBundle(
        models.Load(DataManager::Instance().GetFishInfo(controller.ResultInfo()->FishID)->AssetID, AssetEnum::Fish));
    shot("Hook");
    Pull();
    // A picture at half tension or more shows the gauge well off its lower end.
    ASSERT_TRUE(StepUntil([&] { return Gauge().Amount > 0.5f * TensionGauge::kMaxGauge; }, 5));
    shot("Fight");
    ASSERT_TRUE(PlayTheFight());
    LetGo();
    const Ref<PanelResult> result = PanelRegistry::Instance().Get<PanelResult>();
    ASSERT_TRUE(StepUntil([&] { return result->Object().Find("m_Continue")->ActiveInHierarchy(); }, 15));
    shot("Result");
    // A quest's card that the catch advanced comes over the result, and leaves its name and figures free to read.
    const ProgressInfo card = DailyCountCard();
    RegisterQuestScreens();
    const Ref<PanelPopupQuestProgress> progress = PanelRegistry::Instance().Get<PanelPopupQuestProgress>();
    UIPopupPanelManager::PlayPopup(progress);
    progress->SetQuestListinfo({card});
    Wait(0.5f);
    ASSERT_TRUE(progress->IsRunning());
    const UIRect shown = progress->Object().Find("Card")->GetComponent<Widget>()->ScreenRect();
    for (const char* figures : {"Head", "Scores", "m_CoinGroup"}) {
        const UIRect under = result->Object().Find(figures)->GetComponent<Widget>()->ScreenRect();
        // The card must lie wholly beyond one horizontal edge of the figures. Figures from y 500
        // to 800 allow a card from 800 to 900, as touching edges pass, but not one from 790.
        EXPECT_TRUE(shown.min.y >= under.max.y || shown.max.y <= under.min.y) << figures;
    }
    Wait(0.5f);
    shot("ResultQuestCard");
    // The pictures stay in the test's folder unless this variable names a directory to copy them
    // to. It must exist already, because copy_file creates no directories and throws.
    if (const char* keep = std::getenv("FISHING_GALLERY")) {
        for (const std::string stage : {"Hook", "Fight", "Result", "ResultQuestCard"}) {
            const std::string name = "Fishing_" + stage + "_" + layout + ".png";
            std::filesystem::copy_file(std::filesystem::path(folder.Path()) / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// Runs each test once per layout. The names match the layout part of the picture names, which
// keeps the two sets of pictures apart.
INSTANTIATE_TEST_SUITE_P(Layouts, JourneyTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Handle" : "Button"; });

}  // namespace
