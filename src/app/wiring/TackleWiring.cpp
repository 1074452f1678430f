/*
 * Binds handlers to the message slots of the network manager and passes what arrives to the
 * equipment, licence and account managers. Equipment, lure and add-on answers raise their events
 * on the fishing network only when Succeeded accepts the code, while licence and cheat answers are
 * passed on with whatever code they carry. Notices replace the data a manager holds, and those for
 * lures and boosters then raise an event for listeners. Clearing the account empties the
 * equipment, licence and booster preview data.
 */
#include "app/wiring/TackleWiring.h"

#include "app/wiring/Answers.h"
#include "core/UIManager.h"
#include "messages/AccountMessages.h"
#include "messages/TackleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "tackle/BoosterPreview.h"
#include "tackle/EquipManager.h"
#include "tackle/LicenseManager.h"

namespace {

FishingNetwork& Network() { return FishingNetwork::Instance(); }

void OnLevelUpEquipAckEvent(const GS2CProtocol_LevelUpEquipAck& ack) {
    if (Succeeded(ack.ErrorCode)) Network().EquipLevelUpDelegateEvent();
}

void OnRedrawAddOnAckEvent(const GS2CProtocol_DrawEquipAddOnAck& ack) {
    if (Succeeded(ack.ErrorCode)) {
        // The answer does not say whether it was a single draw: the request remembers.
        Network().EquipAddOnRedrawDelegateEvent(ack.DrawValue, Network().IsTryOneDrawEquipAdd());
        // A redraw raises the level-up event as well, so that the listeners of that event also run
        // when only an add-on has changed.
        Network().EquipLevelUpDelegateEvent();
    }
}

void OnNotifyLureInfoEvent(const GS2CProtocol_NotifyLureInfo& notice) {
    // The lures are stored first: the account call and the event below run against the new list,
    // not the one before it.
    EquipManager::Instance().SetLureInfo(notice.LureInfos);
    AccountManager::Instance().OnLoginLure();
    Network().OnLureNotifyDelegateEvent();
}

void OnNotifyEquipInfoEvent(const GS2CProtocol_NotifyEquipInfo& notice) {
    EquipManager::Instance().SetEquipList(notice.EquipInfos);
}

void OnUseLureAckEvent(const GS2CProtocol_UseLureAck& ack) {
    if (Succeeded(ack.ErrorCode)) {
        // Nothing is stored from the answer itself. The second event is the same one that a lure
        // notice raises, so its listeners run after a use too.
        Network().LureUseDelegateEvent();
        Network().OnLureNotifyDelegateEvent();
    }
}

void OnLevelUpLureAckEvent(const GS2CProtocol_LevelUpLureAck& ack) {
    if (Succeeded(ack.ErrorCode)) Network().LureLevelUpDelegateEvent();
}

void OnNotifyBoosterInfoEvent(const GS2CProtocol_NotifyBoosterInfo& notice) {
    EquipManager::Instance().SetMyBooster(notice.BoosterInfos);
    Network().OnNotifyBoosterInfoDelegateEvent();
}

// The licence manager's waiting callbacks take the code, so these answers show no notice of their own.
void OnUpgradePreminumLicenseAckEvent(const GS2CProtocol_UpgradePreminumLicenseAck& ack) {
    // Raised whatever the code says, and before the licence manager sees the answer.
    Network().OnShopRefreshDelegateEvent();
    LicenseManager::Instance().OnUpgradePreminumLicenseAckEvent(ack);
}

void OnDrawLicenseAddOnAckEvent(const GS2CProtocol_DrawLicenseAddOnAck& ack) {
    LicenseManager::Instance().OnDrawLicenseAddOnAckEvent(ack);
}

void OnApplyLicenseAddOnAckEvent(const GS2CProtocol_ApplyLicenseAddOnAck& ack) {
    LicenseManager::Instance().OnApplyLicenseAddOnAckEvent(ack);
}

void OnNotifyLicenseInfoEvent(const GS2CProtocol_NotifyLicenseInfo& notice) {
    LicenseManager::Instance().OnNotifyLicenseInfoEvent(notice);
}

void OnNotifyPlayerInfoEvent(const GS2CProtocol_NotifyPlayerInfo& notice) {
    AccountManager::Instance().SetPlayerInfo(notice);
}

void OnNotifyMapInfoEvent(const GS2CProtocol_NotifyMapInfo& notice) {
    AccountManager::Instance().SetMapInfo(notice.MapInfos);
}

// The code goes out unfiltered, so a listener hears of a refused command as well as of an accepted
// one.
void OnCheatAckEvent(const GS2CProtocol_CheatAck& ack) { Network().ReciveCheatDelegateEvent(ack.ErrorCode); }

void RouteTackle(CNetworkManager& net) {
    net.LevelUpEquipAckEvent = &OnLevelUpEquipAckEvent;
    net.RedrawAddOnAckEvent = &OnRedrawAddOnAckEvent;
    net.NotifyLureInfoEvent = &OnNotifyLureInfoEvent;
    net.NotifyEquipInfoEvent = &OnNotifyEquipInfoEvent;
    net.UseLureAckEvent = &OnUseLureAckEvent;
    net.LevelUpLureAckEvent = &OnLevelUpLureAckEvent;
    net.NotifyBoosterInfoEvent = &OnNotifyBoosterInfoEvent;
    EquipManager::Instance().LuresMerged.Add([] { UIManager::Instance().SetTopEquip(); });
}

void RouteLicences(CNetworkManager& net) {
    net.UpgradePreminumLicenseAckEvent = &OnUpgradePreminumLicenseAckEvent;
    net.DrawLicenseAddOnAckEvent = &OnDrawLicenseAddOnAckEvent;
    net.ApplyLicenseAddOnAckEvent = &OnApplyLicenseAddOnAckEvent;
    net.NotifyLicenseInfoEvent = &OnNotifyLicenseInfoEvent;
}

void RoutePlayer(CNetworkManager& net) {
    net.NotifyPlayerInfoEvent = &OnNotifyPlayerInfoEvent;
    net.NotifyMapInfoEvent = &OnNotifyMapInfoEvent;
    net.CheatAckEvent = &OnCheatAckEvent;
}

}  // namespace

// Meant to run once. Assigning the message slots again would change nothing, but the LuresMerged
// and Cleared listeners are added, so a second run would make each of them act twice.
void WireTackle() {
    CNetworkManager& net = CNetworkManager::Instance();
    RouteTackle(net);
    RouteLicences(net);
    RoutePlayer(net);
    // Keeps the tackle, licences and preview of one account from showing up under the next.
    AccountManager::Instance().Cleared.Add([] {
        EquipManager::Instance().ClearData();
        LicenseManager::Instance().Init();
        BoosterPreview::Instance().Clear();
    });
}
