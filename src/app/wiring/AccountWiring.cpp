#include "app/wiring/AccountWiring.h"

#include "core/PhaseManager.h"
#include "core/popups/UIPopupPanelManager.h"
#include "protocol/AccountManager.h"

void WireAccount() {
    AccountManager& account = AccountManager::Instance();
    // The popups close before any manager lets go of what they show, so this comes ahead of the features' resets.
    account.Cleared.Add([](bool bCloseAllUI) {
        if (bCloseAllUI) UIPopupPanelManager::Instance().CloseAll();
    });
    account.LoggedOut.Add([] { PhaseManager::Instance().ChangePhase(CommonDefine::Phase::Title); });
}
