/*
 * Draws the settings rows from the managers that own the values and sends each press back to them.
 * Opening adds three listeners and runs Refesh; closing removes the same three. Plain buttons and
 * switches all report to OnClickFunction, which finds the control by its scene object. Vibration
 * and size unit change and redraw at once, whereas a push press only sends a request and the rows
 * follow when PushLevelChanged fires. Account links go through AccountLink and come back to
 * CallbackLogin.
 */
#include "lobby/settings/PanelPopupSetting.h"

#include <boost/describe/enum_to_string.hpp>

#include "assets/ResourceManager.h"
#include "core/ClientVersion.h"
#include "core/UIManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/localisation/Localization.h"
#include "core/platform/AppUtility.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "lobby/settings/AccountLink.h"
#include "lobby/settings/PanelPopupLanguage.h"
#include "lobby/settings/PanelPopupLogin.h"
#include "lobby/settings/SupportAddress.h"
#include "lobby/title/PanelPopupAgreementBetterAds.h"
#include "protocol/platform/GDPRManager.h"
#include "protocol/platform/push/PushManager.h"
#include "refdata/DataManager.h"

namespace {

using ePlayerPrefType = CommonDefine::ePlayerPrefType;

/// Asked for by name, so that the settings need none of the gift box's parts.
constexpr std::string_view kGiftBox = "PanelPopupGift";

/// The level that a press on the push switch asks for, and the one for the night switch; NONE sends nothing.
struct PushPress {
    EPushConfigLevel push;
    EPushConfigLevel night;
};

// Two switches share one level, so each press maps the current level to the next. From PUSH_ON a
// night press asks for PUSH_ON_NIGHT_OFF, and a second one asks for PUSH_ON again.
PushPress PressesFrom(EPushConfigLevel level) {
    using enum EPushConfigLevel;
    switch (level) {
        case PUSH_ON: return {PUSH_OFF, PUSH_ON_NIGHT_OFF};
        // The night switch cannot be turned on while push is off. The push switch leads back to
        // PUSH_ON, so a night-off choice is not restored: PUSH_ON_NIGHT_OFF, then PUSH_OFF, then
        // PUSH_ON.
        case PUSH_OFF: return {PUSH_ON, NONE};
        case PUSH_ON_NIGHT_OFF: return {PUSH_OFF, PUSH_ON};
        // Any other level, NONE included, asks for PUSH_ON from either switch.
        default: return {PUSH_ON, PUSH_ON};
    }
}

}  // namespace

void PanelPopupSetting::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnClose), FIELD(LabelAccountDesc), FIELD(GoFacebook), FIELD(GoFacebookLogin), FIELD(GoFacebookLogined),
         FIELD(BtnFacebookLogin), FIELD(GoFacebookReward), FIELD(TexFacebookReward), FIELD(GoApple),
         FIELD(GoAppleLogin), FIELD(GoAppleLogined), FIELD(BtnAppleLogin), FIELD(GoGoogle), FIELD(GoGoogleLogin),
         FIELD(GoGoogleLogined), FIELD(BtnGoogleLogin), FIELD(GoOther), FIELD(SliderSound), FIELD(OptionVibration),
         FIELD(OptionPush), FIELD(OptionNightPush), FIELD(OptionSizeMeasure), FIELD(OptionTargetAds),
         FIELD(BtnLanguage), FIELD(BtnCommunity), FIELD(BtnSupport), FIELD(BtnTermsOfUse), FIELD(BtnPrivacyPolicy),
         FIELD(BtnGDPRPrivacyNotice), FIELD(BtnNone), FIELD(GridOptions), FIELD(GoDevInfoRoot), FIELD(LabelServerName),
         FIELD(LabelDevInfo), FIELD(BtnCheat), FIELD(BtnGift));
}

void PanelPopupSetting::OnWake() {
    // A new button needs an entry here and a branch in OnClickFunction, because the handler is
    // shared and a press that matches no branch does nothing.
    for (const Ref<SceneObject>& button :
         {BtnClose, BtnFacebookLogin, BtnGoogleLogin, BtnAppleLogin, BtnLanguage, BtnCommunity, BtnSupport,
          BtnTermsOfUse, BtnPrivacyPolicy, BtnGDPRPrivacyNotice, BtnNone, GoOther, BtnGift}) {
        button->OnClick(this, &PanelPopupSetting::OnClickFunction);
    }
    SliderSound->onChange.Add(this, &PanelPopupSetting::OnChangeSoundSlider);
    for (const Ref<PanelPopupSettingOnOffButton>& option :
         {OptionVibration, OptionPush, OptionNightPush, OptionSizeMeasure, OptionTargetAds}) {
        // The switch passes its own object, not the pressed half, which is what OnClickFunction
        // compares.
        option->SetButtonClick({this, &PanelPopupSetting::OnClickFunction});
    }
    BtnCheat->SetActive(false);
}

