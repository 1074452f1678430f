/*
 * Runs the title as a list of steps indexed by the value of TitleState. NextState enters a step
 * and runs its entry action, and OnFrame runs the per-frame action of the current step. Answers
 * arrive through ForThisStep, which ignores those of a step already left; they either advance the
 * sequence or set fields that the per-frame action polls. When the resource check or the data
 * files fail, a notice's button calls PlayTitle, which goes back to the intro. The lobby follows
 * once the title panel reports a start.
 */
#include "app/phases/PhaseTitle.h"

#include "assets/AssetManager.h"
#include "assets/VersionManager.h"
#include "assets/WWWManager.h"
#include "base/Log.h"
#include "core/ClientVersion.h"
#include "core/PhaseManager.h"
#include "core/localisation/LocalVersionChecker.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "fishing/BattleManager.h"
#include "lobby/title/PanelPopupAgreementGDPR.h"
#include "lobby/title/PanelPopupAgreementTerms.h"
#include "lobby/title/PanelPopupMaintenance.h"
#include "lobby/title/PanelPopupUpdate.h"
#include "lobby/title/PanelTitle.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/platform/GDPRManager.h"
#include "protocol/platform/PlatformManager.h"
#include "protocol/platform/tracking/FirebaseManager.h"
#include "refdata/DataManager.h"
#include "shop/RewardManager.h"
#include "views/ReviewPrompt.h"

namespace {

using AgreementTypes = PanelPopupAgreementGDPR::AgreementTypes;

/// The battle wins with which the title asks for a review.
constexpr int kReviewBattleWins = 5;

/// A table that fails to load, or to convert, fails the whole pass: half-loaded tables are worse than none.
bool LoadTables(ByteView archive) {
    try {
        // Both a false return and an exception end the pass here, before DataManager is cleared
        // below, so a bad archive never reaches that Clear.
        if (!CReferenceManager::Instance().Load(archive)) return false;
    } catch (const std::exception& error) {
        Log::Warning("The tables cannot be loaded: {}", error.what());
        return false;
    }
    DataManager& data = DataManager::Instance();
    data.Clear();
    data.Load();
    return true;
}

bool LoadAssetList(bool isAttached, ByteView list) { return AssetManager::Instance().LoadAssetList(isAttached, list); }

void ShowGDPR(AgreementTypes type, Callback<> onClose) {
    const auto popup = PanelRegistry::Instance().Get<PanelPopupAgreementGDPR>();
    // The popup's kind, country and closing callback have to be set before it is played.
    popup->SetPopupType(type, AccountManager::Instance().CountryCode(), std::move(onClose));
    UIPopupPanelManager::PlayPopup(popup);
}

}  // namespace

// Copies the entry number at the time of the call and compares it when the answer comes. If a
// callback is made at entry 7 and a restart moves the counter to 8, the late answer does nothing;
// without the check it could advance a step it does not belong to. It must therefore be called
// after ChangeState has entered the step, as the entry actions do.
template <class... Args>
Callback<Args...> PhaseTitle::ForThisStep(void (PhaseTitle::*method)(Args...)) {
    return {this, [this, method, entry = m_stepEntry](Args... args) {
                if (entry == m_stepEntry) (this->*method)(args...);
            }};
}

void PhaseTitle::OnInit() {
    // A step is found by using its State value as an index, so the rows must stand in the order of
    // the enum's values, starting at zero. A null entry in the last column marks a step that
    // OnFrame does not poll; it moves on from its entry action or from a callback, except
    // Connected, which is the last.
    m_stateData = {
        {State::TitleIntro, &PhaseTitle::TitleIntro, &PhaseTitle::TitleIntroUpdate},
        {State::ResouceServerCheck, &PhaseTitle::ResouceServerCheck, &PhaseTitle::ResouceServerCheckUpdate},
        {State::ForceUpdateApp, &PhaseTitle::ForceUpdateApp, &PhaseTitle::ForceUpdateAppUpdate},
        {State::FacebookInit, &PhaseTitle::FacebookInit, nullptr},
        {State::GameServerLogin, &PhaseTitle::GameServerLogin, &PhaseTitle::GameServerLoginUpdate},
        {State::PrivacyPolicy, &PhaseTitle::StartGDPR, nullptr},
        {State::FacebookLogin, &PhaseTitle::FacebookLogin, &PhaseTitle::FacebookLoginUpdate},
        {State::FetchABTest, &PhaseTitle::FetchABTest, nullptr},
        {State::Connected, &PhaseTitle::Connected, nullptr},
    };
    // ChangeState and OnEnter use the panel without checking it, so it is fetched before the first
    // entry.
    panelTitle = PanelRegistry::Instance().Get<PanelTitle>();
    ClientVersion::Instance().Initialize();
    PlatformManager& platform = PlatformManager::Instance();
    platform.InitData(EPlatform::GOOGLE);
    platform.InitSdk(EPlatform::GOOGLE, nullptr);
}

