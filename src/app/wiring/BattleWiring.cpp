/*
 * Connects the network's battle messages to the battle manager, which is looked up as each message
 * arrives rather than when the wiring is done. In the other direction, the manager's wish for a
 * map goes to the game controller. Clearing the account runs the manager's Init again, as the
 * title does at each start of its sequence.
 */
#include "app/wiring/BattleWiring.h"

#include "fishing/BattleManager.h"
#include "fishing/GameController.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"

void WireBattle() {
    using Battle = BattleManager;
    CNetworkManager& net = CNetworkManager::Instance();
    net.NotifyResultSearchBattleInfo = [](const auto& info) {
        Battle::Instance().OnNotifyResultSearchBattleInfo(info);
    };
    net.JoinBattleRoomAckEvent = [](const auto& ack) { Battle::Instance().OnJoinBattleRoomAckEvent(ack); };
    net.NotifyReadyToStartEvent = [](const auto& notice) { Battle::Instance().OnNotifyReadyToStartEvent(notice); };
    net.NotifyCandidateLureInfoEvent = [](const auto& notice) {
        Battle::Instance().OnNotifyCandidateLureInfoEvent(notice);
    };
    net.NotifySendChatEvent = [](const auto& notice) { Battle::Instance().OnNotifySendChatEvent(notice); };
    net.NotifyHookFishInfoEvent = [](const auto& notice) { Battle::Instance().OnNotifyHookFishInfoEvent(notice); };
    net.NotifyStartBattleInfoEvent = [](const GS2CProtocol_NotifyStartBattleInfo& notice) {
        // The manager orders the player's lures inside the message that the battle screen then gets.
        GS2CProtocol_NotifyStartBattleInfo sorted = notice;
        // The notice arrives as const, so the reordering needs this local copy, which lives only
        // for the duration of the call.
        Battle::Instance().OnNotifyStartBattleInfoEvent(sorted);
    };
    net.NotifyResultBattleInfoEvent = [](const auto& notice) {
        Battle::Instance().OnNotifyResultBattleInfoEvent(notice);
    };
    net.NotifyGameActionInfoEvent = [](const auto& notice) { Battle::Instance().OnNotifyGameActionInfoEvent(notice); };
    // The battle's map loads while the players are still being introduced.
    Battle::Instance().MapLoadWanted.Add([](uint8_t mapID) { GameController::Instance().LoadMapByID(mapID); });
    // The account passes a flag about closing the UI to its listeners; this one takes no argument,
    // since the reset does not depend on it.
    AccountManager::Instance().Cleared.Add([] { Battle::Instance().Init(); });
}
