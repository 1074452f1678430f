/*
 * Plays the real lobby against the sandbox and checks its pages, its top and bottom bars, the pull
 * that casts, and the event buttons. The tests of the first fixture enter by PlayToLobby, act
 * through touches, page requests or server messages handed straight to the managers, let frames
 * pass, and then read the widgets back. Casts are judged by the requests sent, which the fixture
 * collects, and by the drag state. The event button tests use another fixture, which starts with
 * rewards waiting. Managers and panels are reached as singletons, so the order of message, frames
 * and check matters throughout.
 */
#include <gmock/gmock.h>

#include "common/Cooldown.h"
#include "core/LobbyBars.h"
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/UIEventMainButton.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "lobby/PanelBottom.h"
#include "lobby/PanelPopupPreviewBooster.h"
#include "lobby/PanelTop.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/title/PanelPopupCommon.h"
#include "messages/EventMessages.h"
#include "messages/RankingMessages.h"
#include "messages/TackleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "refdata/DataManager.h"
#include "tackle/BoosterPreview.h"
#include "tackle/EquipManager.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using CommonDefine::DragStates;
using eMainTabState = CommonDefine::eMainTabState;

class Lobby : public LobbyFixture {
protected:
    Lobby() {
        // Collects the result of every cast request as it is sent. Tests can then tell a cast that
        // went out from one that was dropped, even when the screen looks the same afterwards.
        FishingNetwork::Instance().StartGameSent.Add(
            &FishingNetwork::Instance(), [this](EGameMode, EResultCasting casting, int) { casts.push_back(casting); });
    }

    void GoTo(eMainTabState page) {
        UIManager::Instance().MainTabChange(page);
        Play(1.5f);
    }
    static DragStates Drag() { return InputManager::Instance().DragState(); }
    /// Drags the view one page to the right, as a finger across the screen, and lets it settle.
    void DragOnePageRight() {
        const Vec2 size = Vec2(Screen::Instance().Size());
        // The finger travels 60% of the screen's width in ten moves of 6% each: on a screen 1000
        // wide, from 300 to 900. Moving the view right brings in the page on the left, so Fishing
        // leads to Main and Main to Shop.
        const Vec2 from(size.x * 0.3f, size.y * 0.45f);
        Input::Instance().Press(from);
        Play(0.05f);
        for (int step = 1; step <= 10; ++step) {
            Input::Instance().Move(from + Vec2(size.x * 0.6f * step / 10, 0));
            Play(0.02f);
        }
        Input::Instance().Release();
        Play(1.5f);
    }
    static Vec2 CentreOf(std::string_view path) { return Part(path)->GetComponent<Widget>()->ScreenRect().Center(); }
    /// Puts a finger on the pull handle and drags it `share` of the way to its end mark, in a few frames.
    void PullHandle(float share) {
        // The distance is stretched by 1.2, so a share of 1 ends 20% past the mark and 0.4 reaches
        // 48% of the way. The finger stays down at the end: the caller decides when to let go,
        // since that is what casts.
        const Vec2 from = CentreOf("m_MainTouchBtn");
        const Vec2 to = from + (CentreOf("m_MainTouchBack") - from) * share * 1.2f;
        Input::Instance().Press(from);
        // Frames must pass between the press and the first move, because the handle is measured
        // after it is touched.
        Play(0.1f);
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            Input::Instance().Move(from + (to - from) * (static_cast<float>(step) / kSteps));
            Play(0.05f);
        }
    }
    void Release() {
        Input::Instance().Release();
        Play(0.1f);
    }

    std::vector<EResultCasting> casts;
};

TEST_F(Lobby, EachPageStandsItsOwnWidthFromHomeAndTheBarFollows) {
    PlayToLobby();
    const float width = Main().PageWidth();
    // With a width of 0 every expected position below would be 0 as well, and the comparisons
    // would prove nothing.
    ASSERT_GT(width, 0);
    EXPECT_NEAR(Main().ScrollX(), 0, 1);
    // Positions are counted in page widths from home, and the view moves against the page: Battle,
    // two pages to the right, rests at -2 widths, while Shop on the left rests at +1.
    for (const auto& [page, pages] : {std::pair{eMainTabState::Fishing, -1.f},
                                      {eMainTabState::Battle, -2.f},
                                      {eMainTabState::Shop, 1.f},
                                      {eMainTabState::Main, 0.f}}) {
        GoTo(page);
        EXPECT_NEAR(Main().ScrollX(), pages * width, 1) << static_cast<int>(page);
        EXPECT_EQ(Main().MainTabState(), page);
        EXPECT_EQ(PanelRegistry::Instance().Get<PanelBottom>()->TabState(), page);
    }
}

