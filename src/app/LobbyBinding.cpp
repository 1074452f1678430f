#include "app/LobbyBinding.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "fishing/screens/PanelSingleFishing.h"
#include "lobby/LobbyPanelBars.h"
#include "lobby/PanelPopupPreviewBooster.h"

namespace {

Ref<PanelPopupPreviewBooster> Preview() { return PanelRegistry::Instance().Get<PanelPopupPreviewBooster>(); }

}  // namespace

void BindLobbyBars(World& world) { world.Emplace<LobbyBars, LobbyPanelBars>(); }

void BindFishingToPreview() {
    // The fishing screen opens the popup on its way in, with its own ways to go on, to ask anew and to give up.
    const Ref<PanelSingleFishing> fishing = PanelRegistry::Instance().Get<PanelSingleFishing>();
    fishing->OpenPreviewBooster = [](PanelSingleFishing& screen) {
        Preview()->SetCallbackSingleGameStart({&screen, &PanelSingleFishing::CallbackSingleGameStart},
                                              {&screen, &PanelSingleFishing::CallbackSingleGameStop},
                                              {&screen, &PanelSingleFishing::GiveupFishing});
        UIPopupPanelManager::PlayPopup(Preview());
    };
    fishing->ClosePreviewBooster = [] { Preview()->OutNow(); };
}
