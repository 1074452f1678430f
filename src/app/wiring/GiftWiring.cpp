/*
 * Listens for the gift manager's request to show a gift and picks the popup by the gift's type.
 * The popup's finish callback hands control back to the gift manager.
 */
#include "app/wiring/GiftWiring.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "shop/GiftManager.h"
#include "shop/screens/gifts/PanelPopupUnlockedResult.h"
#include "shop/screens/gifts/PanelPopupUserLevelUP.h"

namespace {

/// Hands the gift to its popup, which calls the gift manager's next step when it closes.
template <class Popup>
void Present(const GiftManager::Gift& gift) {
    const Ref<Popup> popup = PanelRegistry::Instance().Get<Popup>();
    popup->SetCallbackFinish([] { GiftManager::Instance().CallbackProcessGiftPopup(); });
    // The callback and the gift are both set before the popup plays.
    popup->SetInfo(gift);
    UIPopupPanelManager::PlayPopup(popup);
}

}  // namespace

void WireGiftPopups() {
    GiftManager::Instance().GiftPopupWanted.Add([](const GiftManager::Gift& gift) {
        // A null gift, or one of another type, opens nothing here.
        if (!gift) return;
        if (gift->GiftType == EPopUpGiftType::LEVELUP) return Present<PanelPopupUserLevelUP>(gift);
        if (gift->GiftType == EPopUpGiftType::UNLOCK_REWARD) Present<PanelPopupUnlockedResult>(gift);
    });
}
