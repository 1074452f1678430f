/*
 * Shows which platforms the account is linked to and starts a login from the matching button. A
 * click goes to AccountLink, whose outcome comes back through CallbackLogin and, unless it failed,
 * ends in RefreshLogin. That method redraws everything from PlatformManager's state, so no link
 * state is kept here. It also runs at each opening and then notifies the listeners of onRefresh.
 */
#include "lobby/settings/PanelPopupLogin.h"

#include "assets/ResourceManager.h"
#include "lobby/settings/AccountLink.h"

void PanelPopupLogin::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(labelAccountTitle), FIELD(labelAccountDesc), FIELD(BtnClose), FIELD(BtnFacebookLogin),
         FIELD(goFacebookLogin), FIELD(goFacebookLogined), FIELD(goFacebookReward), FIELD(goFacebookRewardEffect),
         FIELD(texFacebookReward), FIELD(BtnGoogleLogin), FIELD(goGoogleLogin), FIELD(goGoogleLogined),
         FIELD(BtnAppleLogin), FIELD(goAppleLogin), FIELD(goAppleLogined));
}

void PanelPopupLogin::OnWake() {
    for (const Ref<SceneObject>& button : {BtnClose, BtnFacebookLogin, BtnGoogleLogin, BtnAppleLogin}) {
        button->OnClick(this, &PanelPopupLogin::OnClickFunction);
    }
    // Nothing else in this class switches these two on again, since RefreshLogin only handles
    // Facebook and Google.
    goAppleLogin->SetActive(false);
    goAppleLogined->SetActive(false);
}

void PanelPopupLogin::OnIn(bool isFirstCall) {
    if (isFirstCall) {
        goFacebookReward->SetActive(true);
        goFacebookRewardEffect->SetActive(true);
        texFacebookReward->IsGreyscale = false;
        // The picture is requested on the first opening only; later openings use the texture
        // already set.
        AccountLink::LoadRewardPicture({this, &PanelPopupLogin::OnLoadAssetBundle});
    }
    RefreshLogin();
}

void PanelPopupLogin::RefreshLogin() {
    const PlatformManager& platforms = PlatformManager::Instance();
    const bool fb = platforms.IsLoggedIn(EPlatform::FACEBOOK);
    const bool google = platforms.IsPlatformInfos(EPlatform::GOOGLE);
    goFacebookLogin->SetActive(!fb);
    goFacebookLogined->SetActive(fb);
    goFacebookReward->SetActive(!fb);
    goFacebookRewardEffect->SetActive(!fb);
    // A paid reward shows in grey.
    texFacebookReward->IsGreyscale = fb;
    goGoogleLogin->SetActive(!google);
    goGoogleLogined->SetActive(google);
    // One link is enough. With Google linked and Facebook not, the texts say the account is
    // protected while the Facebook reward stays on offer.
    const bool isProtected = fb || google;
    labelAccountDesc->SetTerm(isProtected ? STR_PROTECTED_ACCOUNT_DESC_KEY : STR_PROTECT_ACCOUNT_DESC_KEY);
    labelAccountTitle->SetTerm(isProtected ? STR_PROTECTED_ACCOUNT_TITLE_KEY : STR_PROTECT_ACCOUNT_TITLE_KEY);
    onRefresh();
}

void PanelPopupLogin::OnClickFunction(SceneObject& button) {
    if (&button == BtnClose.Get()) return OutNow();
    // The pressed button is identified by its address, and its platform is passed on to the login.
    for (const auto& [control, platform] :
         {std::pair{BtnFacebookLogin, EPlatform::FACEBOOK}, std::pair{BtnGoogleLogin, EPlatform::GOOGLE},
          std::pair{BtnAppleLogin, EPlatform::APPLE}}) {
        if (&button == control.Get()) {
            return AccountLink::Instance().Login(platform, {this, &PanelPopupLogin::CallbackLogin});
        }
    }
}

void PanelPopupLogin::CallbackLogin(EPlatform platform, ePlatformMngError result) {
    // No reward callback is given: the popup refreshes on the link result itself, not on the
    // server's answer about the reward.
    AccountLink::Instance().OnLinkResult(platform, result, {this, &PanelPopupLogin::RefreshLogin}, nullptr);
}

void PanelPopupLogin::OnLoadAssetBundle(const LoadedAsset& loaded) {
    // An asset that is not a texture leaves the present picture in place.
    if (auto texture = loaded.AsTexture()) texFacebookReward->SetTexture(std::move(texture));
}
