#include "app/wiring/FishingWiring.h"

#include "app/wiring/Answers.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "fishing/GameController.h"
#include "fishing/screens/PanelPopupBroken.h"
#include "fishing/screens/PanelResult.h"
#include "messages/FishingMessages.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "tackle/BoosterPreview.h"
#include "tackle/EquipManager.h"

namespace {

FishingNetwork& Network() { return FishingNetwork::Instance(); }

void OnStartGameAckEvent(const GS2CProtocol_StartGameAck& ack) {
    if (Succeeded(ack.ErrorCode)) {
        // The fish first, so that the lobby finds it loading when it hears of the answer.
        GameController::Instance().SetResultInfo(ack.HookFishInfo);
    } else if (BoosterPreview::Instance().IsPending()) {
        // The preview popup blocked input for an answer that will show no fish. The cast itself blocks nothing, so
        // this blocker is the popup's, and only a refusal lowers it here.
        BoosterPreview::Instance().Clear();
        Service<PlayerPrompts>().Unblock();
    }
    Network().SingGameStartDelegateEvent(ack.ErrorCode);
}

void OnReTryHookAck(const GS2CProtocol_ReTryHookAck& ack) {
    // A refused retry leaves the popup open, so that the player can close it or try again.
    if (Succeeded(ack.ErrorCode)) PanelRegistry::Instance().Get<PanelPopupBroken>()->OnReTryHookAck();
}

void OnNotifyFishInfoEvent(const GS2CProtocol_NotifyFishInfo& notice) {
    EquipManager::Instance().SetFishDataInfo(notice.FishInfos);
    Network().OnNotifyFishInfoDelegateEvent(notice.FishInfos);
}

}  // namespace

void WireFishing() {
    CNetworkManager& net = CNetworkManager::Instance();
    net.StartGameAckEvent = &OnStartGameAckEvent;
    net.ReTryHookAck = &OnReTryHookAck;
    net.NotifyFishInfoEvent = &OnNotifyFishInfoEvent;
    Network().StartGameSent.Add([](EGameMode mode, EResultCasting casting, int lureID) {
        if (EquipManager::Instance().IsUsingBooster(static_cast<int>(EBoosterID::PREVIEW)))
            BoosterPreview::Instance().SetStartGameDate(mode, casting, lureID);
    });
    GameController& controller = GameController::Instance();
    controller.ResultShow.Add(&controller,
                              [] { UIPopupPanelManager::Play(PanelRegistry::Instance().Get<PanelResult>()); });
}
