#pragma once

#include "base/World.h"
#include "protocol/platform/PlatformManager.h"

struct LoadedAsset;

/// What the account-linking popups and the settings popup share: the rule after a link, and the one-time reward for
/// linking Facebook.
class AccountLink : public Singleton<AccountLink> {
public:
    static constexpr int kFacebookRewardID = static_cast<int>(ERewardType::FACEBOOK_LOGIN_REWARD);

    /// Logs in to the provider and links it to this account; `onResult` hears the outcome, also after a conflict.
    void Login(EPlatform platform, PlatformManager::Result onResult);
    /// The player chose the other account in a conflict.
    void SwitchAccount(EPlatform platform);

    /// A Facebook link to this account asks for the reward, then refreshes; a failure changes nothing; any other
    /// result refreshes.
    void OnLinkResult(EPlatform platform, ePlatformMngError result, const Callback<>& refresh,
                      Callback<EErrorCode> onRewardAnswer);
    /// Asks for the reward unless its row is missing or it was paid. `onAnswer` hears the server's code.
    void SendFacebookRewardReq(Callback<EErrorCode> onAnswer);
    /// The reward has been paid to this account.
    static bool HasFacebookRewardRecord();
    /// Loads the picture of the reward's pack; rewards of other kinds have none.
    static void LoadRewardPicture(Callback<const LoadedAsset&> onLoaded);

private:
    void OnRewardAnswer(EErrorCode code, int rewardID);

    PlatformManager::Result m_onLinkResult;
    Callback<EErrorCode> m_onAnswer;
};

/// Hands the link conflicts of the platform manager to the conflict popup.
void WireAccountLinking();
