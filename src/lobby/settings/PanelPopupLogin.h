#pragma once

#include "core/popups/UIPopupPanel.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/platform/PlatformManager.h"

struct LoadedAsset;

/// The account links: one row for each provider, whether the account is protected, and the reward for linking
/// Facebook.
class PanelPopupLogin final : public UIPopupPanel {
public:
    static constexpr const char* STR_PROTECT_ACCOUNT_DESC_KEY = "Setting_Account_Desc1";
    static constexpr const char* STR_PROTECTED_ACCOUNT_DESC_KEY = "Setting_Account_Desc2";
    static constexpr const char* STR_PROTECT_ACCOUNT_TITLE_KEY = "Profile_Login_Unsecured";
    static constexpr const char* STR_PROTECTED_ACCOUNT_TITLE_KEY = "Profile_Login_Secured";

    void Bind(Binder& bind) override;
    void RefreshLogin();

    /// Runs at the end of every refresh; the opener sets it.
    Callback<> onRefresh;

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnBackButton() override { OutNow(); }

private:
    void OnClickFunction(SceneObject& button);
    void CallbackLogin(EPlatform platform, ePlatformMngError result);
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    Ref<Label> labelAccountTitle, labelAccountDesc;
    Ref<SceneObject> BtnClose, BtnFacebookLogin, goFacebookLogin, goFacebookLogined, goFacebookReward,
        goFacebookRewardEffect;
    Ref<TextureWidget> texFacebookReward;
    Ref<SceneObject> BtnGoogleLogin, goGoogleLogin, goGoogleLogined, BtnAppleLogin, goAppleLogin, goAppleLogined;
};
