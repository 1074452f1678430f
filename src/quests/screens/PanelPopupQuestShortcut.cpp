/*
 * Offers to go on fishing, go to the shop or close, and tells the caller through callbacks which
 * it was. SetInfo must run before a click, as the handlers use the fish and the actions it stores.
 */
#include "quests/screens/PanelPopupQuestShortcut.h"

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/TackleMessages.h"
#include "protocol/FishingNetwork.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"

using eMainTabState = CommonDefine::eMainTabState;

void PanelPopupQuestShortcut::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_ContinueBtn), FIELD(m_GoShopBtn), FIELD(m_SingleInfoLabel));
}

void PanelPopupQuestShortcut::OnWake() {
    m_CloseBtn->OnClick(this, &PanelPopupQuestShortcut::OnClickClose);
    m_ContinueBtn->OnClick(this, &PanelPopupQuestShortcut::OnClickContinue);
    m_GoShopBtn->OnClick(this, &PanelPopupQuestShortcut::OnClickGoShop);
}

void PanelPopupQuestShortcut::SetInfo(bool isSingle, int FishID, Callback<> CloseAction, Callback<> ContinueAction) {
    m_CloseAction = std::move(CloseAction);
    m_ContinueAction = std::move(ContinueAction);
    m_FishID = FishID;
    // The general text names no map, so no lookup is needed; the fish is already stored for the
    // continue button.
    if (!isSingle) return m_SingleInfoLabel->SetText(LocalizeFormat("Quest_Shortage_Desc2"));
    const DataManager& data = DataManager::Instance();
    const CRefFish* fish = data.GetFishInfo(FishID);
    const CRefMap* map = fish ? data.GetMapInfo(fish->MapID) : nullptr;
    // With an unknown fish or map the label keeps the text it had.
    if (map) m_SingleInfoLabel->SetText(LocalizeFormat("Quest_Shortage_Desc1", Localize(map->Name)));
}

void PanelPopupQuestShortcut::OnClickContinue(SceneObject&) {
    const auto& lure = EquipManager::Instance().MyLureInfo();
    // No lure counts as 0. A stored 12 sends the request when no lure or another one is on, and
    // none when lure 12 is on already.
    if (m_FishID != 0 && m_FishID != (lure ? lure->ID : 0)) FishingNetwork::Instance().SendUseLureReq(m_FishID);
    UIManager::Instance().MainTabChange(eMainTabState::Fishing);
    m_ContinueAction();
    OutNow();
}

void PanelPopupQuestShortcut::OnClickGoShop(SceneObject&) {
    UIManager::Instance().MainTabChange(eMainTabState::Shop);
    // The action has to run before OutNow, as OnOut empties it.
    m_CloseAction();
    OutNow();
}

void PanelPopupQuestShortcut::OnOut() {
    // Zero means no fish, for which OnClickContinue sends no request.
    m_FishID = 0;
    m_CloseAction = {};
}