void PanelPopupSetting::OnIn(bool) {
    // Each Add needs its matching Remove in OnOut, or a closed popup would still be redrawn and a
    // second opening would register again.
    PlatformManager::Instance().CallbackSuccessInterlock.Add(this, &PanelPopupSetting::RefreshLogin);
    PushManager::Instance().PushLevelChanged.Add(this, &PanelPopupSetting::OnPushLevelChanged);
    // A language change redraws all rows through Refesh, not just the texts.
    Localization::Instance().Changed.Add(this, &PanelPopupSetting::Refesh);
    Refesh();
}

void PanelPopupSetting::OnOut() {
    PlatformManager::Instance().CallbackSuccessInterlock.Remove(this, &PanelPopupSetting::RefreshLogin);
    PushManager::Instance().PushLevelChanged.Remove(this, &PanelPopupSetting::OnPushLevelChanged);
    Localization::Instance().Changed.Remove(this, &PanelPopupSetting::Refesh);
}

void PanelPopupSetting::Refesh() {
    // The Apple and Google rows stay hidden here; GoOther leads to PanelPopupLogin instead.
    GoApple->SetActive(false);
    GoGoogle->SetActive(false);
    GoOther->SetActive(true);
    RefreshLogin();
    RefreshSound();
    RefreshPush();
    RefreshNightPush();
    RefreshVibration();
    RefreshSizeMeasure();
    // Targeted advertising and the privacy notice are not offered; their handlers stay in place.
    OptionTargetAds->SetActive(false);
    BtnGDPRPrivacyNotice->SetActive(false);
    // Comes after the rows above are shown or hidden, so that the layout works with their final
    // visibility.
    GridOptions->Reposition();
    const ClientVersion& version = ClientVersion::Instance();
    // A server value without a described name gives the empty default, so the label is blank
    // rather than null.
    LabelServerName->SetText(boost::describe::enum_to_string(version.CurrServer, ""));
    LabelDevInfo->SetText(Utility::SafeStringFormat("{0}/{1}", ClientVersion::Instance().BuildVersionDetailString(),
                                                    version.ResFileName()));
}

void PanelPopupSetting::RefreshLogin() {
    const PlatformManager& platforms = PlatformManager::Instance();
    const bool fb = platforms.IsLoggedIn(EPlatform::FACEBOOK);
    const bool google = platforms.IsPlatformInfos(EPlatform::GOOGLE);
    GoFacebookLogin->SetActive(!fb);
    GoFacebookLogined->SetActive(fb);
    GoFacebookReward->SetActive(!fb);
    // Has the last word on the reward mark: the line above looks only at the login, and this call
    // hides the mark again when the reward is already on record.
    SetFacebookReward();
    GoGoogleLogin->SetActive(false);
    GoGoogleLogined->SetActive(false);
    // One of the two links is enough. Google has no visible row here, yet its link still counts
    // for this text.
    LabelAccountDesc->SetTerm(fb || google ? STR_PROTECTED_ACCOUNT_DESC_KEY : STR_PROTECT_ACCOUNT_DESC_KEY);
}

void PanelPopupSetting::SetFacebookReward() {
    const bool isOffered =
        !PlatformManager::Instance().IsLoggedIn(EPlatform::FACEBOOK) && !AccountLink::HasFacebookRewardRecord();
    GoFacebookReward->SetActive(isOffered);
    // The picture is asked for only while the mark shows, and again at each refresh during that
    // time. It arrives later in OnLoadAssetBundle.
    if (isOffered) AccountLink::LoadRewardPicture({this, &PanelPopupSetting::OnLoadAssetBundle});
}

void PanelPopupSetting::OnLoadAssetBundle(const LoadedAsset& loaded) {
    // A result without a texture leaves the present picture in place.
    if (auto texture = loaded.AsTexture()) TexFacebookReward->SetTexture(std::move(texture));
}

void PanelPopupSetting::RefreshSound() {
    // OnChangeSoundSlider gives its four types the same volume, so one of them is read for the
    // whole slider.
    SliderSound->SetValue(AudioManager::Instance().IsAudioPlayable(ePlayerPrefType::SoundSfx), false);
}

void PanelPopupSetting::RefreshPush() {
    // PUSH_ON_NIGHT_OFF counts as on here but as off in RefreshNightPush, so at that level the two
    // switches differ.
    OptionPush->SetOnOFF(PushManager::Instance().GetPushConfigLevel() != EPushConfigLevel::PUSH_OFF);
}

void PanelPopupSetting::RefreshNightPush() {
    const EPushConfigLevel level = PushManager::Instance().GetPushConfigLevel();
    OptionNightPush->SetOnOFF(level != EPushConfigLevel::PUSH_OFF && level != EPushConfigLevel::PUSH_ON_NIGHT_OFF);
}

void PanelPopupSetting::RefreshVibration() { OptionVibration->SetOnOFF(VibrationManager::Instance().CanVibration()); }

void PanelPopupSetting::RefreshSizeMeasure() { OptionSizeMeasure->SetOnOFF(UIManager::Instance().IsSizeMeasureInch()); }

