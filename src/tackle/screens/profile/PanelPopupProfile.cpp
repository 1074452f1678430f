/*
 * Switches a popup between an information tab and a licence tab, with a third toggle that leads to
 * a notice. Opening and closing are passed on to both tab slots, whichever is in front, so that
 * each can set up and release what it needs. A click records the tab and then swaps the content by
 * turning one slot on and the other off.
 */
#include "tackle/screens/profile/PanelPopupProfile.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/widgets/Toggle.h"
#include "quests/QuestManager.h"
#include "tackle/screens/licence/UILicenseTabSlot.h"
#include "tackle/screens/profile/UIProfileInfoTabSlot.h"

namespace {

constexpr std::string_view kComingSoon = "PanelPopupComingSoon";

}  // namespace

void PanelPopupProfile::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnClose), FIELD(m_UILicenseTabSlot), FIELD(m_UIProfileInfoTabSlot), FIELD(m_TabInfo),
         FIELD(m_TabLicense), FIELD(m_TabAchievement));
}

void PanelPopupProfile::OnWake() {
    BtnClose->OnClick(this, &PanelPopupProfile::OutNow);
    m_TabInfo->Object().OnClick(this, &PanelPopupProfile::OnClickTabInfo);
    m_TabLicense->Object().OnClick(this, &PanelPopupProfile::OnClickTabLicense);
    m_TabAchievement->Object().OnClick(this, &PanelPopupProfile::OnClickTabAchievement);
}

// Both slots are opened before InitTap, which already turns the licence slot on.
void PanelPopupProfile::OnIn(bool isFirstCall) {
    m_UILicenseTabSlot->OnIn(isFirstCall);
    m_UIProfileInfoTabSlot->OnIn(isFirstCall);
    InitTap();
}

void PanelPopupProfile::OnOut() {
    m_UILicenseTabSlot->OnOut();
    m_UIProfileInfoTabSlot->OnOut();
    QuestManager::Instance().OpenQuestPopup(true);
}

// Sets the toggles, the recorded tab and the content together, so a choice from an earlier opening
// leaves no trace.
void PanelPopupProfile::InitTap() {
    m_TabInfo->SetValue(false, false);
    m_TabLicense->SetValue(true, false);
    m_TabAchievement->SetValue(false, false);
    m_eCurProfileTab = eProfileTab::License;
    OnTabLicense();
}

// Swaps the content alone: the toggles and CurrentTab keep their values.
void PanelPopupProfile::SetTap(eProfileTab tab) {
    if (tab == eProfileTab::Info) OnTabInfo();
    if (tab == eProfileTab::License) OnTabLicense();
    if (tab == eProfileTab::Achievement) OnTabAchievement();
}

void PanelPopupProfile::OnTabInfo() {
    m_UIProfileInfoTabSlot->OnTab(true);
    m_UILicenseTabSlot->OnTab(false);
}

void PanelPopupProfile::OnTabLicense() {
    m_UIProfileInfoTabSlot->OnTab(false);
    m_UILicenseTabSlot->OnTab(true);
}

// The achievement tab has no content yet, so the tab on screen stays.
void PanelPopupProfile::OnTabAchievement() {}

void PanelPopupProfile::OnClickTabInfo() {
    m_eCurProfileTab = eProfileTab::Info;
    OnTabInfo();
}

void PanelPopupProfile::OnClickTabLicense() {
    m_eCurProfileTab = eProfileTab::License;
    OnTabLicense();
}

// The mark of the tab on screen stays too, and the player learns that the feats are still to come.
void PanelPopupProfile::OnClickTabAchievement() {
    m_eCurProfileTab = eProfileTab::Achievement;
    // The click has marked this toggle, so the mark is taken off again.
    m_TabAchievement->SetValue(false, false);
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kComingSoon));
}
