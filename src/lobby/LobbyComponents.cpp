/*
 * Registers the lobby's component types and links the booster preview to the popup, the controller
 * and the start requests. A wanted preview hands the stored cast to the popup; once the controller
 * reports the resulting fish, the same popup receives it.
 */
#include "lobby/LobbyComponents.h"

#include "core/popups/PanelRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/GameController.h"
#include "lobby/PanelBottom.h"
#include "lobby/PanelMain.h"
#include "lobby/PanelPopupPreviewBooster.h"
#include "lobby/PanelTop.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/top/UITopCurrency.h"
#include "lobby/top/UITopEventButton.h"
#include "lobby/top/UITopLevelBadge.h"
#include "lobby/top/UITopRodBadge.h"
#include "protocol/requests/FishingRequests.h"
#include "tackle/BoosterPreview.h"
#include "tackle/EquipManager.h"
#include "views/boosters/UIBoosterInfo.h"
#include "views/boosters/UIBoosterSlot.h"
#include "views/boosters/UIMainBooster.h"

namespace {

// Looked up at each use rather than kept, so wiring the callbacks doesn't need the popup yet.
Ref<PanelPopupPreviewBooster> Preview() { return PanelRegistry::Instance().Get<PanelPopupPreviewBooster>(); }

void OnPreviewWanted() {
    // The event carries no data, so the cast has to be in BoosterPreview before PreviewWanted is
    // raised.
    const BoosterPreview::StartGame& cast = BoosterPreview::Instance().Cast();
    Preview()->SetStartGameDate(cast.gameMode, cast.resultCasting, cast.usingLureID);
}

}  // namespace

void RegisterLobby() {
    ComponentRegistry::Instance()
        .Add<PanelMain, PanelTop, PanelBottom, PanelPopupPreviewBooster, UIMainBooster, UIBoosterSlot, UIBoosterInfo>();
    ComponentRegistry::Instance().Add<UITopLevelBadge, UITopCurrency, UITopEventButton, UITopRodBadge>();
    LobbyPages::Register();
}

void WireLobby() {
    // The controller asks the popup about a pending preview, and hands it the fish that the answer brought.
    GameController& controller = GameController::Instance();
    controller.IsPreviewBooster = [] { return BoosterPreview::Instance().IsPending(); };
    controller.PreviewResultInfo.Add(
        Callback<const std::shared_ptr<CHookFishInfo>&>([](const auto& info) { Preview()->SetResultInfo(info); }));
    FishingRequests& network = FishingRequests::Instance();
    BoosterPreview::Instance().PreviewWanted.Add(Callback<>(&OnPreviewWanted));
    // The handler replaces the whole list it is given: with boosters 1 and 2 in use, a list that
    // held 7 comes back as 1 and 2.
    network.CollectingBoosters = Callback<std::vector<uint8_t>&>(
        [](std::vector<uint8_t>& boosters) { boosters = EquipManager::Instance().GetMyUsingBoosterList(); });
}
