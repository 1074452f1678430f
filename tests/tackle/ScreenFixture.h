#pragma once

#include <filesystem>

#include "app/Game.h"
#include "base/files/Files.h"
#include "core/PhaseManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/settings/PanelPopupLanguage.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "refdata/PlayerProgress.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/TackleScreens.h"
#include "tests/support/ConnectedFixture.h"

/// The game started against the sandbox and past its title, on which screens open as the player would see them.
class ScreenFixture : public ConnectedFixture {
protected:
    /// `scenarios` are those of the sandbox, in force from the first login.
    explicit ScreenFixture(std::string_view scenarios = {}) {
        servers.scenarios.Set(scenarios);
        StartGame(world, {});
        EnterLobby();
    }

    void EnterLobby() {
        const auto terms = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupAgreementTerms");
        const auto inLobby = [] { return PhaseManager::Instance().CurrentPhase() == CommonDefine::Phase::MainMenu; };
        ASSERT_TRUE(WaitFor([&] { return inLobby() || terms->ActiveSelf(); }));
        if (!inLobby()) TapOn(*terms->Object().Find("btnStart"));
        ASSERT_TRUE(WaitFor(inLobby));
    }
    template <class Condition>
    bool WaitFor(const Condition& condition, float seconds = 20) {
        for (float waited = 0; !condition(); waited += FrameClock::kNominalFrame) {
            if (waited > seconds) return false;
            Wait(FrameClock::kNominalFrame);
        }
        return true;
    }

    template <class Panel>
    Panel& Open() {
        const Ref<Panel> panel = PanelRegistry::Instance().Get<Panel>();
        UIPopupPanelManager::PlayPopup(panel);
        Wait(1);
        return *panel;
    }
    /// Taps the middle of an object's widget, through the real hit-testing.
    void TapOn(const SceneObject& object) {
        const Ref<Widget> widget = object.GetComponent<Widget>();
        ASSERT_TRUE(widget && widget->IsVisible()) << object.Path();
        // As a finger would, wait for a request's blocker to come down.
        WaitFor([] { return !UIPopupPanelManager::IsActiveInputDefence(); }, 2);
        Tap(widget->ScreenRect().Center());
        Wait(0.5f);
    }
    /// Every visible label of the screen that is cut off or shows a term's name.
    static std::vector<std::string> Faults(SceneObject& screen) {
        std::vector<std::string> faults;
        for (const auto& label : screen.GetComponentsInChildren<Label>()) {
            if (!label->IsVisible()) continue;
            if (label->IsClipped()) faults.push_back("clipped: " + label->Text());
            if (!label->Term().empty() && label->Text() == label->Term())
                faults.push_back("untranslated: " + label->Term());
        }
        return faults;
    }
    /// As the language popup changes the language: the screens that re-translate on its news do so.
    static void SwitchLanguage(std::string_view language) {
        Localization::Instance().SetCurrentLanguage(language);
        if (const auto popup = PanelRegistry::Instance().Find<PanelPopupLanguage>()) popup->onChangeCallback();
    }
    /// Writes the screen in both languages under build/gallery.
    void Shoot(std::string_view name) {
        for (const char* language : {"English", "Korean"}) {
            SwitchLanguage(language);
            Wait(0.5f);
            Save(fmt::format("{}-{}", name, language == std::string("English") ? "en" : "ko"));
        }
        SwitchLanguage("English");
        Wait(0.1f);
    }
    /// As `Shoot`, filling the screen again in each language, for a screen whose texts its code sets.
    template <class Fill>
    void ShootFilled(std::string_view name, const Fill& fill) {
        for (const char* language : {"English", "Korean"}) {
            SwitchLanguage(language);
            fill();
            Wait(0.5f);
            Save(fmt::format("{}-{}", name, language == std::string("English") ? "en" : "ko"));
        }
        // Back in English the screen is filled once more, so that what follows sees no Korean of its code's texts.
        SwitchLanguage("English");
        fill();
        Wait(0.1f);
    }
    /// Writes the screen as it is under build/gallery.
    void Save(std::string_view name) {
        const auto folder = ContentFolder().parent_path().parent_path() / "gallery";
        std::filesystem::create_directories(folder);
        engine.SaveScreenshot(folder / fmt::format("{}.png", name));
    }
};
