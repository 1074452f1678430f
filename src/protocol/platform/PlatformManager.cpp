/*
 * Signs the player in and out through the registered providers, links a provider's account to the
 * game account, and fetches profile pictures. A login that needs linking runs from `Login` through
 * `OnProviderLogin` to `CheckInterlockedPlatformPlayerReq`, whose answer leads to `SwitchAccount`
 * and then to `OnInterlockPlatformAckEvent`. The steps share `m_CurPlatform` and one stored
 * callback for each kind of operation, so starting an operation again replaces the callback of the
 * one still under way.
 */
#include "protocol/platform/PlatformManager.h"

#include "assets/WWWManager.h"
#include "messages/AccountMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/PlayerPrompts.h"
#include "protocol/platform/login/FacebookPlatform.h"
#include "protocol/platform/login/GPGPlatform.h"
#include "protocol/platform/tracking/AdJustManager.h"
#include "protocol/requests/PlayerRequests.h"

namespace {

using enum ePlatformMngError;

ePlatformMngError ResultOf(bool success) { return success ? SUCCESS : FAILED; }

}  // namespace

void PlatformManager::OnAwake() {
    // This build registers no provider for the third platform, so its requests fail at once.
    m_pFacebookPlatform = &Object().AddComponent<FacebookPlatform>();
    // The same component is kept twice: in the map for calls that name a platform, and in its own
    // member for the names and pictures that only this provider gives.
    m_dicPlatform[EPlatform::FACEBOOK] = m_pFacebookPlatform;
    m_dicPlatform[EPlatform::GOOGLE] = &Object().AddComponent<GPGPlatform>();
}

// Gives null for a platform without a provider, and the callers turn that into a failure, an empty
// string or no action.
BasePlatform* PlatformManager::Find(EPlatform platform) const {
    const auto found = m_dicPlatform.find(platform);
    return found == m_dicPlatform.end() ? nullptr : found->second.Get();
}

void PlatformManager::InitData(EPlatform platform) {
    if (BasePlatform* provider = Find(platform)) provider->InitData();
}

bool PlatformManager::InitSdk(EPlatform platform, Result CallbackInit) {
    BasePlatform* provider = Find(platform);
    // Without a provider the return value alone tells of the failure; `CallbackInit` is not
    // called, whereas `Login` and `LogOut` report `FAILED` through theirs.
    if (!provider) return false;
    m_CurPlatform = platform;
    m_CallbackClientInit = std::move(CallbackInit);
    return provider->InitSdk(
        {this, [this](EPlatform from, bool success) { m_CallbackClientInit(from, ResultOf(success)); }});
}

bool PlatformManager::IsLoggedIn(EPlatform platform) const {
    const BasePlatform* provider = Find(platform);
    return provider && provider->IsLoggedIn();
}

bool PlatformManager::IsSupport(EPlatform platform) const {
    const BasePlatform* provider = Find(platform);
    return provider && provider->IsSupport();
}

std::string PlatformManager::GetID(EPlatform platform) const {
    const BasePlatform* provider = Find(platform);
    return provider ? provider->GetID() : std::string();
}

std::string PlatformManager::GetName(EPlatform platform) const {
    const BasePlatform* provider = Find(platform);
    return provider ? provider->GetName() : std::string();
}

std::string PlatformManager::GetLastName(EPlatform platform) const {
    const BasePlatform* provider = Find(platform);
    return provider ? provider->GetLastName() : std::string();
}

void PlatformManager::Login(EPlatform platform, Result loginCompleteDelegate, bool bNeedInterlockedPlatform,
                            CheckResult CallbackCheckInterlocked_PID) {
    BasePlatform* provider = Find(platform);
    if (!provider) return loginCompleteDelegate(platform, FAILED);
    // The state is stored before the provider is asked, because `OnProviderLogin` reads it
    // whenever the answer comes.
    m_CurPlatform = platform;
    m_CallbackClientLogin = std::move(loginCompleteDelegate);
    m_CallbackCheckInterlocked_PID = std::move(CallbackCheckInterlocked_PID);
    m_bNeedInterlockedPlatform = bNeedInterlockedPlatform;
    provider->Login({this, &PlatformManager::OnProviderLogin},
                    platform == EPlatform::FACEBOOK && bNeedInterlockedPlatform);
}

void PlatformManager::OnProviderLogin(EPlatform platform, bool success) {
    // When linking is needed, the provider's success is not reported yet. The login callback is
    // handed on as the linking callback, so the caller hears the final result from that path; a
    // failed login is reported at once below.
    if (success && m_bNeedInterlockedPlatform)
        return CheckInterlockedPlatformPlayerReq(platform, m_CallbackClientLogin, m_CallbackCheckInterlocked_PID);
    m_CallbackClientLogin(platform, ResultOf(success));
}

