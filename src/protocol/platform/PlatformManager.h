#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "messages/Enums.h"
#include "messages/Fwd.h"

class BasePlatform;
class FacebookPlatform;
class Texture;

/// The result of every platform operation.
enum class ePlatformMngError {
    SUCCESS,
    /// The provider's account belonged to another game account, which the game now switches to.
    SUCCESS_CHANG_ACCOUNT,
    /// The provider's account is now linked to the current game account.
    SUCCESS_SAME_ACCOUNT,
    FAILED,
    /// No game account is linked to the provider's account.
    NOT_EXISTS_PID,
    /// Another game account is linked to the provider's account.
    DIFF_PID,
};

/// The one way to the login providers: signs in, links a provider's account to the game account or switches to the
/// one it belongs to, and serves players' names and pictures. One operation runs at a time; a new one takes over.
class PlatformManager : public SingletonComponent<PlatformManager> {
public:
    using Result = Callback<EPlatform, ePlatformMngError>;
    using CheckResult = Callback<EPlatform, ePlatformMngError, const GS2CProtocol_CheckInterlockedPlatformAck&>;
    using PictureDone = Callback<bool, std::shared_ptr<Texture>, const std::string&>;

    void InitData(EPlatform platform);
    /// False, and no answer, for a provider that this build lacks or that did not start.
    bool InitSdk(EPlatform platform, Result CallbackInit);
    bool IsLoggedIn(EPlatform platform) const;
    bool IsSupport(EPlatform platform) const;
    std::string GetID(EPlatform platform) const;
    std::string GetName(EPlatform platform) const;
    std::string GetLastName(EPlatform platform) const;
    /// With `bNeedInterlockedPlatform` a successful sign-in goes on to link the account.
    void Login(EPlatform platform, Result loginCompleteDelegate, bool bNeedInterlockedPlatform,
               CheckResult CallbackCheckInterlocked_PID);
    void LogOut(EPlatform platform, Result CallbackLogOut);
    /// Asks the server which game account the provider's account belongs to. With `CallbackCheckInterlocked_PID` the
    /// caller decides about an account that is unlinked or another's.
    void CheckInterlockedPlatformPlayerReq(EPlatform platform, Result CallbackClientInterlocked,
                                           CheckResult CallbackCheckInterlocked_PID);
    /// Links the provider's account to the game account, or switches to the game account it belongs to.
    void SwitchAccount(EPlatform platform, Result CallbackClientInterlocked);
    /// The player declined to switch to another game account.
    void RefuseSwitch() { OnFailed(); }

    void OnCheckInterlockedPlatformAck(const GS2CProtocol_CheckInterlockedPlatformAck& packet);
    void OnInterlockPlatformAckEvent(const GS2CProtocol_InterlockPlatformAck& packet);

    /// Forgets the account's links.
    void Init() { m_dicPlatformInfos.clear(); }
    void SetPlatformInfos(const RecordList<CPlayerPlatformInfo>& infos);
    bool IsPlatformInfos(EPlatform platform) const { return m_dicPlatformInfos.contains(platform); }
    /// Whether the account is linked to anything but a guest.
    bool IsPlatformInfos() const;
    void RemovePlatformInfos(EPlatform platform) { m_dicPlatformInfos.erase(platform); }
    std::string FacebookID() const;

    std::string GetUserName() const;
    /// The first name, else the player's id.
    std::string ProfileName() const;
    std::shared_ptr<Texture> GetDefaultImage() const;
    void GetMyProfileImage(PictureDone callback);
    void GetUserProfileImage(const std::string& facebookId, PictureDone callback);
    /// A computer opponent's picture by its address. Only the latest caller is answered, with that address's picture.
    void GetAIProfileImage(const std::string& strPath, PictureDone callback);

    /// Raised when the server confirms a link.
    Event<> CallbackSuccessInterlock;
    /// The provider's account belongs to another game account: the player is to choose, by `SwitchAccount` with
    /// the answer's platform or by `RefuseSwitch`.
    Event<const GS2CProtocol_CheckInterlockedPlatformAck&> InterlockConflict;

private:
    void OnAwake() override;
    BasePlatform* Find(EPlatform platform) const;
    void OnProviderLogin(EPlatform platform, bool success);
    void OnFailed();
    void OnPictureLoaded(const std::string& address, std::shared_ptr<Texture> picture);

    std::map<EPlatform, Ref<BasePlatform>> m_dicPlatform;
    Ref<FacebookPlatform> m_pFacebookPlatform;
    std::map<EPlatform, std::string> m_dicPlatformInfos;
    std::map<std::string, std::shared_ptr<Texture>> m_dicProfileImage;
    EPlatform m_CurPlatform = EPlatform::NONE;
    bool m_bNeedInterlockedPlatform = false;
    Result m_CallbackClientInit;
    Result m_CallbackClientLogin;
    Result m_CallbackClientLogout;
    Result m_CallbackClientInterlocked;
    CheckResult m_CallbackCheckInterlocked_PID;
    /// The one waiting picture request, with the address it waits for.
    std::string m_waitingTextureAddress;
    PictureDone m_CallbackTextureResult;
};