TEST_F(Lobby, ADragAcrossThePageTurnsItAndTheBarFollows) {
    PlayToLobby();
    GoTo(eMainTabState::Fishing);
    DragOnePageRight();
    EXPECT_EQ(Main().MainTabState(), eMainTabState::Main);
    EXPECT_EQ(PanelRegistry::Instance().Get<PanelBottom>()->TabState(), eMainTabState::Main);
    EXPECT_NEAR(Main().ScrollX(), 0, 1);
}

// The top bar follows the page beside the bottom bar, which takes only its own place on every entry.
TEST_F(Lobby, FromTheSecondEntryOnADragOntoTheShopStillShowsTheShopsBalances) {
    PlayToLobby();
    // Changing to the phase that is already current makes a second entry, on which the bottom bar
    // takes its own place again.
    PhaseManager::Instance().ChangePhase(Phase::MainMenu);
    Play(1);
    DragOnePageRight();
    ASSERT_EQ(Main().MainTabState(), eMainTabState::Shop);
    EXPECT_EQ(PanelRegistry::Instance().Get<PanelBottom>()->TabState(), eMainTabState::Shop);
    EXPECT_TRUE(Part<PanelTop>("m_LabelCoinShop")->ActiveSelf());
    EXPECT_FALSE(Part<PanelTop>("m_LabelCoin")->ActiveSelf());
}

// The rank effects of the home page play once the player chooses to go home, by a tab or a request, and not when a
// drag passes by it.
TEST_F(Lobby, ArrivingHomeByATabOrARequestPlaysTheRankEffectAndADragDoesNot) {
    PlayToLobby();
    const Ref<UIEventMainButton> masters = Main().GetEventButton(EEventType::MASTERS);
    ASSERT_TRUE(masters);
    const auto effect = masters->Object().Find("AnimationRankEffect")->GetComponent<AnimationPlayer>();
    // Hands the manager a ranking answer directly, so the rank moves at a chosen moment without
    // asking the server.
    const auto rankTo = [](int rank) {
        auto mine = std::make_shared<CMastersRankingRecordInfo>();
        mine->Rank = rank;
        MastersManager::Instance().OnSearchMastersMyRankAckEvent({.RecordInfo = mine});
    };
    // Held at its start, an effect that began still plays once the page has settled.
    effect->SetSpeed(0);
    // The effect is stopped first because, held at speed 0, it would not end by itself, and one
    // left from an earlier arrival would look like a new one.
    const auto playsOn = [&](const auto& arrive) {
        effect->Stop();
        arrive();
        return effect->IsPlaying();
    };
    const auto tapTab = [&](std::string_view tab) {
        TapOn<PanelBottom>(fmt::format("m_TabTable/{}", tab));
        Play(1.5f);
    };

    rankTo(12);
    tapTab("Fishing");
    EXPECT_FALSE(playsOn([&] { tapTab("Home"); })) << "the first rank seen is only kept";
    // The move from 12 to 15 is still waiting after the drag home, which does not use it up. The
    // next arrival by the tab plays it.
    rankTo(15);
    tapTab("Fishing");
    EXPECT_FALSE(playsOn([&] { DragOnePageRight(); }));
    ASSERT_EQ(Main().MainTabState(), eMainTabState::Main);
    tapTab("Fishing");
    EXPECT_TRUE(playsOn([&] { tapTab("Home"); })) << "the rank that moved before the drag";
    rankTo(20);
    GoTo(eMainTabState::Fishing);
    EXPECT_TRUE(playsOn([&] { GoTo(eMainTabState::Main); }));
}

TEST_F(Lobby, AFullPullCastsWithoutTurningThePageAndAShortOneDoesNot) {
    PlayToLobby();
    GoTo(eMainTabState::Fishing);
    const float restX = Main().ScrollX();
    const Vec3 handleAtRest = Part("m_MainTouchBtn")->Position();

    // Pulled 48% of the way, the handle is held but the needle does not start, so letting go sends
    // nothing and the handle returns to where it rested.
    PullHandle(0.4f);
    EXPECT_EQ(Drag(), DragStates::Catch);
    Release();
    EXPECT_EQ(Drag(), DragStates::None);
    EXPECT_TRUE(casts.empty());
    EXPECT_NEAR(Part("m_MainTouchBtn")->Position().y, handleAtRest.y, 1e-4f);

    PullHandle(1);
    EXPECT_EQ(Drag(), DragStates::Ready) << "the full pull starts the needle";
    EXPECT_NEAR(Main().ScrollX(), restX, 1) << "the handle does not drag the page";
    // The needle swings for a moment before the release, and the release is what sends the cast.
    Play(0.3f);
    Release();
    ASSERT_EQ(casts.size(), 1u);
    ASSERT_TRUE(WaitFor([] { return Current() == Phase::Single; }, 15));

    // Back from the game, the page is at rest on the fishing page and casts again.
    Play(1);
    // Sent back by a change of phase, the lobby must have cleared the finished cast, or the drag
    // state would not be None and the next pull could not reach Ready.
    PhaseManager::Instance().ChangePhase(Phase::MainMenu);
    Play(1.5f);
    EXPECT_EQ(Main().MainTabState(), eMainTabState::Fishing);
    EXPECT_EQ(Drag(), DragStates::None);
    PullHandle(1);
    EXPECT_EQ(Drag(), DragStates::Ready);
}