void PhaseTitle::OnEnter() {
    ReviewPrompt::ShowReviewBattleWin(kReviewBattleWins);
    // OnFrame leaves for the lobby when the panel says it has started, so an earlier start has to
    // be withdrawn before the sequence runs again.
    panelTitle->SetStart(false);
    m_bNextState = false;
    // With this flag down, TitleIntro plays the title panel again. PlayTitle leaves the flag
    // alone, which is how a restart within the phase keeps the panel on screen.
    m_bStart = false;
    UIPopupPanelManager& popups = UIPopupPanelManager::Instance();
    popups.Init();
    popups.CloseTouchDefence();
    WWWManager::Instance().StopAllLoadWWW();
    FirebaseManager::Instance().Init();
    PlayTitle();
}

void PhaseTitle::OnLeave() { panelTitle->OutNow(); }

void PhaseTitle::PlayTitle() {
    BattleManager::Instance().Init();
    PlatformManager::Instance().Init();
    RewardManager::Instance().Init();
    m_bNextState = false;
    // ChangeState only moves the index and tells the panel; it does not run the entry action, so
    // TitleIntro is called by hand. The new entry number also silences callbacks still pending
    // from the previous run.
    ChangeState(State::TitleIntro);
    TitleIntro();
}

void PhaseTitle::OnFrame() {
    // Checked ahead of the steps and whatever the current one is. While the network still reports
    // that it is leaving the server, the change to the lobby is put off to a later frame.
    if (m_bStart && panelTitle->IsStart() && !FishingNetwork::Instance().IsLeaveServer()) {
        return PhaseManager::Instance().ChangePhase(CommonDefine::Phase::MainMenu);
    }
    // A step that its own per-frame rule has entered looks at once, rather than idling a frame. A restart, which goes
    // back to the intro, waits for the next frame, so that the title is drawn before anything blocks; so does a step
    // whose entry asked for the next frame.
    const auto inList = [this](int index) { return index >= 0 && index < static_cast<int>(m_stateData.size()); };
    // Goes on as long as an update moves forward. From the intro, step 0, the update enters step
    // 1, and since 1 is greater than 0 the resource check is polled in the same frame. If the
    // index stays at 1 or falls back to 0, the loop ends. An index outside the list, as after
    // Disconnect, polls nothing.
    for (int step = m_currentStataData; inList(step); step = m_currentStataData) {
        if (const VoidDelegate update = m_stateData[step].updateDelegate) (this->*update)();
        if (m_currentStataData <= step || m_bNextState) break;
    }
}

PhaseTitle::State PhaseTitle::CurrentState() const {
    const bool inList = m_currentStataData >= 0 && m_currentStataData < static_cast<int>(m_stateData.size());
    return inList ? m_stateData[m_currentStataData].state : State::None;
}

void PhaseTitle::ChangeState(State state) {
    m_currentStataData = static_cast<int>(state);
    // Counts entries rather than comparing states, so that entering the same step again also cuts
    // off the callbacks of its earlier entry.
    ++m_stepEntry;
    panelTitle->PlayState(state);
}

void PhaseTitle::NextState() {
    ChangeState(static_cast<State>(m_currentStataData + 1));
    // Past the last row there is no entry action: from Connected at index 8 the index becomes 9,
    // the size of the list, and CurrentState then gives None.
    if (m_currentStataData >= static_cast<int>(m_stateData.size())) return;
    // An entry action may itself call NextState, as FacebookInit and StartGDPR do, so several
    // steps can be passed before this returns.
    if (const VoidDelegate enter = m_stateData[m_currentStataData].inDelegate) (this->*enter)();
}

// Intro

void PhaseTitle::TitleIntro() {
    if (!m_bStart) UIPopupPanelManager::Play(panelTitle);
    m_bStart = true;
}

void PhaseTitle::TitleIntroUpdate() { NextState(); }

// The resource server and the data files

