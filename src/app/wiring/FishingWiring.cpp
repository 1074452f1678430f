#include "app/wiring/FishingWiring.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "fishing/FishingComponents.h"
#include "fishing/GameController.h"
#include "fishing/screens/FishingScreens.h"
#include "fishing/screens/PanelPopupBroken.h"
#include "fishing/screens/PanelResult.h"
#include "messages/FishingMessages.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/PlayerPrompts.h"
#include "tackle/EquipManager.h"

namespace {

bool Succeeded(EErrorCode code) {
    if (code != EErrorCode::SUCCESS) Service<PlayerPrompts>().ShowError(code, nullptr);
    return code == EErrorCode::SUCCESS;
}

}  // namespace

void WireFishing() {
    RegisterFishing();
    RegisterFishingScreens();
    CNetworkManager& net = CNetworkManager::Instance();
    net.StartGameAckEvent = [](const GS2CProtocol_StartGameAck& ack) {
        if (Succeeded(ack.ErrorCode)) GameController::Instance().SetResultInfo(ack.HookFishInfo);
        FishingNetwork::Instance().SingGameStartDelegateEvent(ack.ErrorCode);
    };
    net.ReTryHookAck = [](const GS2CProtocol_ReTryHookAck& ack) {
        // A refused retry leaves the popup open, so that the player can close it or try again.
        if (Succeeded(ack.ErrorCode)) PanelRegistry::Instance().Get<PanelPopupBroken>()->OnReTryHookAck();
    };
    net.EndGameAckEvent = [](const GS2CProtocol_EndGameAck& ack) { Succeeded(ack.ErrorCode); };
    GameController& controller = GameController::Instance();
    controller.ResultShow.Add(&controller,
                              [] { UIPopupPanelManager::Play(PanelRegistry::Instance().Get<PanelResult>()); });
    net.NotifyFishInfoEvent = [](const GS2CProtocol_NotifyFishInfo& news) {
        EquipManager::Instance().SetFishDataInfo(news.FishInfos);
    };
}
