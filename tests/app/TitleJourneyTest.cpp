/*
 * Plays the game's start from the title to the lobby against simulated servers and a simulated
 * network, and checks what the player sees on the way. The fixture steps frames and pumps the wire
 * until a condition holds, and touches widgets by their place on the screen. Tests set a scenario
 * or a fault first, start the game, then watch popups, phase and account. Relaunched plays a
 * second start on the same device, for what must outlast a run.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "app/phases/PhaseTitle.h"
#include "core/PhaseManager.h"
#include "core/audio/AudioManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelFloatingNetwork.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/content/AssetLibrary.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/title/PanelPopupAgreementGDPR.h"
#include "lobby/title/PanelPopupAgreementTerms.h"
#include "lobby/title/PanelPopupCommon.h"
#include "lobby/title/PanelPopupMaintenance.h"
#include "lobby/title/PanelPopupUpdate.h"
#include "messages/AccountMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/GDPRManager.h"
#include "protocol/platform/login/LocalSignInService.h"
#include "protocol/platform/login/SignInServices.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/support/ConnectedFixture.h"

namespace {

using Phase = CommonDefine::Phase;

// The helpers find panels and managers through their singletons, so they are of use only after
// Start.
class TitleJourney : public ConnectedFixture {
    // Relaunched takes the clock, folders and wire from the fixture, which are not open to it
    // otherwise.
    friend struct Relaunched;

protected:
    void Start() { StartGame(world, {}); }
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // limit is counted in nominal frames, not in real time, and a timeout returns false for the
    // caller to assert on.
    bool WaitFor(const auto& condition, float seconds = 30) {
        for (float waited = 0; !condition(); waited += FrameClock::kNominalFrame) {
            if (waited > seconds) return false;
            // The wire has to be pumped along with each frame, or requests made in that frame
            // would get no further.
            Step();
            wire->Pump();
        }
        return true;
    }
    static Phase Current() { return PhaseManager::Instance().CurrentPhase(); }
    static bool InLobby() { return Current() == Phase::MainMenu; }
    static PhaseTitle::State TitleState() {
        const auto title = PhaseManager::Instance().GetPhaseBase(Phase::Title);
        // The cast relies on the Title phase being registered as a PhaseTitle.
        return static_cast<const PhaseTitle&>(*title).CurrentState();
    }
    template <class Panel>
    static bool IsOpen() {
        return PanelRegistry::Instance().Get<Panel>()->ActiveSelf();
    }
    template <class Panel>
    static Ref<SceneObject> Part(std::string_view path) {
        return PanelRegistry::Instance().Get<Panel>()->Object().Find(path);
    }
    template <class Panel>
    static std::string TextOf(std::string_view path) {
        return Part<Panel>(path)->template GetComponent<Label>()->Text();
    }
    /// Touches a part of a screen through the hit-testing, as a finger would.
    template <class Panel>
    void TapOn(std::string_view path) {
        const auto widget = Part<Panel>(path)->template GetComponent<Widget>();
        // A fatal assertion leaves only this helper; the test that called it runs on with the
        // failure recorded.
        ASSERT_TRUE(widget && widget->IsVisible()) << path;
        // As a finger would, wait for a request's blocker to come down.
        WaitFor([] { return !UIPopupPanelManager::IsActiveInputDefence(); }, 2);
        // Aims at the middle of the widget's rectangle, so anything lying over that point would
        // take the touch instead.
        Tap(widget->ScreenRect().Center());
        wire->Pump();
    }
    /// From the start to the lobby, accepting the terms when they are asked.
    void PlayToLobby() {
        // Either outcome ends the wait: a new player meets the terms, a returning one goes
        // straight to the lobby.
        ASSERT_TRUE(WaitFor([] { return InLobby() || IsOpen<PanelPopupAgreementTerms>(); }));
        if (IsOpen<PanelPopupAgreementTerms>()) TapOn<PanelPopupAgreementTerms>("btnStart");
        ASSERT_TRUE(WaitFor(&InLobby));
    }
    /// The notice that is up shows `text`; its OK then starts over and reaches the lobby, the trouble having passed.
    void ExpectNoticeThatRecovers(const std::string& text, const std::function<void()>& mend) {
        ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupCommon>(); }));
        EXPECT_EQ(TextOf<PanelPopupCommon>("m_NoticeLabel"), text);
        // Gives the title two seconds in which it could wrongly move on behind the notice.
        StepSeconds(2);
        EXPECT_EQ(Current(), Phase::Title);
        // The trouble must be gone before OK is tapped, since the tap starts the title over and
        // would run into it again.
        mend();
        TapOn<PanelPopupCommon>("m_CenterOkBtn");
        PlayToLobby();
    }
};

/// The game started once more on the same device, against the same servers, while the first run is stopped.
struct Relaunched {
    // Needs a first run whose connection is closed. It builds a world of its own but borrows what
    // belongs to the device and the servers.
    explicit Relaunched(TitleJourney& first) {
        // Shares the first run's clock, since the simulated network keeps time by it.
        world.Provide<Clock>(std::shared_ptr<Clock>(std::shared_ptr<Clock>{}, &first.clock));
        world.Emplace<Random>(2);
        world.Emplace<WorkQueue, InPlaceWork>();
        world.Emplace<Settings>(Settings::FromFile("content/settings.json"));
        // The same folders as the first run, so what that run saved is there to be found.
        world.Emplace<UserFolders>(first.folders);
        world.Emplace<Device, SimulatedDevice>();
        // One object serves as both the game connection and the web client, so faults set on the
        // wire reach both.
        world.Provide<Transport>(first.wire);
        world.Provide<HttpClient>(first.wire);
        engine = &world.Emplace<Engine>(Engine::Mode::OffScreen);
        StartGame(world, {});
    }

    World world;
    // Owned by the world above and valid as long as it lives.
    Engine* engine;
};

TEST_F(TitleJourney, AFirstStartAsksForTheTermsAndASecondAsksNothingAndKeepsTheAccount) {
    Start();
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupAgreementTerms>(); }));
    EXPECT_EQ(Current(), Phase::Title);
    // Time passes with the terms unanswered, to show that they wait for the player rather than run
    // out.
    StepSeconds(1);
    EXPECT_EQ(Current(), Phase::Title) << "the terms hold the title";
    TapOn<PanelPopupAgreementTerms>("btnStart");
    ASSERT_TRUE(WaitFor(&InLobby));
    const int64_t pid = AccountManager::Instance().PID();
    EXPECT_NE(pid, 0);
    const auto lobbyMusic = Resources().Load<AudioClip>("Sounds/MusicLobby");
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(lobbyMusic, AudioType::BGM));
    // Ends the first run's connection before the second one logs in.
    Net().Close(true);

    Relaunched second(*this);
    // WaitFor is no use here, since it steps the fixture's engine. This loop steps the second
    // engine and pumps the wire they share, for at most 600 frames.
    for (int frame = 0; frame < 600 && !InLobby(); ++frame) {
        // Checked on every frame, because terms that opened and closed again would be missed at
        // the end.
        ASSERT_FALSE(IsOpen<PanelPopupAgreementTerms>());
        second.engine->Step();
        wire->Pump();
    }
    EXPECT_TRUE(InLobby());
    // The same PID shows that the second start found the account again instead of making a new
    // one.
    EXPECT_EQ(AccountManager::Instance().PID(), pid);
}

TEST_F(TitleJourney, OnlyTheIntroAndAStepThatAsksForTheNextFrameHoldAFrameOfTheirOwn) {
    using State = PhaseTitle::State;
    Start();
    PlayToLobby();
    Net().Close(true);

    // A returning player's start, which no popup holds.
    Relaunched second(*this);
    std::vector<State> seen;
    for (int frame = 0; frame < 600 && !InLobby(); ++frame) {
        second.engine->Step();
        wire->Pump();
        const State state = TitleState();
        // Keeps each state once per stretch. The state is read after a whole frame, so a state
        // entered and left within one step never gets on the list; the expectations below rest on
        // that.
        if (!InLobby() && state != State::None && (seen.empty() || seen.back() != state)) seen.push_back(state);
    }
    ASSERT_TRUE(InLobby());
    // The title is drawn before the check blocks; the forced update, with nothing to force, goes on in its frame.
    EXPECT_EQ(seen.front(), State::TitleIntro);
    EXPECT_THAT(seen, testing::Contains(State::FacebookLogin));
    EXPECT_THAT(seen, testing::Not(testing::Contains(State::ForceUpdateApp)));
}

TEST_F(TitleJourney, ALogoutReturnsToTheTitleAndLogsInAgainWithoutAsking) {
    Start();
    PlayToLobby();
    const int64_t pid = AccountManager::Instance().PID();
    AccountManager::Instance().Logout();
    // Read without a step in between: the logout changes the phase at once.
    EXPECT_EQ(Current(), Phase::Title);
    ASSERT_TRUE(WaitFor(&InLobby));
    // Terms accepted before are not asked again, so nothing had to be tapped on the way back.
    EXPECT_FALSE(IsOpen<PanelPopupAgreementTerms>());
    EXPECT_EQ(AccountManager::Instance().PID(), pid);
}

TEST_F(TitleJourney, AConsentCountryAsksForTheNoticeAndTheAgeBeforeTheLobby) {
    // Set before the start, so that the first answers of the servers already name a consent
    // country.
    servers.scenarios.Set("gdpr");
    Start();
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupAgreementGDPR>(); }));
    EXPECT_TRUE(Part<PanelPopupAgreementGDPR>("btnNotUnder16")->ActiveSelf());
    EXPECT_FALSE(Part<PanelPopupAgreementGDPR>("btnStart")->ActiveSelf()) << "greyed until the notice is read";
    // The notice comes first, as the start button is not active until it is read.
    TapOn<PanelPopupAgreementGDPR>("btnReadNotice");
    TapOn<PanelPopupAgreementGDPR>("btnNotUnder16");
    TapOn<PanelPopupAgreementGDPR>("btnStart");
    // Waits only until the title leaves the privacy step, so that the second acceptance below
    // falls in the middle of the start and not in the lobby.
    ASSERT_TRUE(WaitFor([] { return TitleState() != PhaseTitle::State::PrivacyPolicy; }));
    ASSERT_EQ(Current(), Phase::Title);
    const PhaseTitle::State moved = TitleState();
    // Calls the panel directly, as a repeated tap would; the state must stay and no input blocker
    // may come up.
    PanelRegistry::Instance().Get<PanelPopupAgreementGDPR>()->Accept();
    EXPECT_EQ(TitleState(), moved) << "a second start moves nothing on";
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence()) << "nor waits for an answer";
    ASSERT_TRUE(WaitFor(&InLobby));
    EXPECT_TRUE(GDPRManager::Instance().IsCheckPrivacyPolicy());
    EXPECT_FALSE(GDPRManager::Instance().IsUnder16());
    EXPECT_TRUE(prompts.errors.empty());
}

using MaintenanceTime = EngineFixture;

TEST_F(MaintenanceTime, CountsWholeDaysAsHours) {
    // 90,000 seconds are 25 hours, not a day and an hour. 3725 splits into 3600 + 120 + 5. Leading
    // units that are zero are left out, the first unit shown is not padded, and those after it
    // have two digits.
    const std::pair<int, const char*> cases[] = {
        {90'000, "25h 00m 00s"}, {3725, "1h 02m 05s"}, {65, "1m 05s"}, {9, "9s"}};
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(PanelPopupMaintenance::FormatRemainTime(TimeSpan::FromSeconds(seconds)), shown) << seconds;
    }
}

TEST_F(TitleJourney, TheConsentTextComesOncePerOpening) {
    Start();
    PlayToLobby();
    // Any text that the sandbox serves will do for the privacy policy.
    ASSERT_TRUE(CReferenceManager::Instance().LoadTable(
        "RefGDPRConfig", "Need16Agreement;1##PrivacyPolicyURL;http://sandbox/files/manifest.json"));
    const auto popup = PanelRegistry::Instance().Get<PanelPopupAgreementGDPR>();
    const auto lines = [&] { return Part<PanelPopupAgreementGDPR>("table")->ChildCount(); };
    // Opened twice on the same panel: lines kept from the first opening would make the count 2 on
    // the second.
    for (int opening = 0; opening < 2; ++opening) {
        popup->SetPopupType(PanelPopupAgreementGDPR::AgreementTypes::OnlyPN, "", nullptr);
        UIPopupPanelManager::PlayPopup(popup);
        Wait(1);
        EXPECT_EQ(lines(), 1) << "opening " << opening;
        // This type of popup does not ask for the age.
        EXPECT_FALSE(Part<PanelPopupAgreementGDPR>("btnNotUnder16")->ActiveSelf());
        // Closes the popup at once, so that the next round is a true reopening.
        popup->OutNow();
    }
}

TEST_F(TitleJourney, MaintenanceCountsDownAndItsButtonQuits) {
    servers.scenarios.Set("maintenance");
    Start();
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupMaintenance>(); }));
    StepSeconds(2);
    // Only the hour is fixed, since the countdown has been running for a while by now and the
    // minutes and seconds depend on it.
    EXPECT_THAT(TextOf<PanelPopupMaintenance>("m_NoticeTime"), testing::MatchesRegex("1h [0-9]{2}m [0-9]{2}s"));
    EXPECT_EQ(Current(), Phase::Title);
    TapOn<PanelPopupMaintenance>("m_btnOk");
    EXPECT_TRUE(device.WantsToQuit());
}

TEST_F(TitleJourney, AnEndedMaintenanceLetsThePlayerBackIn) {
    servers.scenarios.Set("maintenance");
    Start();
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupMaintenance>(); }));
    // The servers are well again before the popup is touched, so the restart at the end finds no
    // maintenance.
    servers.scenarios.Set("");
    const auto popup = PanelRegistry::Instance().Get<PanelPopupMaintenance>();
    popup->OutNow();
    // Sets the time to zero while the popup is closed and then plays it again, which spares the
    // test an hour of frames.
    popup->SetRemainSecond(0);
    UIPopupPanelManager::PlayPopup(popup);
    Step();
    EXPECT_EQ(TextOf<PanelPopupMaintenance>("m_NoticeContent1"), Localize("Maintenance_Body03"));
    EXPECT_FALSE(Part<PanelPopupMaintenance>("m_NoticeTime")->ActiveSelf());
    TapOn<PanelPopupMaintenance>("m_btnOk");
    // The button that quits during maintenance must not quit once it is over; it leads back into
    // the start.
    EXPECT_FALSE(device.WantsToQuit());
    PlayToLobby();
}

TEST_F(TitleJourney, AForcedUpdateOpensTheStoreAndAsksAgain) {
    servers.scenarios.Set("forced-update");
    Start();
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupUpdate>(); }));
    TapOn<PanelPopupUpdate>("BtnUpdate");
    EXPECT_THAT(device.OpenedAddresses, testing::ElementsAre("https://store.example/fishing"));
    // Returning from the store must not count as having updated, so the popup has to be there
    // still.
    StepSeconds(2);
    EXPECT_TRUE(IsOpen<PanelPopupUpdate>());
    EXPECT_EQ(Current(), Phase::Title);
    // The forced update comes before the login, so no account is in use yet.
    EXPECT_FALSE(AccountManager::Instance().IsLoggedIn());
}

TEST_F(TitleJourney, AnUnreachableResourceServerShowsTheNoticeUntilItIsBack) {
    wire->faults.serverAway = true;
    Start();
    ExpectNoticeThatRecovers(Localize("Error_1"), [&] { wire->faults.serverAway = false; });
}

TEST_F(TitleJourney, AnErrorOfTheResourceServerShowsItsCode) {
    // The server answers here, but with an error, so the notice shows that code's text and not the
    // one for an unreachable server.
    servers.resources.checkErrorCode = EResourceErrorCode::NOT_FOUND_CONNECT_INFO;
    Start();
    ExpectNoticeThatRecovers(Localize("Error_100"),
                             [&] { servers.resources.checkErrorCode = EResourceErrorCode::SUCCESS; });
}

// The parameter points to a member of Faults, so one test body covers a failed download and a
// damaged one.
class DownloadJourney : public TitleJourney,
                        public testing::WithParamInterface<std::string sandbox::Loopback::Faults::*> {};

TEST_P(DownloadJourney, AFailedOrDamagedTableArchiveShowsTheNoticeUntilItComesWhole) {
    servers.scenarios.Set("new-data");
    // Taken by reference, so that clearing it in the mend step below ends the fault on the wire
    // itself.
    std::string& fault = wire->faults.*GetParam();
    // The fault applies to downloads that match this text, here the table archive alone.
    fault = ".refs";
    Start();
    ExpectNoticeThatRecovers(Localize("PatchFail_Label"), [&] { fault.clear(); });
}

TEST_F(TitleJourney, ADamagedKeptTableArchiveIsFetchedAgainInTheSamePass) {
    servers.scenarios.Set("new-data");
    Start();
    PlayToLobby();
    Net().Close(true);
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folders.cache)) {
        if (entry.path().extension() == ".refs") kept.push_back(entry.path());
    }
    // With exactly one archive kept, the file damaged below is surely the one that the next start
    // reads.
    ASSERT_EQ(kept.size(), 1u);
    // The write returns an error value, so false means that it succeeded.
    ASSERT_FALSE(WriteFileSafely(kept[0], AsBytes("damaged on the device")));

    Relaunched second(*this);
    for (int frame = 0; frame < 600 && !InLobby(); ++frame) {
        // A notice on any frame would mean that the player was bothered with a repair that should
        // go unseen.
        ASSERT_FALSE(IsOpen<PanelPopupCommon>()) << TextOf<PanelPopupCommon>("m_NoticeLabel");
        second.engine->Step();
        wire->Pump();
    }
    EXPECT_TRUE(InLobby());
    // Reaching the lobby is not enough; the changed content shows that the archive was really
    // replaced.
    EXPECT_NE(ReadTextFile(kept[0]), "damaged on the device");
}

TEST_F(TitleJourney, AnArchiveNameWithoutAVersionLoadsNoTablesAndShowsTheNotice) {
    // The archive's name carries no version here, and the start must stop at the notice instead of
    // going on without tables.
    servers.resources.refsFileName = "http://127.0.0.1/tables.refs";
    Start();
    ExpectNoticeThatRecovers(Localize("PatchFail_Label"), [&] { servers.resources.refsFileName.clear(); });
}

INSTANTIATE_TEST_SUITE_P(FailedAndDamaged, DownloadJourney,
                         testing::Values(&sandbox::Loopback::Faults::failDownloads,
                                         &sandbox::Loopback::Faults::corruptDownloads));

TEST_F(TitleJourney, AFacebookLinkQueryWithoutAnAnswerEndsWithItsBlocker) {
    const auto facebook = std::make_shared<LocalSignInService>(SignInUser{.id = "fb-5", .firstName = "Ana"});
    SignInServices::Instance().Provide(EPlatform::FACEBOOK, facebook);
    // Signed in before the game starts, so the title finds a linked user and has a reason to ask
    // the server about it.
    facebook->SignIn({}, nullptr);
    Start();
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupAgreementTerms>(); }));
    // The server's answer is lost on the way.
    servers.server.On<C2GSProtocol_CheckInterlockedPlatformReq>([](sandbox::Session&, const auto&) {});
    TapOn<PanelPopupAgreementTerms>("btnStart");
    // First sees the blocker come up, since its absence later would prove nothing if it had never
    // been there.
    ASSERT_TRUE(WaitFor([] { return UIPopupPanelManager::IsActiveInputDefence(); }));
    EXPECT_EQ(TitleState(), PhaseTitle::State::FacebookLogin);
    // The lobby must come within 20 seconds though no answer arrives, so the query has to give up
    // by itself.
    ASSERT_TRUE(WaitFor(&InLobby, 20));
    // The lobby's own requests may hold input back for a moment, but no longer.
    EXPECT_TRUE(WaitFor([] { return !UIPopupPanelManager::IsActiveInputDefence(); }, 2));
}

TEST_F(TitleJourney, AFailedAppleSignInKeepsTheAccount) {
    Start();
    PlayToLobby();
    const int64_t pid = AccountManager::Instance().PID();
    auto& title = static_cast<PhaseTitle&>(*PhaseManager::Instance().GetPhaseBase(Phase::Title));
    // Called straight from the lobby; the failure must neither leave the lobby nor change the
    // account.
    title.AppleLogin();
    Wait(1);
    EXPECT_TRUE(InLobby());
    EXPECT_EQ(AccountManager::Instance().PID(), pid);
}

TEST_F(TitleJourney, AStalledLocalisationDownloadTimesOutAndTheGameGoesOn) {
    // Downloads of this kind hang rather than fail, so only a timeout can end them, and it must
    // come within PlayToLobby's wait.
    wire->faults.stallDownloads = ".zip";
    Start();
    PlayToLobby();
}

TEST_F(TitleJourney, ACutConnectionShowsTheSignAndResumesInTheLobby) {
    Start();
    PlayToLobby();
    const int64_t pid = AccountManager::Instance().PID();
    wire->Cut();
    const auto sign = Part<PanelFloatingNetwork>("goFloatingNetwork");
    // The sign must be seen first. Waiting only for its absence would succeed at once, before the
    // cut was noticed.
    ASSERT_TRUE(WaitFor([&] { return sign->ActiveInHierarchy(); }));
    ASSERT_TRUE(WaitFor([&] { return !sign->ActiveInHierarchy(); }));
    EXPECT_TRUE(InLobby());
    // The same account and no notice: the session was resumed, not started over.
    EXPECT_EQ(AccountManager::Instance().PID(), pid);
    EXPECT_FALSE(IsOpen<PanelPopupCommon>());
}

TEST_F(TitleJourney, AServerThatStaysAwayLeadsToTheNoticeAndBackToTheTitle) {
    Start();
    PlayToLobby();
    wire->faults.serverAway = true;
    wire->Cut();
    // Waits up to 120 seconds rather than the usual 30, to leave room for the game to give the
    // connection up.
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupCommon>(); }, 120));
    EXPECT_EQ(TextOf<PanelPopupCommon>("m_NoticeLabel"), Localize("NetworkUnStable_Label"));
    wire->faults.serverAway = false;
    TapOn<PanelPopupCommon>("m_CenterOkBtn");
    // Tapping OK changes the phase at once, and the normal start follows from there.
    EXPECT_EQ(Current(), Phase::Title);
    PlayToLobby();
}

TEST_F(TitleJourney, TheNoticeOfALostSessionComesBackUntilItIsAnswered) {
    Start();
    PlayToLobby();
    wire->faults.serverAway = true;
    wire->Cut();
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupCommon>(); }, 120));
    // A cast given up meanwhile changes the phase, which closes every popup, and a failed request's notice takes the
    // notice's place.
    const std::pair<std::string_view, std::function<void()>> sweeps[] = {
        {"a change of phase", [] { PhaseManager::Instance().ChangePhase(Phase::MainMenu); }},
        {"another notice",
         [] { UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(EErrorCode::UNKNOWN)); }},
    };
    // Both notices use the same panel, so its being open is not enough; the text tells which one
    // is up.
    const auto lostShown = [] {
        return IsOpen<PanelPopupCommon>() &&
               TextOf<PanelPopupCommon>("m_NoticeLabel") == Localize("NetworkUnStable_Label");
    };
    // The notice is not answered between the two, so each sweep starts with it on the screen and
    // must see it return within a second.
    for (const auto& [what, sweep] : sweeps) {
        sweep();
        EXPECT_TRUE(WaitFor(lostShown, 1)) << what;
    }
    // Only now is the server back, so that the answered notice leads to a start that can finish.
    wire->faults.serverAway = false;
    TapOn<PanelPopupCommon>("m_CenterOkBtn");
    EXPECT_EQ(Current(), Phase::Title);
    PlayToLobby();
}

}  // namespace
