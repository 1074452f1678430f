#include "app/wiring/AccountWiring.h"

#include "core/PhaseManager.h"
#include "core/popups/UIPopupPanelManager.h"
#include "messages/AccountMessages.h"
#include "messages/TackleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"

namespace {

void RouteAccountNews(CNetworkManager& net) {
    net.NotifyPlayerInfoEvent = [](const GS2CProtocol_NotifyPlayerInfo& info) {
        AccountManager::Instance().SetPlayerInfo(info);
    };
    net.NotifyMapInfoEvent = [](const GS2CProtocol_NotifyMapInfo& info) {
        AccountManager::Instance().SetMapInfo(info.MapInfos);
    };
    // The lures come last at a login, so they complete it.
    net.NotifyLureInfoEvent = [](const GS2CProtocol_NotifyLureInfo& info) {
        EquipManager::Instance().SetLureInfo(info.LureInfos);
        AccountManager::Instance().OnLoginLure();
        FishingNetwork::Instance().OnLureNotifyDelegateEvent();
    };
}

}  // namespace

void WireAccount() {
    RouteAccountNews(CNetworkManager::Instance());
    AccountManager& account = AccountManager::Instance();
    // The popups close before any manager lets go of what they show, so this comes ahead of the features' resets.
    account.Cleared.Add([](bool bCloseAllUI) {
        if (bCloseAllUI) UIPopupPanelManager::Instance().CloseAll();
    });
    account.LoggedOut.Add([] {
        // The shop's and the maps' views of the tables are rebuilt by the next load.
        DataManager::Instance().Clear();
        PhaseManager::Instance().ChangePhase(CommonDefine::Phase::Title);
    });
}