void PhaseTitle::ResouceServerCheck() {
    // The flags and the old result are cleared, and the handler is set, before the request goes
    // out; the answer comes inside the call, so clearing afterwards would wipe it.
    m_isResouceLoading = m_isLocalFileLoadComplete = m_isResouceLoadComplete = false;
    m_ResourceServerResult.reset();
    CNetworkManager& net = CNetworkManager::Instance();
    net.CheckResourceServerHandler = ForThisStep(&PhaseTitle::OnCallbackResourceServer);
    net.CheckResourceServer(ClientVersion::Instance().ResourceVersion(), EServerGroupType::None);
    // The check answers before it returns; without an answer there is nothing to wait for.
    m_isResouceLoading = true;
}

void PhaseTitle::OnCallbackResourceServer(const CResultResourceServer& result) { m_ResourceServerResult = result; }

void PhaseTitle::ResouceServerCheckUpdate() {
    // Both downloads must be complete, in whichever order they end. On an error the flags stay
    // down and the step waits for the notice's button.
    if (m_isLocalFileLoadComplete && m_isResouceLoadComplete) return NextState();
    if (m_isResouceLoading) LoadingResouceFiles();
}

void PhaseTitle::LoadingResouceFiles() {
    // Lowered first, so that the answer is handled once and not again on each frame spent waiting
    // for the downloads.
    m_isResouceLoading = false;
    UIPopupPanelManager& popups = UIPopupPanelManager::Instance();
    if (!m_ResourceServerResult) {
        return popups.SetNoticeError(kNoAnswerCode, NoticeButtonType::Ok, {this, &PhaseTitle::OnRetryNoNetwork});
    }
    const CResultResourceServer& result = *m_ResourceServerResult;
    if (result.ErrorCode != EResourceErrorCode::SUCCESS) {
        return popups.SetNoticeError(static_cast<int>(result.ErrorCode), NoticeButtonType::Ok,
                                     {this, &PhaseTitle::OnRetryNoNetwork});
    }
    // A market address means a forced update. No files are fetched; both flags are raised by hand
    // and the next step shows the popup, with the address kept for its button.
    if (!result.MarketURL.empty()) {
        m_isForceUpdateApp = true;
        m_isForceUpdateUrl = result.MarketURL;
        m_isLocalFileLoadComplete = m_isResouceLoadComplete = true;
        return NextState();
    }
    ClientVersion::Instance().CurrServer = result.ServerGroupType;
    m_GameServerURL = result.ServerURL;
    AccountManager::Instance().IsRecommandUpdate = result.IsRecommendUpdate;
    LocalVersionChecker::Instance().DownloadLocalFile(result.LocalFileName,
                                                      ForThisStep(&PhaseTitle::OnCallBackLocaFileLoad));
    // During maintenance only the local file is fetched. With 600 seconds remaining, the resource
    // data is not requested, so this pass does not complete the step, and OnCallBackLocaFileLoad
    // shows the remaining time once that file is in.
    if (result.RemainMaintenanceSec > 0) return;
    LoadResourceData(result);
}

void PhaseTitle::LoadResourceData(const CResultResourceServer& result) {
    AssetManager::Instance().SetBaseUrl(result.BaseAssetURL);
    const auto loadTables = [this](ByteView archive) {
        const bool loaded = LoadTables(archive);
        // Only ever raised, so a restart that fetches no new archive still passes on the tables of
        // an earlier pass. This callback is not tied to the step, so tables that arrive after a
        // restart count too.
        m_isTableLoaded |= loaded;
        return loaded;
    };
    VersionManager::Instance().LoadResourceData(result.ResourceVersion, result.RefsFileName, result.AvFileName,
                                                loadTables, &LoadAssetList,
                                                ForThisStep(&PhaseTitle::OnResourceDataEnd));
}

void PhaseTitle::OnResourceDataEnd(bool success) {
    // A pass can end well without fetching any archive, when the server names none that we understand; the game
    // cannot be played on empty tables.
    success = success && m_isTableLoaded;
    // Loaded whether or not the pass succeeded; only the completion flag and the notice depend on
    // success.
    AssetManager::Instance().LoadLookupTable();
    m_isResouceLoadComplete = success;
    if (!success) {
        UIPopupPanelManager::Instance().SetNoticePopup(NoticeType::PatchFail, NoticeButtonType::Ok,
                                                       {this, &PhaseTitle::OnRetryNoNetwork});
    }
}