void PlatformManager::LogOut(EPlatform platform, Result CallbackLogOut) {
    BasePlatform* provider = Find(platform);
    if (!provider) return CallbackLogOut(platform, FAILED);
    m_CurPlatform = platform;
    m_CallbackClientLogout = std::move(CallbackLogOut);
    provider->LogOut({this, [this](EPlatform from, bool success) { m_CallbackClientLogout(from, ResultOf(success)); }});
}

void PlatformManager::CheckInterlockedPlatformPlayerReq(EPlatform platform, Result CallbackClientInterlocked,
                                                        CheckResult CallbackCheckInterlocked_PID) {
    const BasePlatform* provider = Find(platform);
    if (!provider) return CallbackClientInterlocked(platform, FAILED);
    m_CurPlatform = platform;
    // Kept for the answer, which arrives separately in `OnCheckInterlockedPlatformAck` and carries
    // no callback of its own.
    m_CallbackClientInterlocked = std::move(CallbackClientInterlocked);
    m_CallbackCheckInterlocked_PID = std::move(CallbackCheckInterlocked_PID);
    PlayerRequests::Instance().SendCheckInterlockedPlatformReq(platform, provider->GetID());
}

void PlatformManager::OnCheckInterlockedPlatformAck(const GS2CProtocol_CheckInterlockedPlatformAck& packet) {
    if (packet.ErrorCode == EErrorCode::SUCCESS) {
        // The platform account already belongs to the current player, so no choice is needed and
        // the linking request follows directly. `SwitchAccount` takes its callback by value, so
        // handing it the very member that it assigns does no harm.
        if (packet.PID == AccountManager::Instance().PID())
            return SwitchAccount(packet.PlatformType, m_CallbackClientInterlocked);
        // The platform account belongs to another player. A caller that gave a check callback
        // decides what happens next; otherwise `InterlockConflict` takes over.
        if (m_CallbackCheckInterlocked_PID)
            return m_CallbackCheckInterlocked_PID(packet.PlatformType, DIFF_PID, packet);
        return InterlockConflict(packet);
    }
    // This code is an ordinary outcome, not a failure: no player is linked yet. Without a check
    // callback the link is made straight away.
    if (packet.ErrorCode == EErrorCode::PLATFORM_NOT_EXISTS_INTERLOCKED_PLATFORM) {
        if (m_CallbackCheckInterlocked_PID)
            return m_CallbackCheckInterlocked_PID(packet.PlatformType, NOT_EXISTS_PID, packet);
        return SwitchAccount(packet.PlatformType, m_CallbackClientInterlocked);
    }
    // The failure is reported only after the player has answered the message, through `OnFailed`.
    Service<PlayerPrompts>().ShowError(packet.ErrorCode, {this, &PlatformManager::OnFailed});
}

void PlatformManager::SwitchAccount(EPlatform platform, Result CallbackClientInterlocked) {
    m_CurPlatform = platform;
    m_CallbackClientInterlocked = std::move(CallbackClientInterlocked);
    // `OnFailed` reads the platform and the callback from the members, so both are assigned above
    // this test.
    if (!AccountManager::Instance().IsLoggedIn()) return OnFailed();
    // Names go to the server for Facebook only; the other platforms send empty strings.
    const bool isFacebook = platform == EPlatform::FACEBOOK;
    PlayerRequests::Instance().SendInterlockPlatformReq(platform, GetID(platform),
                                                        isFacebook ? GetName(platform) : std::string(),
                                                        isFacebook ? GetLastName(platform) : std::string());
}

void PlatformManager::OnInterlockPlatformAckEvent(const GS2CProtocol_InterlockPlatformAck& packet) {
    if (packet.ErrorCode != EErrorCode::SUCCESS) {
        return Service<PlayerPrompts>().ShowError(packet.ErrorCode, {this, &PlatformManager::OnFailed});
    }
    // Raised before the account changes, so listeners still find the old PID in `AccountManager`.
    CallbackSuccessInterlock();
    ePlatformMngError result = SUCCESS_SAME_ACCOUNT;
    // A different PID means that the link leads to another game account. If player 7 gets an
    // answer with `InterlockedPID` 9, the game changes to 9 and reports `SUCCESS_CHANG_ACCOUNT`;
    // with 7 it stays and reports `SUCCESS_SAME_ACCOUNT`.
    if (packet.InterlockedPID != AccountManager::Instance().PID()) {
        const bool isStoreAccount = packet.PlatformType == EPlatform::GOOGLE || packet.PlatformType == EPlatform::APPLE;
        // Facebook is signed out before the change to an account reached through a store platform.
        // This sets `m_CurPlatform` to Facebook, which is why the result below names
        // `packet.PlatformType` instead.
        if (isStoreAccount && IsLoggedIn(EPlatform::FACEBOOK)) LogOut(EPlatform::FACEBOOK, nullptr);
        AccountManager::Instance().ChangeAccount(packet.InterlockedPID, packet.AccessKey);
        result = SUCCESS_CHANG_ACCOUNT;
    } else if (packet.PlatformType == EPlatform::FACEBOOK) {
        AdJustManager::Instance().AJFacebookConnect();
    }
    m_CallbackClientInterlocked(packet.PlatformType, result);
}