TEST_F(Lobby, ComingBackFromTheBackgroundAbandonsASwingingCast) {
    PlayToLobby();
    GoTo(eMainTabState::Fishing);
    PullHandle(1);
    ASSERT_EQ(Drag(), DragStates::Ready);
    engine.SetPaused(true);
    // The finger lifts while the game is paused. Coming back must therefore drop the swinging
    // needle without taking this release for a cast.
    Input::Instance().Release();
    engine.SetPaused(false);
    Play(0.5f);
    EXPECT_EQ(Drag(), DragStates::None);
    EXPECT_TRUE(casts.empty()) << "nothing is sent";
    EXPECT_FALSE(Part("m_MainGaugeGroup")->ActiveSelf());
    PullHandle(1);
    EXPECT_EQ(Drag(), DragStates::Ready) << "and the next cast starts as usual";
}

TEST_F(Lobby, AReleaseBeforeTheHandleIsMeasuredLeavesItWhereItRests) {
    PlayToLobby();
    GoTo(eMainTabState::Fishing);
    const Vec3 handleAtRest = Part("m_MainTouchBtn")->Position();
    // No frame runs between the press and the release, so the handle has not been measured yet. A
    // return based on that missing measure would move it away from its resting place.
    Input::Instance().Press(CentreOf("m_MainTouchBtn"));
    Input::Instance().Release();
    Play(0.2f);
    EXPECT_NEAR(Part("m_MainTouchBtn")->Position().y, handleAtRest.y, 1e-4f);
    PullHandle(1);
    EXPECT_EQ(Drag(), DragStates::Ready) << "the measure taken afterwards still works";
}

TEST_F(Lobby, ARefusedCastReportsTheMissAndReturnsToRest) {
    // Setting a scenario replaces the one chosen by the fixture, so the finished tutorial has to
    // be named again. It must be set before the game starts.
    servers.scenarios.Set("refuse-cast,tutorial-done");
    PlayToLobby();
    GoTo(eMainTabState::Fishing);
    PullHandle(1);
    Release();
    // The cast does go out: the refusal comes in the answer, not from a check before sending.
    ASSERT_EQ(casts.size(), 1u);
    // Both have to be back at rest, the handle's drag state and the page's start type, before
    // another pull can count as a new cast.
    ASSERT_TRUE(
        WaitFor([] { return Drag() == DragStates::None && Main().GameStartType() == PanelMain::StartType::none; }, 15));
    Play(1);
    EXPECT_EQ(Current(), Phase::MainMenu);
    EXPECT_TRUE(Part("m_MainTouchGroup")->ActiveSelf());
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence());
    // The page is at rest again, and once the notice is read a second cast goes out.
    ASSERT_TRUE(PanelRegistry::Instance().Get<PanelPopupCommon>()->ActiveSelf());
    // The notice lies over the page and has to be closed before the handle can be pulled again.
    TapOn<PanelPopupCommon>("m_CenterOkBtn");
    Play(0.5f);
    servers.scenarios.Set(kPastTutorial);
    PullHandle(1);
    Release();
    EXPECT_EQ(casts.size(), 2u);
}

TEST_F(Lobby, ARefusedPreviewCastLeavesNeitherTheBlockerNorThePreview) {
    servers.scenarios.Set("refuse-cast,tutorial-done");
    PlayToLobby();
    constexpr int kPreview = static_cast<int>(EBoosterID::PREVIEW);
    // The booster must be unlocked and in stock before it is switched on, since an unlocked one
    // with none left is switched off.
    EquipManager::Instance().SetMyBooster({std::make_shared<CPlayerBoosterInfo>(
        CPlayerBoosterInfo{static_cast<uint8_t>(kPreview), EBoosterState::UNLOCKED, 1})});
    EquipManager::Instance().OnOffMyBooster(kPreview, true);
    GoTo(eMainTabState::Fishing);
    PullHandle(1);
    Release();
    ASSERT_EQ(casts.size(), 1u);
    // The error is waited for first because it passes: the page leaves it again as it returns to
    // rest, and waiting for the rest alone would not show that the refusal was seen.
    ASSERT_TRUE(WaitFor([] { return Main().GameStartType() == PanelMain::StartType::Error; }, 5));
    ASSERT_TRUE(WaitFor([] { return Drag() == DragStates::None; }, 15));
    // The preview was expected from the moment of the cast, so a refusal has to cancel it. Left
    // pending, it would still be waiting for a fish that does not come.
    EXPECT_FALSE(BoosterPreview::Instance().IsPending());
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence());
}

