/*
 * Fills one shared popup from a notice and runs the callback that matches the player's answer.
 * SetNoticePopup stores the type, the buttons and both callbacks first, because the later steps
 * read the type and the button choice from the fields. The texts come either from the notice or
 * from a table by type. Each way out takes its callback from the field, closes the popup and only
 * then runs it.
 */
#include "lobby/title/PanelPopupCommon.h"

#include <map>

#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace {

/// The texts of a notice that comes without a message. An empty message term leaves the message as it was.
struct DefaultTexts {
    // This member has no default term, so a type without an entry in the table yields an empty
    // one.
    std::string_view message;
    std::string_view ok = "CommonOk";
    std::string_view cancel = "CommonCancel";
};

// Entries name just the terms that differ. GameQuit, for example, gives its own message and OK
// caption and keeps CommonCancel.
DefaultTexts DefaultsOf(NoticeType type) {
    static const std::map<NoticeType, DefaultTexts> defaults = {
        {NoticeType::ErrorCode, {"ErrorCode_Label"}},
        {NoticeType::NetworkUnStable, {"NetworkUnStable_Label"}},
        {NoticeType::UpdateApp, {"PopupUpdateDesc", "PopipUpdateButton"}},
        {NoticeType::ForceUpdateApp, {"PopupUpdateRequiredDesc", "PopipUpdateRequiredButton"}},
        {NoticeType::GameQuit, {"GameQuit_Label", "GameQuit_Button"}},
        {NoticeType::GiveupBattle, {"Battle_Giveup", "Battle_Giveup_YES"}},
        {NoticeType::CannotShowAds, {"", "GDPRRewardAds_Btn_OK"}},
        {NoticeType::PatchFail, {"PatchFail_Label", "PatchFail_Button"}},
        {NoticeType::GoldBar_GotoShop, {"Lack_GoldBar_GotoShop", "TempShop_Gotoshop_Yes", "TempShop_Gotoshop_No"}},
    };
    const auto found = defaults.find(type);
    return found == defaults.end() ? DefaultTexts{} : found->second;
}

}  // namespace

void PanelPopupCommon::Bind(Binder& bind) {
    NoticePanel::Bind(bind);
    bind(FIELD(goErrorGroup), FIELD(goNoticeGroup), FIELD(goBtnOneGroup), FIELD(goBtnTwoGroup), FIELD(m_CenterOkBtn),
         FIELD(m_CenterCancelBtn), FIELD(m_OkBtn), FIELD(m_NoticeLabel), FIELD(m_TitleLabel), FIELD(m_ButtonText),
         FIELD(m_BtnCancelText));
}

void PanelPopupCommon::OnWake() {
    m_CenterOkBtn->OnClick(this, &PanelPopupCommon::OnClickOk);
    m_OkBtn->OnClick(this, &PanelPopupCommon::OnClickOk);
    m_CenterCancelBtn->OnClick(this, &PanelPopupCommon::OnClickCancel);
}

void PanelPopupCommon::SetNoticePopup(Notice notice) {
    m_NoticeType = notice.type;
    m_NoticeBtnType = notice.buttons;
    m_OkCallbakc = std::move(notice.onOk);
    m_CancelCallback = std::move(notice.onCancel);
    SetNoticeType();
    SetNoticeButton();
    // The message alone decides: a title that comes without a message is not used, and the type's
    // default texts are shown.
    if (notice.message.empty()) return SetNoticeLabel();
    SetNoticeLabel(notice.title.empty() ? Localize("ErrorCode_Title") : notice.title, notice.message);
}

void PanelPopupCommon::SetNoticeType() {
    const bool isError = m_NoticeType == NoticeType::ErrorCode;
    goErrorGroup->SetActive(isError);
    goNoticeGroup->SetActive(!isError);
}

void PanelPopupCommon::SetNoticeButton() {
    const bool isOne = m_NoticeBtnType == NoticeButtonType::Ok;
    goBtnOneGroup->SetActive(isOne);
    goBtnTwoGroup->SetActive(!isOne);
}

void PanelPopupCommon::SetNoticeLabel() {
    const DefaultTexts texts = DefaultsOf(m_NoticeType);
    m_TitleLabel->SetTerm("Popup_Notice_Title");
    if (!texts.message.empty()) m_NoticeLabel->SetTerm(texts.message);
    // Both rows get the caption, so it does not matter which of them SetNoticeButton has made
    // visible.
    for (const auto& caption : m_ButtonText) caption->SetTerm(texts.ok);
    m_BtnCancelText->SetTerm(texts.cancel);
}

void PanelPopupCommon::SetNoticeLabel(const std::string& title, const std::string& msg) {
    m_TitleLabel->SetText(title);
    m_NoticeLabel->SetText(msg);
    for (const auto& caption : m_ButtonText) caption->SetTerm("CommonOk");
}

void PanelPopupCommon::OnClickOk() { CloseAndRun(std::exchange(m_OkCallbakc, nullptr)); }

void PanelPopupCommon::OnClickCancel() { CloseAndRun(std::exchange(m_CancelCallback, nullptr)); }

// Back answers as OK when that is the only button, and as cancel otherwise. Both callbacks leave
// their fields before either runs, so the one not chosen is dropped and a notice raised by the
// other keeps its own.
void PanelPopupCommon::OnBackButton() {
    Callback<> ok = std::exchange(m_OkCallbakc, nullptr);
    Callback<> cancel = std::exchange(m_CancelCallback, nullptr);
    CloseAndRun(m_NoticeBtnType == NoticeButtonType::Ok ? std::move(ok) : std::move(cancel));
}

void PanelPopupCommon::CloseAndRun(Callback<> callback) {
    OutNow();
    callback();
}