void PlatformManager::OnFailed() {
    // Undoes the provider's sign-in after a linking failure. The null callback leaves the sign-out
    // unreported, and `m_CurPlatform` keeps its value, so the next line still names the platform
    // that failed.
    if (m_CurPlatform == EPlatform::GOOGLE || m_CurPlatform == EPlatform::FACEBOOK) LogOut(m_CurPlatform, nullptr);
    m_CallbackClientInterlocked(m_CurPlatform, FAILED);
}

void PlatformManager::SetPlatformInfos(const RecordList<CPlayerPlatformInfo>& infos) {
    for (const auto& info : infos) {
        // Null entries are skipped, and a platform listed twice keeps its last id. Platforms that
        // the list does not name keep what an earlier call stored.
        if (info) m_dicPlatformInfos[info->PlatformType] = info->PlatformID;
    }
}

// Whether the player has a platform other than `GUEST`; an empty map gives false.
bool PlatformManager::IsPlatformInfos() const {
    return std::any_of(m_dicPlatformInfos.begin(), m_dicPlatformInfos.end(),
                       [](const auto& each) { return each.first != EPlatform::GUEST; });
}

std::string PlatformManager::FacebookID() const {
    const auto found = m_dicPlatformInfos.find(EPlatform::FACEBOOK);
    return found == m_dicPlatformInfos.end() ? std::string() : found->second;
}

std::string PlatformManager::GetUserName() const {
    return m_pFacebookPlatform ? m_pFacebookPlatform->GetName() : std::string();
}

std::string PlatformManager::ProfileName() const {
    const std::string name = GetUserName();
    // The PID stands in for a missing name, so player 42 without one is shown as "42".
    return name.empty() ? std::to_string(AccountManager::Instance().PID()) : name;
}

std::shared_ptr<Texture> PlatformManager::GetDefaultImage() const {
    return m_pFacebookPlatform ? m_pFacebookPlatform->DefaultTexture() : nullptr;
}

void PlatformManager::GetMyProfileImage(PictureDone callback) {
    if (!m_pFacebookPlatform) return;
    // A signed-out player gets the default picture within this call, marked false and with an
    // empty address.
    if (!m_pFacebookPlatform->IsLoggedIn()) return callback(false, GetDefaultImage(), std::string());
    m_pFacebookPlatform->GetUserProfileTexture(FacebookID(), std::move(callback));
}

void PlatformManager::GetUserProfileImage(const std::string& facebookId, PictureDone callback) {
    if (!m_pFacebookPlatform) return;
    if (facebookId.empty()) return callback(false, GetDefaultImage(), std::string());
    m_pFacebookPlatform->GetUserProfileTexture(facebookId, std::move(callback));
}

void PlatformManager::GetAIProfileImage(const std::string& strPath, PictureDone callback) {
    if (strPath.empty()) return;
    // A kept picture is answered within this call. The waiting caller is dropped first, so an
    // earlier download that ends later can't answer after it.
    if (const auto kept = m_dicProfileImage.find(strPath); kept != m_dicProfileImage.end()) {
        m_CallbackTextureResult = nullptr;
        m_waitingTextureAddress.clear();
        return callback(true, kept->second, strPath);
    }
    // Only one caller waits at a time. If A is asked for and then B, the arrival of A is kept but
    // answers nobody, and B answers the second caller. The address is set before loading starts
    // because `OnPictureLoaded` compares against it.
    m_waitingTextureAddress = strPath;
    m_CallbackTextureResult = std::move(callback);
    WWWManager::Instance().LoadWWWAsync(strPath, {this, [this](const WWWManager::WWWObject& download) {
                                                      OnPictureLoaded(download.wwwPath, download.Texture());
                                                  }});
}

void PlatformManager::OnPictureLoaded(const std::string& address, std::shared_ptr<Texture> picture) {
    // Kept even when nobody waits for it any more, so the next request for this address needs no
    // download. A failed download is not kept, and a later request tries again.
    if (picture) m_dicProfileImage.try_emplace(address, picture);
    // An earlier download answers nobody: the waiting caller asked for another address.
    if (address != m_waitingTextureAddress) return;
    // The callback is taken out and the waiting state cleared before the call. The callback may
    // itself ask for another picture, and clearing afterwards would wipe out that new request.
    const PictureDone waiting = std::move(m_CallbackTextureResult);
    m_CallbackTextureResult = nullptr;
    m_waitingTextureAddress.clear();
    if (picture) return waiting(true, picture, address);
    waiting(false, GetDefaultImage(), std::string());
}