TEST_F(Lobby, ThePreviewBoosterShowsTheFishBeforeTheFight) {
    PlayToLobby();
    constexpr int kPreview = static_cast<int>(EBoosterID::PREVIEW);
    EquipManager::Instance().SetMyBooster({std::make_shared<CPlayerBoosterInfo>(
        CPlayerBoosterInfo{static_cast<uint8_t>(kPreview), EBoosterState::UNLOCKED, 2})});
    EquipManager::Instance().OnOffMyBooster(kPreview, true);
    GoTo(eMainTabState::Fishing);
    PullHandle(1);
    Release();
    ASSERT_TRUE(WaitFor([] { return Current() == Phase::Single; }, 15));
    PanelPopupPreviewBooster& preview = *PanelRegistry::Instance().Get<PanelPopupPreviewBooster>();
    // The preview opens after the phase has changed, and the fish's name may arrive later still,
    // so each is waited for on its own.
    ASSERT_TRUE(WaitFor([&] { return preview.ActiveSelf(); }, 5));
    const auto name = Part<PanelPopupPreviewBooster>("lbFishName")->GetComponent<Label>();
    EXPECT_TRUE(WaitFor([&] { return !name->Text().empty(); }, 5));
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence());
    TapOn<PanelPopupPreviewBooster>("BtnNextFish");
    EXPECT_EQ(casts.size(), 2u) << "the next fish is asked for with the same cast";
    // The second request puts up the input blocker again, and Close can be touched once the answer
    // has taken it down.
    EXPECT_TRUE(WaitFor([] { return !UIPopupPanelManager::IsActiveInputDefence(); }, 5));
    TapOn<PanelPopupPreviewBooster>("BtnClose");
    EXPECT_FALSE(preview.ActiveSelf());
    EXPECT_FALSE(BoosterPreview::Instance().IsPending());
}

TEST_F(Lobby, TheClubTabOnlySaysItIsComingAndTheCurrentTabDoesNothing) {
    PlayToLobby();
    PanelBottom& bar = *PanelRegistry::Instance().Get<PanelBottom>();
    int changes = 0;
    // Counts what the bar tells its listeners. A press on the current tab is swallowed by the bar,
    // while a request through UIManager is passed on even when the page stays the same, so the
    // count ends at 1.
    bar.CallbackOnTabChange.Add(&bar, [&](eMainTabState) { ++changes; });
    TapOn<PanelBottom>("m_TabTable/Club");
    Play(0.5f);
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupComingSoon")->ActiveSelf());
    EXPECT_EQ(bar.TabState(), eMainTabState::Main);
    EXPECT_EQ(Main().MainTabState(), eMainTabState::Main);
    EXPECT_EQ(changes, 0);
    // Put away at once, so the popup does not lie over the bar for the rest of the test.
    PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupComingSoon")->OutNow();
    bar.OnClickFunction(*Part<PanelBottom>("m_TabTable/Home"));
    EXPECT_EQ(changes, 0) << "pressing the current tab";
    UIManager::Instance().MainTabChange(eMainTabState::Main);
    EXPECT_EQ(changes, 1) << "a request for the current tab is still told";
}

TEST_F(Lobby, TheSecondLayoutCastsWithTwoTaps) {
    servers.scenarios.Set("two-taps");
    PlayToLobby();
    GoTo(eMainTabState::Fishing);
    EXPECT_FALSE(Part("m_MainTouchBtn")->ActiveInHierarchy());
    // In this layout one button does both jobs: the first tap starts the needle and the second
    // sends the cast.
    TapOn("m_MainStartBtnTypeB");
    EXPECT_EQ(Drag(), DragStates::Ready);
    Play(0.4f);
    TapOn("m_MainStartBtnTypeB");
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_FALSE(Part("m_MainStartBtnTypeB")->ActiveInHierarchy()) << "the controls hide while the cast flies";
    // The handler is called directly, because TapOn refuses a part that is not visible. This
    // stands for a click that arrives just after the controls have hidden.
    Main().OnClickFunction(*Part("m_MainStartBtnTypeB"));
    EXPECT_EQ(casts.size(), 1u) << "and a tap then does nothing";
    EXPECT_TRUE(WaitFor([] { return Current() == Phase::Single; }, 15));
}

TEST_F(Lobby, ACastCutShortByALogoutDoesNotLockTheNextLobby) {
    PlayToLobby();
    GoTo(eMainTabState::Fishing);
    PullHandle(1);
    ASSERT_EQ(Drag(), DragStates::Ready);
    EXPECT_FALSE(Main().IsInit) << "the first entry has sent the once-a-login requests";
    // The logout comes while the needle swings and the finger is still down. The state of the cast
    // must not outlive the session, or the next lobby would start in Ready and take no new pull.
    AccountManager::Instance().Logout();
    Input::Instance().Release();
    ASSERT_TRUE(WaitFor([] { return Current() == Phase::Title; }));
    EXPECT_TRUE(Main().IsInit) << "the next login sends them again";
    // Nothing is pressed here: the title logs in again by itself and leads back to the lobby.
    ASSERT_TRUE(WaitFor([] { return Current() == Phase::MainMenu; }));
    Play(0.5f);
    GoTo(eMainTabState::Fishing);
    EXPECT_EQ(Drag(), DragStates::None);
    PullHandle(1);
    EXPECT_EQ(Drag(), DragStates::Ready);
    Release();
    EXPECT_TRUE(WaitFor([] { return Current() == Phase::Single; }, 15)) << "and the cast goes through";
}

