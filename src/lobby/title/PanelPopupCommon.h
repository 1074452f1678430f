#pragma once

#include "core/popups/NoticePanel.h"

class Button;
class Label;

/// The one popup for notices, questions and failed requests. A new notice replaces the shown one in place.
class PanelPopupCommon final : public NoticePanel {
public:
    void Bind(Binder& bind) override;

    /// Shows the notice without opening the popup; the earlier notice's callbacks are dropped unrun.
    void SetNoticePopup(Notice notice) override;
    NoticeType ShownType() const override { return ActiveSelf() ? m_NoticeType : NoticeType::None; }

private:
    void OnWake() override;
    void OnBackButton() override;
    void SetNoticeType();
    void SetNoticeButton();
    void SetNoticeLabel();
    void SetNoticeLabel(const std::string& title, const std::string& msg);
    void OnClickOk();
    void OnClickCancel();
    /// Closes first, so that a callback which raises the next notice opens it again.
    void CloseAndRun(Callback<> callback);

    Ref<SceneObject> goErrorGroup;
    Ref<SceneObject> goNoticeGroup;
    Ref<SceneObject> goBtnOneGroup;
    Ref<SceneObject> goBtnTwoGroup;
    Ref<Button> m_CenterOkBtn;
    Ref<Button> m_CenterCancelBtn;
    Ref<Button> m_OkBtn;
    Ref<Label> m_NoticeLabel;
    Ref<Label> m_TitleLabel;
    /// The OK captions of the one-button and the two-button rows.
    Refs<Label> m_ButtonText;
    Ref<Label> m_BtnCancelText;

    NoticeType m_NoticeType = NoticeType::None;
    NoticeButtonType m_NoticeBtnType = NoticeButtonType::Ok;
    Callback<> m_OkCallbakc;
    Callback<> m_CancelCallback;
};
