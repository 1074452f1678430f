#include "lobby/settings/AccountLink.h"

#include "assets/ResourceManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "lobby/settings/PanelPopupInterlockPlatform.h"
#include "messages/AccountMessages.h"
#include "messages/RewardMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "refdata/DataManager.h"

void AccountLink::Login(EPlatform platform, PlatformManager::Result onResult) {
    m_onLinkResult = std::move(onResult);
    PlatformManager::Instance().Login(platform, m_onLinkResult, true, nullptr);
}

void AccountLink::SwitchAccount(EPlatform platform) {
    PlatformManager::Instance().SwitchAccount(platform, m_onLinkResult);
}

void AccountLink::OnLinkResult(EPlatform platform, ePlatformMngError result, const Callback<>& refresh,
                               Callback<EErrorCode> onRewardAnswer) {
    if (platform == EPlatform::FACEBOOK && result == ePlatformMngError::SUCCESS_SAME_ACCOUNT) {
        SendFacebookRewardReq(std::move(onRewardAnswer));
    } else if (result == ePlatformMngError::FAILED) {
        return;
    }
    refresh();
}

void AccountLink::SendFacebookRewardReq(Callback<EErrorCode> onAnswer) {
    if (!CReferenceManager::Instance().FindRefReward(kFacebookRewardID) || HasFacebookRewardRecord()) return;
    m_onAnswer = std::move(onAnswer);
    FishingNetwork::Instance().SendRequestRewardReq(kFacebookRewardID);
}

void AccountLink::OnRequestRewardAck(const GS2CProtocol_RequestRewardAck& ack) {
    if (ack.ErrorCode != EErrorCode::SUCCESS) {
        UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(ack.ErrorCode));
    }
    const Callback<EErrorCode> onAnswer = std::move(m_onAnswer);
    m_onAnswer = nullptr;
    onAnswer(ack.ErrorCode);
}

void AccountLink::OnNotifyRewardInfo(const GS2CProtocol_NotifyRewardInfo& notice) {
    for (const auto& reward : notice.RewardInfos) {
        if (reward->Count > 0) m_rewarded.insert(reward->ID);
    }
}

void AccountLink::LoadRewardPicture(Callback<const LoadedAsset&> onLoaded) {
    const CRefReward* reward = CReferenceManager::Instance().FindRefReward(kFacebookRewardID);
    if (!reward) return;
    const CRefPack* pack = nullptr;
    if (reward->ItemType == static_cast<uint8_t>(EItemType::PACK_VARIATION)) {
        pack = DataManager::Instance().GetMapUnlockPack(reward->ItemKey);
    } else if (reward->ItemType == static_cast<uint8_t>(EItemType::PACK)) {
        pack = CReferenceManager::Instance().FindRefPack(reward->ItemKey);
    }
    if (pack && !pack->AssetID.empty()) ResourceManager::AssetBundleLoad(pack->AssetID, AssetEnum::PackIcon, onLoaded);
}

void WireAccountLinking() {
    CNetworkManager& net = CNetworkManager::Instance();
    AccountLink& link = AccountLink::Instance();
    net.NotifyRewardInfoEvent = {&link, &AccountLink::OnNotifyRewardInfo};
    net.RequestRewardAckEvent = {&link, &AccountLink::OnRequestRewardAck};
    AccountManager::Instance().Cleared.Add(&link, [&link] { link.Clear(); });
    PlatformManager::Instance().InterlockConflict.Add(&link, [](const GS2CProtocol_CheckInterlockedPlatformAck& ack) {
        const Ref<PanelPopupInterlockPlatform> popup = PanelRegistry::Instance().Get<PanelPopupInterlockPlatform>();
        popup->SetInfo(
            ack.PlatformType, ack.Trophy, ack.Coin, ack.GoldBar,
            [](EPlatform platform) { AccountLink::Instance().SwitchAccount(platform); },
            [] { PlatformManager::Instance().RefuseSwitch(); });
        UIPopupPanelManager::PlayPopup(popup);
    });
}