TEST_F(Lobby, EachPageIsTheComponentThatTheListOfPagesNamesForItsTab) {
    PlayToLobby();
    // Which tabs hold the page that the list names for them.
    const auto carried = []<class... Pages>(PageList<Pages...>) {
        int tab = 0;
        // A braced list is evaluated from left to right, so tab++ pairs the first page type with
        // tab 0, the second with tab 1, and so on. As arguments of an ordinary call the order
        // would not be guaranteed.
        return std::vector<bool>{
            static_cast<bool>(Main().PageObject(static_cast<eMainTabState>(tab++))->GetComponent<Pages>())...};
    };
    EXPECT_THAT(carried(LobbyPages{}), testing::Each(true));
    EXPECT_EQ(LobbyPages::kCount, PanelMain::kPageCount);
    // One past the last page gives an empty reference, not a page.
    EXPECT_FALSE(Main().PageObject(static_cast<eMainTabState>(PanelMain::kPageCount)));
}

TEST_F(Lobby, ARankChangeWaitsForTheRushButtonToShow) {
    PlayToLobby();
    const Ref<PanelTop> top = PanelRegistry::Instance().Get<PanelTop>();
    const Ref<SceneObject> upArrow = Part<PanelTop>("m_FishRushUpAni");
    ASSERT_FALSE(top->goRushBtnGroup->ActiveSelf()) << "a new player has not reached the rush";
    const Ref<UIEventMainButton> home = Main().GetEventButton(EEventType::RUSH);
    ASSERT_FALSE(home->ActiveSelf()) << "nor does the home page show it";
    auto mine = std::make_shared<CRushRankingRecordInfo>();
    mine->Rank = 12;
    FishRushManager::Instance().OnSearchRushMyRankAck({.RecordInfo = mine});
    // Taking the bar out and bringing it in again repeats its entry, which is when a waiting rank
    // change gets its chance to play.
    const auto enterAgain = [&] {
        top->OutNow();
        top->In();
        Play(0.1f);
    };
    enterAgain();
    EXPECT_FALSE(upArrow->ActiveSelf());

    // The level is exactly the one that unlocks the rush, so the test also fixes that reaching it
    // is enough. The PID is the player's own, and the fields not named keep their defaults.
    GS2CProtocol_NotifyPlayerInfo info{.PID = AccountManager::Instance().PID(),
                                       .Level = DataManager::Instance().GetRushConfig<int>("RushUnlockLevel")};
    AccountManager::Instance().SetPlayerInfo(info);
    ASSERT_TRUE(top->goRushBtnGroup->ActiveSelf());
    EXPECT_TRUE(home->ActiveSelf()) << "the level reached shows the home page's button too";
    enterAgain();
    EXPECT_TRUE(upArrow->ActiveSelf()) << "the rank that came while the button hid shows once it is there";
}

TEST_F(Lobby, AScreenReachesTheLobbysBarsThroughTheWorld) {
    PlayToLobby();
    const Ref<PanelTop> top = PanelRegistry::Instance().Get<PanelTop>();
    const auto shown = [](std::string_view part) { return Part<PanelTop>(part)->ActiveSelf(); };
    // Shows the shop's balances while the home page is open, which tells an explicit choice from
    // one that follows the page. The second call goes back to the page's own.
    Bars().ShowBalancesFor(eMainTabState::Shop);
    EXPECT_TRUE(shown("m_LabelCoinShop"));
    EXPECT_FALSE(shown("m_LabelCoin"));
    Bars().ShowBalancesOfCurrentPage();
    EXPECT_FALSE(shown("m_LabelCoinShop"));
    EXPECT_TRUE(shown("m_LabelCoin"));

    const Ref<Widget> topRow = Part<PanelTop>("m_PlayUIAni")->GetComponent<Widget>();
    const Ref<SceneObject> bottomBar = Part<PanelBottom>("m_PlayUIAni");
    // Taken before the animation starts, to compare both the lowered bar and its return.
    const Vec3 bottomAtRest = bottomBar->Position();
    Bars().PlayCastAnimation(true);
    Play(0.5f);
    EXPECT_LT(topRow->Alpha(), 1) << "the cast fades the top bar's row";
    EXPECT_LT(bottomBar->Position().y, bottomAtRest.y) << "and lowers the bottom bar";
    Bars().PlayCastAnimation(false);
    Play(0.1f);
    // Compared exactly, since the row has to be fully opaque again and not merely close to it.
    EXPECT_EQ(topRow->Alpha(), 1);
    EXPECT_NEAR(bottomBar->Position().y, bottomAtRest.y, 1e-3f);

    Bars().ShowTopBar(false);
    EXPECT_FALSE(top->ActiveSelf());
    Bars().ShowTopBar(true);
    EXPECT_TRUE(top->ActiveSelf());
}

