#pragma once

#include "core/popups/UIPopupPanel.h"
#include "protocol/platform/PlatformManager.h"

/// The compact account links: protected or not, the Facebook and Google rows, and whether the Facebook reward waits.
class PanelPopupSecuredAccount final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// The title, the Google row and the Facebook row, in that order.
    void UpdatePlatform();
    /// Protected once the server reports any link but a guest one.
    void SetTitle();
    /// The Google row shows, by the links that the server reports; the Apple row never does.
    void SetGoogle();
    /// The Facebook row by its own login, then its reward mark.
    void SetFacebook();
    /// The reward mark while Facebook is not linked and the reward not paid, else the no-reward mark.
    void SetFacebookReward();

    /// Each provider's button links the account to that provider; the close button closes at once.
    void OnClickFacebookLogin(SceneObject& button);
    void OnClickGoogle(SceneObject& button);
    void OnClickApple(SceneObject& button);
    void OnClickClose(SceneObject& button);

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void Link(EPlatform platform);
    void CallbackLogin(EPlatform platform, ePlatformMngError result);
    void RequestFacebookRewardAck(EErrorCode code);

    Ref<SceneObject> goUnSecured, goSecured, goFacebookReward, goFacebookNoReward, BtnFacebookLogin, BtnGoogleLogin,
        BtnAppleLogin, goFacebookGroup, goGoogleGroup, goAppleGroup, goFacebookLogin, goFacebookLogined, goGoogleLogin,
        goGoogleLogined, goAppleLogin, goAppleLogined, BtnClose;
};
