/*
 * Asks about targeted ads with texts that depend on the present consent. OnIn remembers that
 * consent, and a press on the right button toggles it unless it has changed since; both buttons
 * close the popup.
 */
#include "lobby/title/PanelPopupAgreementBetterAds.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/platform/GDPRManager.h"

void PanelPopupAgreementBetterAds::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(LabelLeftBtn), FIELD(LabeLRightBtn), FIELD(LabelTitle), FIELD(LabelDesc), FIELD(BtnLeft),
         FIELD(BtnRight));
}

void PanelPopupAgreementBetterAds::OnWake() {
    BtnLeft->OnClick(this, &PanelPopupAgreementBetterAds::OnClickLeft);
    BtnRight->OnClick(this, &PanelPopupAgreementBetterAds::OnClickRight);
}

void PanelPopupAgreementBetterAds::OnIn(bool) {
    // Read anew at each opening, because it picks the three texts and is also what OnClickRight
    // compares with.
    m_isAllowTarget = GDPRManager::Instance().IsAllowTargetedVideoAds();
    LabelDesc->SetTerm(m_isAllowTarget ? STR_DISAGREE_DESC : STR_AGREE_DESC);
    LabelLeftBtn->SetTerm(m_isAllowTarget ? STR_DISCONTINUE_KEY : STR_NOT_NOW_KEY);
    LabeLRightBtn->SetTerm(m_isAllowTarget ? STR_CONTINUE_KEY : STR_ALLOW_KEY);
}

void PanelPopupAgreementBetterAds::OnClickRight() {
    // The choice flips from what it was at opening, so that one press sends exactly one request.
    GDPRManager& consent = GDPRManager::Instance();
    // If the consent changed while the popup was open, the values differ and the press only
    // closes.
    if (consent.IsAllowTargetedVideoAds() == m_isAllowTarget) consent.ToggleTargetedAds();
    OutNow();
}