// The rod badge follows the lure in use while the lobby shows, so news of the lures redraws it.
TEST_F(Lobby, NewsOfTheLuresRedrawsTheTopBarsRod) {
    PlayToLobby();
    EquipManager& gear = EquipManager::Instance();
    const EquipManager::Rod rod = gear.GetMyEquipInfo();
    ASSERT_TRUE(rod);
    const Ref<Label> level = Part<PanelTop>("m_EquipLevel")->GetComponent<Label>();
    ASSERT_EQ(level->Text(), std::to_string(rod->Level));
    // A copy is raised, so the record held in rod keeps its old level for the comparison that
    // follows.
    auto raised = std::make_shared<CPlayerEquipInfo>(*rod);
    raised->Action = EEquipAction::MODIFY;
    raised->Level = rod->Level + 4;
    gear.SetEquipList({raised});
    ASSERT_EQ(level->Text(), std::to_string(rod->Level)) << "the rods' own news redraws nothing";
    // The lure itself is unchanged. Its news alone makes the badge read the rod again, and the
    // text then jumps by the 4 levels added above.
    gear.SetLureInfo({gear.MyLureInfo()});
    EXPECT_EQ(level->Text(), std::to_string(raised->Level));
}

// One who has fished a while stands some way into a level, so the top bar's gauge shows what is done of it.
TEST_F(Lobby, AVeteransGaugeShowsTheLevelPartlyDone) {
    servers.scenarios.Set("veteran");
    PlayToLobby();
    const float done = Part<PanelTop>("m_ExpGauge")->GetComponent<Sprite>()->FillAmount();
    // Both ends are excluded: an empty gauge would mean no progress and a full one a level already
    // finished.
    EXPECT_GT(done, 0);
    EXPECT_LT(done, 1);
}

TEST_F(Lobby, ARiseOfCoinsPlaysItsEffectAndAFallNothing) {
    PlayToLobby();
    const auto coinRise = Part<PanelTop>("AniUpCoin")->GetComponent<AnimationPlayer>();
    const auto goldRise = Part<PanelTop>("AniUpGoldBar")->GetComponent<AnimationPlayer>();
    // The fall comes first, while neither effect has played, so silence here cannot be mistaken
    // for an effect that has ended. The first flag stands for a rise of coins, and the gold's
    // effect stays still throughout.
    AccountManager::Instance().CallbackUpdateMoney(false, false);
    Play(0.05f);
    EXPECT_FALSE(coinRise->IsPlaying());
    AccountManager::Instance().CallbackUpdateMoney(true, false);
    Play(0.05f);
    EXPECT_TRUE(coinRise->IsPlaying());
    EXPECT_FALSE(goldRise->IsPlaying());
}

TEST_F(Lobby, TheMapAndTheLureFollowTheLanguage) {
    PlayToLobby();
    const auto label = [](std::string_view path) { return Part(path)->GetComponent<Label>()->Text(); };
    // Kept from the starting language. The labels must change on their own, since the lobby is
    // neither left nor entered again after the switch.
    const std::string map = label("m_MapName");
    ASSERT_FALSE(map.empty());
    Localization::Instance().SetCurrentLanguage("Korean");
    Play(0.1f);
    EXPECT_NE(label("m_MapName"), map);
    EXPECT_EQ(label("m_MapName"), Localize("Map_Lake"));
    EXPECT_EQ(label("m_FishName"), Localize("Lure_Lake"));
}

TEST_F(Lobby, APopupUnderTheTopBarLiftsItAndPutsItBack) {
    PlayToLobby();
    const auto panel = PanelRegistry::Instance().Get<PanelTop>()->GetComponent<DrawPanel>();
    UIManager::Instance().SetTopDepth(1001);
    EXPECT_EQ(panel->Depth(), 1001);
    UIManager::Instance().SetTopDepth(9);
    EXPECT_EQ(panel->Depth(), 9) << "a popup opened afterwards covers the bar again";
}

