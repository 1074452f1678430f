/*
 * Plays the fishing panel on entry and takes it down on leaving, fetching it from the registry by
 * name each time.
 */
#include "app/phases/PhaseSingleGame.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"

namespace {

constexpr std::string_view kFishing = "PanelSingleFishing";

Ref<UIPopupPanel> FishingScreen() { return PanelRegistry::Instance().Get<UIPopupPanel>(kFishing); }

}  // namespace

void PhaseSingleGame::OnEnter() { UIPopupPanelManager::Play(FishingScreen()); }

void PhaseSingleGame::OnLeave() { FishingScreen()->OutNow(); }
