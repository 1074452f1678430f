/*
 * Fills the information tab from the account, the platform link and a downloaded banner picture.
 * The owner calls OnIn and OnOut around an opening, which attaches and detaches the listeners, and
 * OnTab each time the tab is shown or hidden. Showing the tab refreshes all three parts; in
 * between, a confirmed link redraws the protection and a language change redraws the profile.
 */
#include "tackle/screens/profile/UIProfileInfoTabSlot.h"

#include "assets/WWWManager.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/platform/AppUtility.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/PlatformManager.h"
#include "views/profile/UIProfileSlot.h"

namespace {

// The account-link popup belongs to the settings, so it is asked for by name.
constexpr std::string_view kAccountLinkPopup = "PanelPopupLogin";

}  // namespace

void UIProfileInfoTabSlot::Bind(Binder& bind) {
    bind(FIELD(m_UIProfileSlot), FIELD(lbGameID), FIELD(goUnSecuredGroup), FIELD(goSecuredGroup), FIELD(BtnUnSecured),
         FIELD(BtnSecured), FIELD(BtnOpenCross), FIELD(txtCrossImage));
}

void UIProfileInfoTabSlot::OnWake() {
    // Both buttons open the same account-link popup; which of them can be seen depends on the
    // group that SetBtnSecured turns on.
    BtnUnSecured->OnClick(this, &UIProfileInfoTabSlot::OnClickSecured);
    BtnSecured->OnClick(this, &UIProfileInfoTabSlot::OnClickSecured);
    BtnOpenCross->OnClick(this, &UIProfileInfoTabSlot::OpenCrossWeb);
}

// The events belong to long-lived managers, so each Add here needs its Remove in OnOut; otherwise
// the handlers would still be called after closing.
void UIProfileInfoTabSlot::OnIn(bool) {
    PlatformManager::Instance().CallbackSuccessInterlock.Add(this, &UIProfileInfoTabSlot::SetBtnSecured);
    Localization::Instance().Changed.Add(this, &UIProfileInfoTabSlot::SetProfile);
}

void UIProfileInfoTabSlot::OnOut() {
    PlatformManager::Instance().CallbackSuccessInterlock.Remove(this, &UIProfileInfoTabSlot::SetBtnSecured);
    Localization::Instance().Changed.Remove(this, &UIProfileInfoTabSlot::SetProfile);
}

// Hiding stops after SetActive, so no profile is read and no picture is fetched for a hidden tab.
void UIProfileInfoTabSlot::OnTab(bool on) {
    SetActive(on);
    if (!on) return;
    SetProfile();
    SetBtnSecured();
    GetCrossImage();
}

void UIProfileInfoTabSlot::SetProfile() {
    const AccountManager& account = AccountManager::Instance();
    const PlatformManager& platform = PlatformManager::Instance();
    m_UIProfileSlot->SetInfo(account.PID(), account.Trophy(), platform.FacebookID(), platform.ProfileName(),
                             account.CountryCode(), account.Level(), false);
    lbGameID->SetText(LocalizeFormat("Profile_PID", std::to_string(account.PID())));
}

void UIProfileInfoTabSlot::SetBtnSecured() {
    const bool secured = PlatformManager::Instance().IsPlatformInfos();
    goSecuredGroup->SetActive(secured);
    goUnSecuredGroup->SetActive(!secured);
}

void UIProfileInfoTabSlot::GetCrossImage() {
    const std::string address = CommonDefine::Values().ProfileCrossImageURL;
    // The stored address is that of the picture on screen, so an unchanged configuration causes no
    // second download, while a changed one does.
    if (strCrossUrl == address) return;
    // The address is captured by value, so the one recorded on arrival is the one asked for, even
    // if the configuration has changed meanwhile.
    WWWManager::Instance().LoadWWWAsync(address, {this, [this, address](const WWWManager::WWWObject& download) {
                                                      if (!WWWManager::IsSuccessWWWObject(download)) return;
                                                      std::shared_ptr<Texture> picture = download.Texture();
                                                      if (!picture) return;
                                                      txtCrossImage->SetTexture(std::move(picture));
                                                      // Recorded only once the picture is in place. After
                                                      // a failed download the old address stays, and the
                                                      // next showing of the tab tries again.
                                                      strCrossUrl = address;
                                                  }});
}

void UIProfileInfoTabSlot::OpenCrossWeb() {
    const std::string& address = CommonDefine::Values().ProfileCrossURL;
    AppUtility::OpenPage(address);
}

void UIProfileInfoTabSlot::OnClickSecured() {
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kAccountLinkPopup));
}
