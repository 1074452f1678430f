#include "app/wiring/TackleWiring.h"

#include "app/wiring/Answers.h"
#include "core/UIManager.h"
#include "messages/AccountMessages.h"
#include "messages/FishingMessages.h"
#include "messages/TackleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/PlayerPrompts.h"
#include "tackle/BoosterPreview.h"
#include "tackle/EquipManager.h"
#include "tackle/LicenseManager.h"

namespace {

FishingNetwork& Network() { return FishingNetwork::Instance(); }

/// For an answer whose request blocked input: news on success, the notice otherwise, and input back either way.
template <class Ack>
Callback<const Ack&> Unblocking(void (*onSuccess)(const Ack&)) {
    return [onSuccess](const Ack& ack) {
        if (Succeeded(ack.ErrorCode)) onSuccess(ack);
        Service<PlayerPrompts>().Unblock();
    };
}

void OnNotifyLureInfo(const GS2CProtocol_NotifyLureInfo& notice) {
    EquipManager::Instance().SetLureInfo(notice.LureInfos);
    AccountManager::Instance().OnLoginLure();
    Network().OnLureNotifyDelegateEvent();
}

void RouteTackle(CNetworkManager& net) {
    net.LevelUpEquipAckEvent =
        Unblocking<GS2CProtocol_LevelUpEquipAck>([](const auto&) { Network().EquipLevelUpDelegateEvent(); });
    net.RedrawAddOnAckEvent = Unblocking<GS2CProtocol_DrawEquipAddOnAck>([](const auto& ack) {
        Network().EquipAddOnRedrawDelegateEvent(ack.DrawValue, Network().IsTryOneDrawEquipAdd());
        Network().EquipLevelUpDelegateEvent();
    });
    net.UseLureAckEvent = Unblocking<GS2CProtocol_UseLureAck>([](const auto&) {
        Network().LureUseDelegateEvent();
        Network().OnLureNotifyDelegateEvent();
    });
    net.LevelUpLureAckEvent =
        Unblocking<GS2CProtocol_LevelUpLureAck>([](const auto&) { Network().LureLevelUpDelegateEvent(); });
    net.NotifyLureInfoEvent = &OnNotifyLureInfo;
    EquipManager::Instance().LuresMerged.Add([] { UIManager::Instance().SetTopEquip(); });
    net.NotifyEquipInfoEvent = [](const GS2CProtocol_NotifyEquipInfo& notice) {
        EquipManager::Instance().SetEquipList(notice.EquipInfos);
    };
    net.NotifyBoosterInfoEvent = [](const GS2CProtocol_NotifyBoosterInfo& notice) {
        EquipManager::Instance().SetMyBooster(notice.BoosterInfos);
        Network().OnNotifyBoosterInfoDelegateEvent();
    };
}

void RouteLicences(CNetworkManager& net) {
    net.UpgradePreminumLicenseAckEvent = [](const GS2CProtocol_UpgradePreminumLicenseAck& ack) {
        Service<PlayerPrompts>().Unblock();
        Network().OnShopRefreshDelegateEvent();
        LicenseManager::Instance().OnUpgradePreminumLicenseAckEvent(ack);
    };
    net.DrawLicenseAddOnAckEvent = [](const GS2CProtocol_DrawLicenseAddOnAck& ack) {
        Service<PlayerPrompts>().Unblock();
        LicenseManager::Instance().OnDrawLicenseAddOnAckEvent(ack);
    };
    net.ApplyLicenseAddOnAckEvent = [](const GS2CProtocol_ApplyLicenseAddOnAck& ack) {
        Service<PlayerPrompts>().Unblock();
        LicenseManager::Instance().OnApplyLicenseAddOnAckEvent(ack);
    };
    net.NotifyLicenseInfoEvent = [](const GS2CProtocol_NotifyLicenseInfo& notice) {
        LicenseManager::Instance().OnNotifyLicenseInfoEvent(notice);
    };
}

void RoutePlayer(CNetworkManager& net) {
    net.NotifyPlayerInfoEvent = [](const GS2CProtocol_NotifyPlayerInfo& notice) {
        AccountManager::Instance().SetPlayerInfo(notice);
    };
    net.NotifyMapInfoEvent = [](const GS2CProtocol_NotifyMapInfo& notice) {
        AccountManager::Instance().SetMapInfo(notice.MapInfos);
    };
    net.CheatAckEvent = [](const GS2CProtocol_CheatAck& ack) { Network().ReciveCheatDelegateEvent(ack.ErrorCode); };
}

}  // namespace

void WireTackle() {
    CNetworkManager& net = CNetworkManager::Instance();
    RouteTackle(net);
    RouteLicences(net);
    RoutePlayer(net);
    AccountManager::Instance().Cleared.Add([] {
        EquipManager::Instance().ClearData();
        LicenseManager::Instance().Init();
        BoosterPreview::Instance().Clear();
    });
}