void PanelPopupSetting::RefreshTargetAds() {
    const GDPRManager& consent = GDPRManager::Instance();
    // Without the privacy check the switch keeps the look it had.
    if (consent.IsCheckPrivacyPolicy()) OptionTargetAds->SetOnOFF(consent.IsAllowTargetedVideoAds());
}

void PanelPopupSetting::OnPushLevelChanged() {
    RefreshPush();
    RefreshNightPush();
}

void PanelPopupSetting::OnClickFunction(SceneObject& go) {
    // Controls are matched by identity. The switches are components and must first give their
    // scene object, while the plain buttons already are scene objects.
    const auto is = [&go](const auto& control) { return &go == &control->Object(); };
    const auto isObject = [&go](const Ref<SceneObject>& object) { return &go == object.Get(); };
    if (isObject(BtnClose)) return OutNow();
    for (const auto& [button, platform] :
         {std::pair{BtnFacebookLogin, EPlatform::FACEBOOK}, std::pair{BtnAppleLogin, EPlatform::APPLE},
          std::pair{BtnGoogleLogin, EPlatform::GOOGLE}}) {
        if (isObject(button)) return AccountLink::Instance().Login(platform, {this, &PanelPopupSetting::CallbackLogin});
    }
    if (isObject(BtnLanguage))
        return UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupLanguage>());
    if (isObject(BtnGift)) return UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kGiftBox));
    if (isObject(BtnCommunity)) return OpenConfigured("FacebookPage_URL");
    if (isObject(BtnSupport)) {
        const std::string address =
            SupportAddress::Make(SupportAddress::DeviceModel(), SupportAddress::OperatingSystem());
        return AppUtility::OpenPage(address);
    }
    if (isObject(BtnTermsOfUse)) return OpenConfigured("TermsOfUse_URL");
    if (isObject(BtnPrivacyPolicy)) return OpenConfigured("PrivacyPolicy_URL");
    if (isObject(BtnGDPRPrivacyNotice)) return OpenConfigured("PrivacyNotice_URL");
    if (isObject(GoOther)) {
        const Ref<PanelPopupLogin> login = PanelRegistry::Instance().Get<PanelPopupLogin>();
        // Set before the popup plays, so that its refreshes also redraw the account row here. The
        // registry hands out the panel, so the callback is set anew at each opening.
        login->onRefresh = {this, &PanelPopupSetting::RefreshLogin};
        return UIPopupPanelManager::PlayPopup(login);
    }
    if (is(OptionVibration)) {
        // The manager takes the new value at once, so the row can be read back and redrawn in the
        // same press.
        VibrationManager::Instance().SetVibration(!VibrationManager::Instance().CanVibration());
        return RefreshVibration();
    }
    // Worked out from the level at the time of the press, not from what the switches show.
    const PushPress presses = PressesFrom(PushManager::Instance().GetPushConfigLevel());
    // No redraw here: the switch keeps its old look until PushLevelChanged reports the new level.
    if (is(OptionPush)) return PushManager::Instance().SendChangePushConfigLevel(presses.push);
    if (is(OptionNightPush)) {
        // NONE comes from a night press while push is off; nothing is sent then.
        if (presses.night != EPushConfigLevel::NONE) PushManager::Instance().SendChangePushConfigLevel(presses.night);
        return;
    }
    if (is(OptionSizeMeasure)) {
        UIManager::Instance().SetSizeMeasure(!UIManager::Instance().IsSizeMeasureInch());
        return RefreshSizeMeasure();
    }
    // Without the privacy check a press on this switch does nothing.
    if (is(OptionTargetAds) && GDPRManager::Instance().IsCheckPrivacyPolicy()) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupAgreementBetterAds>());
    }
}

void PanelPopupSetting::OnChangeSoundSlider() {
    const float volume = SliderSound->Value();
    // One slider drives these four types together; a type missing from this list would keep its
    // own volume.
    for (const ePlayerPrefType type : {ePlayerPrefType::None, ePlayerPrefType::SoundSfx, ePlayerPrefType::SoundBGMLobby,
                                       ePlayerPrefType::SoundBGMRounding}) {
        AudioManager::Instance().SetEnable(type, volume);
    }
}

void PanelPopupSetting::CallbackLogin(EPlatform platform, ePlatformMngError result) {
    // AccountLink judges the result; this popup only supplies the redraw and the reward answer.
    AccountLink::Instance().OnLinkResult(platform, result, {this, &PanelPopupSetting::RefreshLogin},
                                         {this, &PanelPopupSetting::RequestFacebookRewardAck});
}

void PanelPopupSetting::RequestFacebookRewardAck(EErrorCode code) {
    // On success the record is read again, which decides whether the mark goes. Other codes leave
    // it alone.
    if (code == EErrorCode::SUCCESS) SetFacebookReward();
}

void PanelPopupSetting::OpenConfigured(const std::string& key) const {
    const CellText address = DataManager::Instance().GetCommonConfig<std::string>(key);
    AppUtility::OpenPage(address);
}
