/*
 * Shows whether the account is protected, offers the provider links and shows whether the Facebook
 * reward is still open. A provider button goes through Link to AccountLink, whose answer comes
 * back to CallbackLogin and is passed on with two callbacks, one to redraw and one for the reward.
 * While the popup is open, CallbackSuccessInterlock redraws it as well. The popup stores no link
 * state: each redraw asks PlatformManager and AccountLink again.
 */
#include "lobby/settings/PanelPopupSecuredAccount.h"

#include "lobby/settings/AccountLink.h"

void PanelPopupSecuredAccount::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(goUnSecured), FIELD(goSecured), FIELD(goFacebookReward), FIELD(goFacebookNoReward),
         FIELD(BtnFacebookLogin), FIELD(BtnGoogleLogin), FIELD(BtnAppleLogin), FIELD(goFacebookGroup),
         FIELD(goGoogleGroup), FIELD(goAppleGroup), FIELD(goFacebookLogin), FIELD(goFacebookLogined),
         FIELD(goGoogleLogin), FIELD(goGoogleLogined), FIELD(goAppleLogin), FIELD(goAppleLogined), FIELD(BtnClose));
}

void PanelPopupSecuredAccount::OnWake() {
    BtnFacebookLogin->OnClick(this, &PanelPopupSecuredAccount::OnClickFacebookLogin);
    BtnGoogleLogin->OnClick(this, &PanelPopupSecuredAccount::OnClickGoogle);
    BtnAppleLogin->OnClick(this, &PanelPopupSecuredAccount::OnClickApple);
    BtnClose->OnClick(this, &PanelPopupSecuredAccount::OnClickClose);
}

void PanelPopupSecuredAccount::OnClickFacebookLogin(SceneObject&) { Link(EPlatform::FACEBOOK); }

void PanelPopupSecuredAccount::OnClickGoogle(SceneObject&) { Link(EPlatform::GOOGLE); }

void PanelPopupSecuredAccount::OnClickApple(SceneObject&) { Link(EPlatform::APPLE); }

void PanelPopupSecuredAccount::OnClickClose(SceneObject&) { OutNow(); }

void PanelPopupSecuredAccount::Link(EPlatform platform) {
    AccountLink::Instance().Login(platform, {this, &PanelPopupSecuredAccount::CallbackLogin});
}

void PanelPopupSecuredAccount::OnIn(bool) {
    // The event reports only later changes, so the first drawing needs the direct call below.
    // OnOut removes the same pair, so a closed popup is not redrawn.
    PlatformManager::Instance().CallbackSuccessInterlock.Add(this, &PanelPopupSecuredAccount::UpdatePlatform);
    UpdatePlatform();
}

void PanelPopupSecuredAccount::OnOut() {
    PlatformManager::Instance().CallbackSuccessInterlock.Remove(this, &PanelPopupSecuredAccount::UpdatePlatform);
}

void PanelPopupSecuredAccount::UpdatePlatform() {
    SetTitle();
    SetGoogle();
    SetFacebook();
}

void PanelPopupSecuredAccount::SetTitle() {
    const bool isSecured = PlatformManager::Instance().IsPlatformInfos();
    goSecured->SetActive(isSecured);
    goUnSecured->SetActive(!isSecured);
}

void PanelPopupSecuredAccount::SetGoogle() {
    goGoogleGroup->SetActive(true);
    goAppleGroup->SetActive(false);
    // Google goes by the reported links, while Facebook below goes by its login. The title can
    // therefore say protected while the Facebook row still offers its login.
    const bool google = PlatformManager::Instance().IsPlatformInfos(EPlatform::GOOGLE);
    goGoogleLogin->SetActive(!google);
    goGoogleLogined->SetActive(google);
}

void PanelPopupSecuredAccount::SetFacebook() {
    const bool fb = PlatformManager::Instance().IsLoggedIn(EPlatform::FACEBOOK);
    goFacebookLogin->SetActive(!fb);
    goFacebookLogined->SetActive(fb);
    SetFacebookReward();
}

void PanelPopupSecuredAccount::SetFacebookReward() {
    // Both conditions must hold: a player who is logged out of Facebook but already has the reward
    // on record gets the no-reward mark.
    const bool isWaiting =
        !PlatformManager::Instance().IsLoggedIn(EPlatform::FACEBOOK) && !AccountLink::HasFacebookRewardRecord();
    goFacebookReward->SetActive(isWaiting);
    goFacebookNoReward->SetActive(!isWaiting);
}

void PanelPopupSecuredAccount::CallbackLogin(EPlatform platform, ePlatformMngError result) {
    AccountLink::Instance().OnLinkResult(platform, result, {this, &PanelPopupSecuredAccount::UpdatePlatform},
                                         {this, &PanelPopupSecuredAccount::RequestFacebookRewardAck});
}

void PanelPopupSecuredAccount::RequestFacebookRewardAck(EErrorCode code) {
    // Any other code leaves the reward marks as they were.
    if (code == EErrorCode::SUCCESS) SetFacebookReward();
}
