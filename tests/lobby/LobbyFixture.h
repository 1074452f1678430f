#pragma once

#include "app/Game.h"
#include "core/PhaseManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/Widget.h"
#include "lobby/PanelMain.h"
#include "lobby/title/PanelPopupAgreementTerms.h"
#include "tests/support/ConnectedFixture.h"

/// The whole game against the sandbox, played from its start into the lobby, by a new player past the tutorial, which
/// would otherwise hold most of the lobby back.
class LobbyFixture : public ConnectedFixture {
protected:
    using Phase = CommonDefine::Phase;

    LobbyFixture() { servers.scenarios.Set(kPastTutorial); }

    static constexpr const char* kPastTutorial = "tutorial-done";

    bool WaitFor(const auto& condition, float seconds = 30) {
        for (float waited = 0; !condition(); waited += FrameClock::kNominalFrame) {
            if (waited > seconds) return false;
            Step();
            wire->Pump();
        }
        return true;
    }
    void Play(float seconds) {
        WaitFor([] { return false; }, seconds);
    }
    static Phase Current() { return PhaseManager::Instance().CurrentPhase(); }
    static PanelMain& Main() { return *PanelRegistry::Instance().Get<PanelMain>(); }
    template <class Panel = PanelMain>
    static Ref<SceneObject> Part(std::string_view path) {
        return PanelRegistry::Instance().Get<Panel>()->Object().Find(path);
    }
    /// Touches a part of a screen through the hit-testing, as a finger would.
    template <class Panel = PanelMain>
    void TapOn(std::string_view path) {
        const auto widget = Part<Panel>(path)->template GetComponent<Widget>();
        ASSERT_TRUE(widget && widget->IsVisible()) << path;
        // As a finger would, wait for a request's blocker to come down.
        WaitFor([] { return !UIPopupPanelManager::IsActiveInputDefence(); }, 2);
        Tap(widget->ScreenRect().Center());
        wire->Pump();
    }
    void PlayToLobby() {
        StartGame(world, {});
        const auto open = [] { return PanelRegistry::Instance().Get<PanelPopupAgreementTerms>()->ActiveSelf(); };
        ASSERT_TRUE(WaitFor([&] { return Current() == Phase::MainMenu || open(); }));
        if (open()) TapOn<PanelPopupAgreementTerms>("btnStart");
        ASSERT_TRUE(WaitFor([] { return Current() == Phase::MainMenu; }));
        Play(1);
    }
};
