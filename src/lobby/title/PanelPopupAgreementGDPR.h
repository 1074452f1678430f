#pragma once

#include <string>

#include "core/popups/UIPopupPanel.h"

class Button;
class Grid;
class Label;
class ScrollView;
class UITable;

/// Asks a player in a consent country to read the privacy notice and, where the law wants it, to confirm their age,
/// then tells the server. The opener moves on when the server has accepted.
class PanelPopupAgreementGDPR final : public UIPopupPanel {
public:
    enum class AgreementTypes { Default, OnlyPN, OnlyNotUnder16 };

    void Bind(Binder& bind) override;

    /// Prepares the next opening; `onCloseEvent` runs once, after the server has accepted.
    void SetPopupType(AgreementTypes type, std::string countryCode, Callback<> onCloseEvent);
    /// Shows the start button as usable or greyed, and tells which.
    bool Proceed();
    void Accept();

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { Accept(); }
    void OnClickReadNotice();
    void OnClickNotUnder16();
    void SetReadNotice();
    void SetUnder16();
    /// The server has taken the consent.
    void Close();
    Routine SetGDPRText();
    void ShowText(std::string_view text);

    Ref<Button> btnStart;
    Ref<Label> labelStart;
    Ref<SceneObject> objStartDisable;
    Ref<Label> labelStartDisable;
    Ref<Button> btnReadNotice;
    Ref<SceneObject> objReadNoticeOn;
    Ref<Button> btnNotUnder16;
    Ref<SceneObject> objCheckUnder16On;
    Ref<Label> originitem;
    Ref<ScrollView> scrollView;
    Ref<UITable> table;
    Ref<Grid> GridObject;
    Ref<SceneObject> Checkbox;
    Ref<SceneObject> CheckboxAge16;

    AgreementTypes m_agreement = AgreementTypes::Default;
    bool m_bReadNotice = false;
    bool m_bNotUnder16 = false;
    /// The consent of this opening has been sent, or taken.
    bool m_isSent = false;
    bool m_isAccepted = false;
    std::string m_countryCode;
    Callback<> onCloseEvent;
};
