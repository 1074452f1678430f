#pragma once

#include "core/popups/UIPopupPanel.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "lobby/settings/PanelPopupSettingOnOffButton.h"
#include "protocol/platform/PlatformManager.h"

struct LoadedAsset;

/// The settings: the account's links with the Facebook reward, the sound, vibration, push, night push and size-unit
/// switches, the language, the web pages, the gift box and the versions. It keeps nothing: each value lives with its
/// owner and is read again at every refresh.
class PanelPopupSetting final : public UIPopupPanel {
public:
    static constexpr const char* STR_PROTECT_ACCOUNT_DESC_KEY = "Setting_Account_Desc1";
    static constexpr const char* STR_PROTECTED_ACCOUNT_DESC_KEY = "Setting_Account_Desc2";

    void Bind(Binder& bind) override;

    /// Every row, read again from its owner.
    void Refesh();
    /// The account row: the Facebook looks, its reward and whether the account is protected.
    void RefreshLogin();
    /// Each of these rows is read again from its owner.
    void RefreshSound();
    void RefreshPush();
    void RefreshNightPush();
    void RefreshVibration();
    void RefreshSizeMeasure();
    void RefreshTargetAds();
    /// The reward mark while Facebook is not linked and the reward not paid.
    void SetFacebookReward();

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }

private:
    void OnClickFunction(SceneObject& go);
    void OnChangeSoundSlider();
    void CallbackLogin(EPlatform platform, ePlatformMngError result);
    void RequestFacebookRewardAck(EErrorCode code);
    void OnLoadAssetBundle(const LoadedAsset& loaded);
    void OpenConfigured(const std::string& key) const;
    void OnPushLevelChanged();

    Ref<SceneObject> BtnClose;
    Ref<Label> LabelAccountDesc;
    Ref<SceneObject> GoFacebook, GoFacebookLogin, GoFacebookLogined, BtnFacebookLogin, GoFacebookReward;
    Ref<TextureWidget> TexFacebookReward;
    Ref<SceneObject> GoApple, GoAppleLogin, GoAppleLogined, BtnAppleLogin;
    Ref<SceneObject> GoGoogle, GoGoogleLogin, GoGoogleLogined, BtnGoogleLogin;
    Ref<SceneObject> GoOther;
    Ref<Slider> SliderSound;
    Ref<PanelPopupSettingOnOffButton> OptionVibration, OptionPush, OptionNightPush, OptionSizeMeasure, OptionTargetAds;
    Ref<SceneObject> BtnLanguage, BtnCommunity, BtnSupport, BtnTermsOfUse, BtnPrivacyPolicy, BtnGDPRPrivacyNotice;
    /// The button of the column that does nothing.
    Ref<SceneObject> BtnNone;
    Ref<Grid> GridOptions;
    Ref<SceneObject> GoDevInfoRoot;
    Ref<Label> LabelServerName, LabelDevInfo;
    Ref<SceneObject> BtnCheat, BtnGift;
};
