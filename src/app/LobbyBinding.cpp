#include "app/LobbyBinding.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "fishing/screens/PanelSingleFishing.h"
#include "lobby/LobbyPanelBars.h"
#include "lobby/PanelMain.h"
#include "lobby/PanelPopupPreviewBooster.h"
#include "quests/screens/tutorial/TutorialBoosterBar.h"
#include "views/boosters/UIMainBooster.h"

namespace {

Ref<PanelPopupPreviewBooster> Preview() { return PanelRegistry::Instance().Get<PanelPopupPreviewBooster>(); }

/// The booster bar of the lobby's fishing page, once the lobby has been made.
class LobbyTutorialBoosterBar final : public TutorialBoosterBar {
public:
    void OpenTutorialBoosterInfo() override {
        const Ref<PanelMain> lobby = PanelRegistry::Instance().Find<PanelMain>();
        if (!lobby) return;
        if (const Ref<UIMainBooster> bar = lobby->SingleBooster()) bar->OpenTutorialBoosterInfo();
    }
};

}  // namespace

void BindLobbyBars(World& world) {
    world.Emplace<LobbyBars, LobbyPanelBars>();
    world.Emplace<TutorialBoosterBar, LobbyTutorialBoosterBar>();
}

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
