/*
 * Passes requests for the lobby's bars on to PanelTop, which is fetched from the registry at each
 * call, so no reference outlives a call. The bottom bar is reached through UIManager's event,
 * whose handler PanelBottom sets while open.
 */
#include "lobby/LobbyPanelBars.h"

#include "core/UIManager.h"
#include "core/popups/PanelRegistry.h"
#include "lobby/PanelMain.h"
#include "lobby/PanelTop.h"

namespace {

Ref<PanelTop> Top() { return PanelRegistry::Instance().Get<PanelTop>(); }

}  // namespace

void LobbyPanelBars::ShowBalancesFor(CommonDefine::eMainTabState page) { Top()->SetGoldLable(page); }

void LobbyPanelBars::ShowBalancesOfCurrentPage() {
    Top()->SetGoldLable(PanelRegistry::Instance().Get<PanelMain>()->MainTabState());
}

void LobbyPanelBars::PlayCastAnimation(bool isStart) {
    // The bottom bar goes first, as the cast has always moved them.
    UIManager::Instance().BottomMenuStartAni(isStart);
    Top()->OnStartAni(isStart);
}

void LobbyPanelBars::ShowTopBar(bool visible) { Top()->SetActive(visible); }