void PhaseTitle::OnCallBackLocaFileLoad() {
    m_isLocalFileLoadComplete = true;
    // Outside maintenance the file's arrival only raises its flag, and ResouceServerCheckUpdate
    // does the rest.
    if (!m_ResourceServerResult || m_ResourceServerResult->RemainMaintenanceSec <= 0) return;
    const auto popup = PanelRegistry::Instance().Get<PanelPopupMaintenance>();
    popup->SetRemainSecond(m_ResourceServerResult->RemainMaintenanceSec);
    UIPopupPanelManager::PlayPopup(popup);
}

void PhaseTitle::OnRetryNoNetwork() { PlayTitle(); }

void PhaseTitle::Disconnect() {
    // None has no row in the list, so OnFrame stops polling, and the new entry number drops the
    // answers still under way. The retry button is bound directly, not through ForThisStep.
    ChangeState(State::None);
    UIPopupPanelManager::Instance().SetNoticePopup(NoticeType::NetworkUnStable, NoticeButtonType::Ok,
                                                   {this, &PhaseTitle::OnRetryNoNetwork});
}

void PhaseTitle::RetryTitleLogin(const std::string& /*version*/) {
    // Only clears and sets up data; the current step does not change here.
    Preferences::Instance().DeleteAll();
    ClientVersion::Instance().Clear();
    PlatformManager::Instance().InitData(EPlatform::FACEBOOK);
}

Routine PhaseTitle::EnterMainMenu() {
    panelTitle->OutNow();
    co_await NextFrame{};
    PhaseManager::Instance().ChangePhase(CommonDefine::Phase::MainMenu);
}

// Forced update

void PhaseTitle::ForceUpdateApp() {
    if (!m_isForceUpdateApp) return;
    const auto popup = PanelRegistry::Instance().Get<PanelPopupUpdate>();
    popup->Init({this, &PhaseTitle::OkClickUpdateApp});
    UIPopupPanelManager::PlayPopup(popup);
}

void PhaseTitle::ForceUpdateAppUpdate() {
    // While an update is forced this never advances, so the sequence stays behind the popup.
    if (!m_isForceUpdateApp) NextState();
}

void PhaseTitle::OkClickUpdateApp() {
    if (m_isForceUpdateUrl.empty()) return;
    Service<Device>().OpenAddress(m_isForceUpdateUrl);
    // Starting over makes the resource check run again after the address has been opened.
    PlayTitle();
}

// Login

void PhaseTitle::FacebookInit() {
    // A false return moves on at once. Otherwise the step has no per-frame action and depends on
    // the callback, which advances whatever the result, so a failed setup does not hold up the
    // title.
    if (!PlatformManager::Instance().InitSdk(EPlatform::FACEBOOK, ForThisStep(&PhaseTitle::FacebookInitComplete))) {
        NextState();
    }
}

void PhaseTitle::FacebookInitComplete(EPlatform, ePlatformMngError) { NextState(); }

void PhaseTitle::GameServerLogin() { FishingNetwork::Instance().Connect(m_GameServerURL, false); }

void PhaseTitle::GameServerLoginUpdate() {
    if (AccountManager::Instance().IsLoggedIn()) NextState();
}

// Exactly one way out applies: the next step at once, or a popup whose closing leads to it. The
// step needs the tables of the resource check for Need16Agreement and the account for IsNewUser,
// so it stands after both. For example, a GDPR country with Need16Agreement at 1 gets the Default
// popup, and with 0 the OnlyPN one; elsewhere, only a new user is shown the terms.
void PhaseTitle::StartGDPR() {
    const GDPRManager& consent = GDPRManager::Instance();
    if (consent.IsCheckPrivacyPolicy()) {
        if (!consent.CheckUnder16()) return NextState();
        return ShowGDPR(AgreementTypes::OnlyNotUnder16, ForThisStep(&PhaseTitle::NextState));
    }
    if (consent.IsGDPRCountry()) {
        const bool needsAge = DataManager::Instance().GetGDPRConfig<int>("Need16Agreement") != 0;
        return ShowGDPR(needsAge ? AgreementTypes::Default : AgreementTypes::OnlyPN,
                        ForThisStep(&PhaseTitle::NextState));
    }
    if (!AccountManager::Instance().IsNewUser()) return NextState();
    const auto terms = PanelRegistry::Instance().Get<PanelPopupAgreementTerms>();
    terms->Init(ForThisStep(&PhaseTitle::NextState));
    UIPopupPanelManager::PlayPopup(terms);
}

