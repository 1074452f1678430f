#pragma once

#include "core/popups/UIPopupPanel.h"

class Button;
class Label;

/// Explains the player's choice on ads that suit them and offers to change it.
class PanelPopupAgreementBetterAds final : public UIPopupPanel {
public:
    static constexpr std::string_view STR_AGREE_DESC = "GDPRRewardAds_Desc";
    static constexpr std::string_view STR_DISAGREE_DESC = "GDPRRewardAds_Desc2";
    static constexpr std::string_view STR_NOT_NOW_KEY = "GDPRRewardAds_Btn_NotNow";
    static constexpr std::string_view STR_ALLOW_KEY = "GDPRRewardAds_Btn_Allow";
    static constexpr std::string_view STR_DISCONTINUE_KEY = "GDPRRewardAds_Btn_Discontinue";
    static constexpr std::string_view STR_CONTINUE_KEY = "GDPRRewardAds_Btn_Continue";

    void Bind(Binder& bind) override;

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnClickLeft() { OutNow(); }
    void OnClickRight();

    Ref<Label> LabelLeftBtn;
    Ref<Label> LabeLRightBtn;
    Ref<Label> LabelTitle;
    Ref<Label> LabelDesc;
    Ref<Button> BtnLeft;
    Ref<Button> BtnRight;
    /// The consent as it was at opening.
    bool m_isAllowTarget = false;
};