TEST_F(Lobby, TheTimeLeftShowsItsTwoLargestUnits) {
    PlayToLobby();
    // 27 hours are 1 day and 3 hours. One second short of an hour still reads as 59 minutes and 59
    // seconds, a full hour changes to hours and minutes, and nothing left reads as 0 and 0.
    EXPECT_EQ(PanelTop::RemainingTimeText(TimeSpan::FromHours(27)), LocalizeFormat("PublicTimeDH", 1, 3, 0));
    EXPECT_EQ(PanelTop::RemainingTimeText(TimeSpan::FromSeconds(59 * 60 + 59)), LocalizeFormat("PublicTimeMS", 59, 59));
    EXPECT_EQ(PanelTop::RemainingTimeText(TimeSpan::FromHours(1)), LocalizeFormat("PublicTimeHM", 1, 0));
    EXPECT_EQ(PanelTop::RemainingTimeText(TimeSpan()), LocalizeFormat("PublicTimeMS", 0, 0));
    // Guards the comparisons above, which would also hold if both sides came out empty.
    EXPECT_FALSE(PanelTop::RemainingTimeText(TimeSpan::FromHours(27)).empty());
}

TEST_F(Lobby, ARoundsLastCallHasItsOwnLabelAndTheEndOfTheRoundShowsTheBreak) {
    PlayToLobby();
    const int lastCall = DataManager::Instance().GetRushConfig<int>("RushLastCall");
    // The break further down starts at lastCall - 2 seconds and is read at lastCall - 3, so a
    // smaller value would leave no time to show.
    ASSERT_GT(lastCall, 2);
    const DateTime now = ServerNow();
    // The round ends one second beyond the threshold. With a last call of 10 s it has 11 s to go:
    // after 0.5 s, 10.5 reads as 10 and the usual label stays, and after 1.5 s, 9.5 reads as 9 and
    // the last call takes over.
    FishRushManager::Instance().OnNotifyRushEventInfo({.State = ESeasonState::RUNNING,
                                                       .StartTime = now.AddHours(-1),
                                                       .EndTime = now.AddDays(1),
                                                       .RoundStartTime = now.AddHours(-1),
                                                       .RoundEndTime = now.AddSeconds(lastCall + 1)});
    const Ref<Label> countdown = Part<PanelTop>("m_LabelFishRushTime")->GetComponent<Label>();
    const Ref<Label> lastCallLabel = Part<PanelTop>("m_LabelFishRushLastCall")->GetComponent<Label>();
    Play(0.5f);
    EXPECT_TRUE(countdown->ActiveSelf());
    EXPECT_FALSE(lastCallLabel->ActiveSelf()) << "at the threshold the countdown keeps its own label";
    Play(1);
    EXPECT_FALSE(countdown->ActiveSelf());
    EXPECT_TRUE(lastCallLabel->ActiveSelf());
    EXPECT_EQ(lastCallLabel->Text(), PanelTop::RemainingTimeText(TimeSpan::FromSeconds(lastCall - 1)));
    // Runs past the end of the round by about half a second, so the time shown has to stop at 0
    // instead of going below it.
    Play(static_cast<float>(lastCall));
    EXPECT_TRUE(countdown->ActiveSelf());
    EXPECT_FALSE(lastCallLabel->ActiveSelf());
    EXPECT_EQ(countdown->Text(), LocalizeFormat("PublicTimeMS", 0, 0));
    EXPECT_EQ(Part<PanelTop>("m_LabelFishRushRank")->GetComponent<Label>()->Text(), PanelTop::STR_BREAK_RANK);

    // The break counts down to the next season and keeps the last call of the round before it.
    const DateTime later = ServerNow();
    FishRushManager::Instance().OnNotifyRushEventInfo(
        {.State = ESeasonState::BREAK, .StartTime = later.AddSeconds(lastCall - 2), .EndTime = later.AddHours(-1)});
    // Of lastCall - 2 seconds half a second has gone, and the rest is cut to whole seconds: with
    // 10, 7.5 reads as 7, which is lastCall - 3.
    Play(0.5f);
    EXPECT_TRUE(lastCallLabel->ActiveSelf());
    EXPECT_EQ(lastCallLabel->Text(), PanelTop::RemainingTimeText(TimeSpan::FromSeconds(lastCall - 3)));
}

/// The lobby of the events scenario, whose last masters season and rush round have left a reward each.
struct EventButtons : ScreenFixture {
    EventButtons() : ScreenFixture("events") { Wait(2); }
    // Reads a label by the names of its panel and part, so the same helper serves any panel that
    // is a UIPopupPanel.
    static std::string RankOn(std::string_view panel, std::string_view path) {
        return PanelRegistry::Instance().Get<UIPopupPanel>(panel)->Object().Find(path)->GetComponent<Label>()->Text();
    }
};

