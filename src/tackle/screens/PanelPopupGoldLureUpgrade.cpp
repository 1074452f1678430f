/*
 * Offers a lure's level-up for gold and sends the request when the player accepts. SetInfo must
 * come first: it shows the gold price and keeps the fish id for the upgrade button and the coin
 * price for the close button.
 */
#include "tackle/screens/PanelPopupGoldLureUpgrade.h"

#include <string>

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/requests/TackleRequests.h"
#include "tackle/screens/PanelPopupLureUpgradeNeedCoin.h"

void PanelPopupGoldLureUpgrade::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(lbNeedGold), FIELD(BtnUpgrade), FIELD(BtnClose));
}

void PanelPopupGoldLureUpgrade::OnWake() {
    BtnUpgrade->OnClick(this, &PanelPopupGoldLureUpgrade::OnClickUpgrade);
    BtnClose->OnClick(this, &PanelPopupGoldLureUpgrade::OnClickClose);
}

void PanelPopupGoldLureUpgrade::SetInfo(int FishID, int64_t NeedGold, int NeedCoin) {
    m_FishID = FishID;
    m_NeedUgradeGold = NeedGold;
    m_NeedUgradeCoin = NeedCoin;
    lbNeedGold->SetText(std::to_string(NeedGold));
}

// The server decides the currency: the same request pays with gold bars when the coins are short in a battle.
void PanelPopupGoldLureUpgrade::OnClickUpgrade(SceneObject&) {
    TackleRequests::Instance().SendLevelUpLureReq(m_FishID);
}

// Refusing the gold offer leads to the coin offer. That popup gets its price before it is played,
// and this one closes last.
void PanelPopupGoldLureUpgrade::OnClickClose(SceneObject&) {
    const Ref<PanelPopupLureUpgradeNeedCoin> offer = PanelRegistry::Instance().Get<PanelPopupLureUpgradeNeedCoin>();
    offer->SetInfo(m_NeedUgradeCoin);
    UIPopupPanelManager::PlayPopup(offer);
    OutNow();
}
