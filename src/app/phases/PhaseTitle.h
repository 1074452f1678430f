#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/PhaseBase.h"
#include "lobby/title/TitleState.h"
#include "messages/Enums.h"
#include "messages/Fwd.h"
#include "net/ResourceCheck.h"

class PanelTitle;
enum class ePlatformMngError;

/// Stands between the start, or a logout, and the lobby: checks the resource server, fetches the data files, logs in
/// and asks for consent, one step after the other, while the title screen is shown. Every restart comes through here.
class PhaseTitle final : public PhaseBase {
public:
    using State = TitleState;
    /// Shown when the check hands over no answer at all.
    static constexpr int kNoAnswerCode = 9999999;

    CommonDefine::Phase Id() const override { return CommonDefine::Phase::Title; }

    State CurrentState() const;
    /// Starts the sequence again from the intro, keeping the title screen.
    void PlayTitle();
    void NextState();

    // Offered beside the sequence, which does not use them.
    /// Leaves the steps and says that the connection is lost; the notice's button starts over.
    void Disconnect();
    /// Forgets every preference and the cached files' versions, for a login from scratch.
    void RetryTitleLogin(const std::string& version);
    /// Signs in with Apple again; an Apple account of another player is offered, one of nobody's starts as a guest.
    void AppleLogin();
    void LoadResource() { NextState(); }
    void UpdateNextState() { NextState(); }
    void OnFinishADID() { NextState(); }
    void OnCallbackEmblemLoad() { m_isResouceLoadComplete = true; }
    /// Closes the title screen and enters the lobby a frame later.
    void MoveToMainMenu() { StartRoutine(EnterMainMenu()); }

private:
    using VoidDelegate = void (PhaseTitle::*)();

    struct StateData {
        State state;
        VoidDelegate inDelegate;
        VoidDelegate updateDelegate;
    };

    void OnInit() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnFrame() override;
    void ChangeState(State state);
    /// A callback for the step now current, which does nothing once that step has been left or started again.
    template <class... Args>
    Callback<Args...> ForThisStep(void (PhaseTitle::*method)(Args...));

    void TitleIntro();
    void TitleIntroUpdate();
    void ResouceServerCheck();
    void ResouceServerCheckUpdate();
    void ForceUpdateApp();
    void ForceUpdateAppUpdate();
    void FacebookInit();
    void FacebookInitComplete(EPlatform platform, ePlatformMngError result);
    void GameServerLogin();
    void GameServerLoginUpdate();
    void StartGDPR();
    void FacebookLogin();
    void FacebookLoginUpdate();
    void CallbackLogin(EPlatform platform, ePlatformMngError result);
    void CallbacklockedPlatform(EPlatform platform, ePlatformMngError result);
    void ReLoginGuest();
    void CallbackAppleInterlocked(EPlatform platform, ePlatformMngError result,
                                  const GS2CProtocol_CheckInterlockedPlatformAck& answer);
    void OnAppleSwitch();
    void FetchABTest();
    void Connected();

    void OnCallbackResourceServer(const CResultResourceServer& result);
    void LoadingResouceFiles();
    void LoadResourceData(const CResultResourceServer& result);
    void OnCallBackLocaFileLoad();
    void OnResourceDataEnd(bool success);
    void OnRetryNoNetwork();
    Routine EnterMainMenu();
    void OkClickUpdateApp();
    void CallbackFetchABTest();

    Ref<PanelTitle> panelTitle;
    std::vector<StateData> m_stateData;
    int m_currentStataData = -1;
    /// Grows at every entry into a step, so that a callback can tell whether its step is still the current one.
    int m_stepEntry = 0;
    bool m_bStart = false;
    bool m_bNextState = false;
    bool m_facebookLoginCheck = false;
    bool m_isForceUpdateApp = false;
    std::string m_isForceUpdateUrl;
    bool m_isLocalFileLoadComplete = false;
    bool m_isResouceLoadComplete = false;
    bool m_isResouceLoading = false;
    /// Whether any pass of this run has installed the tables.
    bool m_isTableLoaded = false;
    std::string m_GameServerURL;
    std::optional<CResultResourceServer> m_ResourceServerResult;
};
