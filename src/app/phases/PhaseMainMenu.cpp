/*
 * Opens the lobby's main, bottom and top screens on entry and takes them down at once on leaving.
 * In between it either resets the UI state of a finished tutorial or schedules the first step of
 * an unfinished one.
 */
#include "app/phases/PhaseMainMenu.h"

#include "app/LobbyBinding.h"
#include "core/PhaseManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "quests/TutorialManager.h"

namespace {

// The lobby's three screens share the popup base, so they are asked for by name.
constexpr std::string_view kMain = "PanelMain";
constexpr std::string_view kBottom = "PanelBottom";
constexpr std::string_view kTop = "PanelTop";

Ref<UIPopupPanel> Screen(std::string_view name) { return PanelRegistry::Instance().Get<UIPopupPanel>(name); }

}  // namespace

void PhaseMainMenu::Bind(Binder& bind) { bind(METHOD(InvokeInitStep)); }

void PhaseMainMenu::OnEnter() {
    BindFishingToPreview();
    UIPopupPanelManager::Play(Screen(kMain), {Screen(kBottom), Screen(kTop)});
    if (TutorialManager::IsCompleteTutorial()) {
        TutorialManager::ResetUIActive();
    } else if (PhaseManager::Instance().LastPhase() == CommonDefine::Phase::Title) {
        // An unfinished tutorial is started only on arrival from the title; coming back from a
        // fishing trip schedules nothing here.
        Invoke(METHOD(InvokeInitStep), kTutorialDelay);
    }
}

void PhaseMainMenu::InvokeInitStep() { TutorialManager::Instance().SetInitStep(true); }

void PhaseMainMenu::OnLeave() {
    for (const std::string_view name : {kMain, kBottom, kTop}) Screen(name)->OutNow();
}
