/*
 * Carries a platform link from the login request to its outcome, and handles the one-time reward
 * for linking Facebook. Login keeps the caller's result callback, and a later switch to the
 * conflicting account reports through that same callback, so Login has to come first. The caller
 * hands the outcome to OnLinkResult, which decides whether to ask for the reward and whether to
 * refresh. Conflicts arrive separately, through the event that WireAccountLinking connects to the
 * popup.
 */
#include "lobby/settings/AccountLink.h"

#include "assets/ResourceManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "lobby/settings/PanelPopupInterlockPlatform.h"
#include "messages/AccountMessages.h"
#include "refdata/DataManager.h"
#include "shop/PackManager.h"
#include "shop/RewardManager.h"

void AccountLink::Login(EPlatform platform, PlatformManager::Result onResult) {
    m_onLinkResult = std::move(onResult);
    PlatformManager::Instance().Login(platform, m_onLinkResult, true, nullptr);
}

void AccountLink::SwitchAccount(EPlatform platform) {
    PlatformManager::Instance().SwitchAccount(platform, m_onLinkResult);
}

// The reward is requested only for Facebook with SUCCESS_SAME_ACCOUNT; the refresh follows at once
// and does not wait for the server's answer to that request.
void AccountLink::OnLinkResult(EPlatform platform, ePlatformMngError result, const Callback<>& refresh,
                               Callback<EErrorCode> onRewardAnswer) {
    if (platform == EPlatform::FACEBOOK && result == ePlatformMngError::SUCCESS_SAME_ACCOUNT) {
        SendFacebookRewardReq(std::move(onRewardAnswer));
    } else if (result == ePlatformMngError::FAILED) {
        return;
    }
    refresh();
}

bool AccountLink::HasFacebookRewardRecord() {
    return RewardManager::Instance().GetRewardInfos(kFacebookRewardID) != nullptr;
}

void AccountLink::SendFacebookRewardReq(Callback<EErrorCode> onAnswer) {
    const CRefReward* reward = CReferenceManager::Instance().FindRefReward(kFacebookRewardID);
    if (!reward) return;
    // A pack paid as the reward opens by itself, without the presentation of a bought pack.
    if (reward->ItemType == static_cast<uint8_t>(EItemType::PACK))
        PackManager::Instance().CallbackNotifyOpenPackInfo = nullptr;
    // With the reward already recorded nothing is sent and onAnswer is never called, so a caller
    // must not wait for it.
    if (HasFacebookRewardRecord()) return;
    m_onAnswer = std::move(onAnswer);
    RewardManager::Instance().SendRequestRewardReq(kFacebookRewardID, {this, &AccountLink::OnRewardAnswer});
}

void AccountLink::OnRewardAnswer(EErrorCode code, int) {
    if (code != EErrorCode::SUCCESS) UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(code));
    // The callback is taken out of the member before it runs, so a callback that starts another
    // request can store its own without this call clearing it afterwards.
    const Callback<EErrorCode> onAnswer = std::move(m_onAnswer);
    m_onAnswer = nullptr;
    onAnswer(code);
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
    // Without a pack or an asset name no load starts, and onLoaded is not called.
    if (pack && !pack->AssetID.empty()) ResourceManager::AssetBundleLoad(pack->AssetID, AssetEnum::PackIcon, onLoaded);
}

void WireAccountLinking() {
    AccountLink& link = AccountLink::Instance();
    PlatformManager::Instance().InterlockConflict.Add(&link, [](const GS2CProtocol_CheckInterlockedPlatformAck& ack) {
        const Ref<PanelPopupInterlockPlatform> popup = PanelRegistry::Instance().Get<PanelPopupInterlockPlatform>();
        // The popup is filled before it is played, and its two answers lead either to
        // SwitchAccount or to RefuseSwitch.
        popup->SetInfo(
            ack.PlatformType, ack.Trophy, ack.Coin, ack.GoldBar,
            [](EPlatform platform) { AccountLink::Instance().SwitchAccount(platform); },
            [] { PlatformManager::Instance().RefuseSwitch(); });
        UIPopupPanelManager::PlayPopup(popup);
    });
}