void PhaseTitle::FacebookLogin() {
    m_facebookLoginCheck = false;
    PlatformManager& platform = PlatformManager::Instance();
    if (platform.IsLoggedIn(EPlatform::FACEBOOK)) {
        platform.Login(EPlatform::FACEBOOK, ForThisStep(&PhaseTitle::CallbackLogin), false, nullptr);
    } else {
        // Without a Facebook session there is nothing to wait for. The flag ends OnFrame's loop
        // for this frame, and FacebookLoginUpdate consumes it on the next.
        m_bNextState = true;
    }
}

void PhaseTitle::FacebookLoginUpdate() {
    PlatformManager& platform = PlatformManager::Instance();
    if (platform.IsPlatformInfos(EPlatform::FACEBOOK)) return NextState();
    if (platform.IsLoggedIn(EPlatform::FACEBOOK)) {
        // The exchange lets the query go out once per entry, as FacebookLogin lowers the flag. The
        // answer and the blocker's timeout both lead to NextState, but whichever comes first
        // changes the entry number and so disables the other.
        if (std::exchange(m_facebookLoginCheck, true)) return;
        platform.CheckInterlockedPlatformPlayerReq(EPlatform::FACEBOOK,
                                                   ForThisStep(&PhaseTitle::CallbacklockedPlatform), nullptr);
        // The query's blocker closes by itself when no answer comes, and the sequence must not wait for ever.
        UIPopupPanelManager::Instance().SetInvokeTouchDefenceDelegate(ForThisStep(&PhaseTitle::NextState));
        return;
    }
    if (std::exchange(m_bNextState, false)) NextState();
}

void PhaseTitle::CallbackLogin(EPlatform platform, ePlatformMngError result) {
    // A failed Apple sign-in keeps the account: starting over as a guest would lose it for a cancelled dialog.
    if (result == ePlatformMngError::FAILED && platform == EPlatform::FACEBOOK) NextState();
}

// The result is ignored, so a refused or failed query lets the sequence continue as well.
void PhaseTitle::CallbacklockedPlatform(EPlatform, ePlatformMngError) { NextState(); }

void PhaseTitle::AppleLogin() {
    PlatformManager::Instance().Login(EPlatform::APPLE, ForThisStep(&PhaseTitle::CallbackLogin), true,
                                      ForThisStep(&PhaseTitle::CallbackAppleInterlocked));
}

void PhaseTitle::CallbackAppleInterlocked(EPlatform, ePlatformMngError result,
                                          const GS2CProtocol_CheckInterlockedPlatformAck&) {
    UIPopupPanelManager& popups = UIPopupPanelManager::Instance();
    // Two results need the player: DIFF_PID offers a switch that can be refused, and
    // NOT_EXISTS_PID announces a restart as a guest. Other results show nothing here.
    if (result == ePlatformMngError::DIFF_PID) {
        return popups.SetNoticePopup({.type = NoticeType::None,
                                      .buttons = NoticeButtonType::CancelOk,
                                      .onOk = ForThisStep(&PhaseTitle::OnAppleSwitch),
                                      .onCancel = [] { PlatformManager::Instance().RefuseSwitch(); },
                                      .message = Localize("Apple_Login_Notice_Body_Confirm"),
                                      .title = Localize("Apple_Login_Notice_Title_Confirm")});
    }
    if (result == ePlatformMngError::NOT_EXISTS_PID) {
        popups.SetNoticePopup({.type = NoticeType::None,
                               .onOk = {this, &PhaseTitle::ReLoginGuest},
                               .message = Localize("Apple_Login_Restarted_Desc"),
                               .title = Localize("Apple_Login_Restarted_Title")});
    }
}

void PhaseTitle::OnAppleSwitch() {
    PlatformManager::Instance().SwitchAccount(EPlatform::APPLE, ForThisStep(&PhaseTitle::CallbackLogin));
}

void PhaseTitle::ReLoginGuest() { AccountManager::Instance().ResetGuestAccount(true, true); }

void PhaseTitle::FetchABTest() {
    FirebaseManager::Instance().FetchConfigValue(ForThisStep(&PhaseTitle::CallbackFetchABTest));
}

void PhaseTitle::CallbackFetchABTest() { NextState(); }

void PhaseTitle::Connected() {
    // Read after FetchABTest has called back, so the group comes from the fetched configuration.
    // This is the last step; from here OnFrame waits for the panel's start.
    CommonDefine::Values().IsIngameBtnTypeA = FirebaseManager::Instance().IsFishingABTestAGroup();
}