TEST_F(EventButtons, OnceTheRewardsAreClaimedTheTopBarAndTheHomePageShowOneRank) {
    // Before the claim the top bar shows the rank of the reward that waits at the head of the
    // queue.
    EXPECT_EQ(RankOn("PanelTop", "m_LabelMastersRank"),
              std::to_string(MastersManager::Instance().EventRankingRewardInfoQueue().Peek()->Rank));
    // The claims come up one after the other, masters first, so each is waited for and claimed
    // before the next is looked for.
    for (const std::string_view claim : {PanelRegistry::kMastersClaimReward, PanelRegistry::kRushClaimReward}) {
        const Ref<UIPopupPanel> popup = PanelRegistry::Instance().Get<UIPopupPanel>(claim);
        ASSERT_TRUE(WaitFor([&] { return popup->ActiveSelf(); })) << claim;
        TapOn(*popup->Object().Find("BtnClaim"));
        Wait(1);
    }
    // Neither event has a record of this season yet: both buttons of each say so alike.
    ASSERT_FALSE(MastersManager::Instance().myRecordInfo());
    const auto home =
        PanelRegistry::Instance().Get<UIPopupPanel>("PanelMain")->Object().GetComponentsInChildren<UIEventMainButton>();
    ASSERT_EQ(home.size(), 2u);
    for (const Ref<UIEventMainButton>& button : home) {
        // Each home button is matched by its type with the top bar's label for the same event,
        // whatever order the buttons are found in.
        const std::string top = button->Type() == EEventType::RUSH ? RankOn("PanelTop", "m_LabelFishRushRank")
                                                                   : RankOn("PanelTop", "m_LabelMastersRank");
        EXPECT_EQ(top, button->Object().Find("LabelRank")->GetComponent<Label>()->Text()) << button->Object().Path();
    }
}

// Unlike the home page's button, the top bar's claims a season's masters reward that waits, as the rush's does.
TEST_F(EventButtons, TheTopBarsMastersButtonClaimsTheRewardOfAnySeason) {
    ASSERT_FALSE(MastersManager::Instance().IsBeginner());
    const Ref<UIPopupPanel> claim = PanelRegistry::Instance().Get<UIPopupPanel>(PanelRegistry::kMastersClaimReward);
    ASSERT_TRUE(WaitFor([&] { return claim->ActiveSelf(); }));
    // The popup is put away without claiming, so the reward goes on waiting for the button. The
    // others are dismissed too, as they would lie over the top bar and catch the tap.
    claim->OutNow();
    Wait(1);
    for (const std::string_view other :
         {PanelRegistry::kRushClaimReward, std::string_view("PanelPopupQuestSeasonReward")})
        PanelRegistry::Instance().Get<UIPopupPanel>(other)->OutNow();
    Wait(1);
    ASSERT_TRUE(MastersManager::Instance().CanReceiveReward());
    ASSERT_FALSE(claim->ActiveSelf());
    TapOn(*PanelRegistry::Instance().Get<UIPopupPanel>("PanelTop")->Object().Find("m_BtnMasters"));
    EXPECT_TRUE(WaitFor([&] { return claim->ActiveSelf(); }, 5));
    // The button leads to the claim in place of the event's own screen while a reward waits.
    EXPECT_FALSE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelMasters")->ActiveSelf());
}

// The top bar stands over the rods and the lure collection: its event buttons close them before their popup opens,
// as its rod badge does.
TEST_F(EventButtons, TheTopBarsEventButtonsCloseTheRodsBeforeOpeningTheirPopup) {
    // With the rewards claimed, the event buttons open their own screens instead of the claim
    // popups.
    for (const std::string_view claim : {PanelRegistry::kMastersClaimReward, PanelRegistry::kRushClaimReward}) {
        const Ref<UIPopupPanel> popup = PanelRegistry::Instance().Get<UIPopupPanel>(claim);
        ASSERT_TRUE(WaitFor([&] { return popup->ActiveSelf(); })) << claim;
        TapOn(*popup->Object().Find("BtnClaim"));
        Wait(1);
    }
    // The quests' season-over popup, which the lobby shows next.
    const Ref<UIPopupPanel> seasonOver = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupQuestSeasonReward");
    ASSERT_TRUE(WaitFor([&] { return seasonOver->ActiveSelf(); }));
    seasonOver->OutNow();
    Wait(1);
    const Ref<UIPopupPanel> top = PanelRegistry::Instance().Get<UIPopupPanel>("PanelTop");
    const Ref<UIPopupPanel> rods = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupEquip");
    for (const auto& [button, screen] : {std::pair{"m_BtnFishRush", "PanelRush"}, {"m_BtnMasters", "PanelMasters"}}) {
        TapOn(*top->Object().Find("m_EquipBtn"));
        // The rods must really be open before the event button is tapped, or finding them closed
        // afterwards would prove nothing.
        ASSERT_TRUE(WaitFor([&] { return rods->ActiveSelf(); })) << button;
        TapOn(*top->Object().Find(button));
        const Ref<UIPopupPanel> popup = PanelRegistry::Instance().Get<UIPopupPanel>(screen);
        EXPECT_TRUE(WaitFor([&] { return popup->ActiveSelf(); })) << button;
        EXPECT_FALSE(rods->ActiveSelf()) << button;
        // Closed before the next round, which needs a free top bar to open the rods again.
        popup->OutNow();
        Wait(1);
    }
}

}  // namespace
