#include "app/wiring/FishingWiring.h"

#include <utility>

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "fishing/FishingComponents.h"
#include "fishing/GameController.h"
#include "fishing/screens/FishingScreens.h"
#include "fishing/screens/PanelPopupBroken.h"
#include "fishing/screens/PanelResult.h"
#include "messages/FishingMessages.h"
#include "protocol/CNetworkManager.h"

namespace {

/// Whether this world's answers are routed already: a second routing would hand each fish over twice.
struct Wired {
    bool done = false;
};

}  // namespace

void WireFishing() {
    if (std::exchange(World::Current().Get<Wired>().done, true)) return;
    RegisterFishing();
    RegisterFishingScreens();
    CNetworkManager& net = CNetworkManager::Instance();
    // The answers are already routed to the lobby and the tackle; the fish and the retry come first here, so that the
    // lobby finds the fish loading when it hears of the answer.
    net.StartGameAckEvent = [routed = net.StartGameAckEvent](const GS2CProtocol_StartGameAck& ack) {
        if (ack.ErrorCode == EErrorCode::SUCCESS) GameController::Instance().SetResultInfo(ack.HookFishInfo);
        if (routed) routed(ack);
    };
    net.ReTryHookAck = [routed = net.ReTryHookAck](const GS2CProtocol_ReTryHookAck& ack) {
        if (routed) routed(ack);
        // A refused retry leaves the popup open, so that the player can close it or try again.
        if (ack.ErrorCode == EErrorCode::SUCCESS) PanelRegistry::Instance().Get<PanelPopupBroken>()->OnReTryHookAck();
    };
    GameController& controller = GameController::Instance();
    controller.ResultShow.Add(&controller,
                              [] { UIPopupPanelManager::Play(PanelRegistry::Instance().Get<PanelResult>()); });
}
