/*
 * Runs the frame of the quest page and sends the clicks of its master, rush and close buttons
 * through one handler. The masters and the rush follow the same path: a reward that can be
 * received is requested first, then a lock is checked, and then the event's own popup opens. This
 * panel closes after a request or an opening, and stays when the click led to neither.
 */
#include "quests/screens/PanelPopupQuest.h"

#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/masters/PanelPopupMasters.h"
#include "protocol/AccountManager.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "quests/screens/UIQuestContentsPage.h"
#include "refdata/DataManager.h"

void PanelPopupQuest::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_QuestBtn), FIELD(BtnMaster), FIELD(BtnRush), FIELD(BtnClose), FIELD(ToggleArray), FIELD(PageArray),
         FIELD(m_QuestPage));
}

void PanelPopupQuest::OnWake() {
    for (const auto& button : {BtnMaster, BtnRush, BtnClose}) button->OnClick(this, &PanelPopupQuest::OnClickFunction);
}

void PanelPopupQuest::OnIn(bool) {
    m_QuestPage->Onin();
    const bool isNormal = QuestManager::Instance().EventType() == EEventType::NORMALQUEST;
    for (const auto& button : {m_QuestBtn, BtnMaster, BtnRush}) button->SetActive(isNormal);
}

void PanelPopupQuest::OnClickFunction(SceneObject& clicked) {
    // The sender tells the buttons apart by identity; what is neither master nor rush, here
    // BtnClose, falls through to closing.
    if (&clicked == BtnMaster.Get()) return OnClickMaster();
    if (&clicked == BtnRush.Get()) return OnClickRush();
    OutNow();
}

void PanelPopupQuest::OnClickMaster() {
    MastersManager& masters = MastersManager::Instance();
    // A receivable reward alone is not enough: without IsBeginner() the click goes on to the
    // tutorial check.
    if (masters.CanReceiveReward() && masters.IsBeginner()) {
        masters.SendReceiveEventRewardReq();
        OutNow();
    } else if (TutorialManager::CheckUIActive(TutorialManager::eTutorialUIActive::MainMaster)) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupMasters>());
        OutNow();
    }
}

void PanelPopupQuest::OnClickRush() {
    // -1 stands for not read yet, so the config is looked up at the first click and not when the
    // panel wakes.
    if (m_unlockLevel < 0) m_unlockLevel = DataManager::Instance().GetRushConfig<int>("RushUnlockLevel");
    FishRushManager& rush = FishRushManager::Instance();
    if (rush.CanReceiveReward()) {
        rush.SendReceiveEventRewardReq();
        OutNow();
    } else if (AccountManager::Instance().Level() < m_unlockLevel) {
        // The text is built once and kept, as the unlock level in it is kept too. With an unlock
        // level of 12, a player at 11 gets this notice and one at 12 goes on to the popup.
        if (m_rushLockText.empty()) m_rushLockText = LocalizeFormat("Rush_Tab_Unlock", m_unlockLevel);
        UIPopupPanelManager::Instance().SetNoticePopup({.message = m_rushLockText});
    } else if (const Ref<UIPopupPanel> popup = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupFishRush")) {
        UIPopupPanelManager::PlayPopup(popup);
        OutNow();
    }
}
