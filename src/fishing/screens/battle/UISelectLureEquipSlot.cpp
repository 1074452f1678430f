/*
 * Fills the rod badge and its tooltip from one lookup. InitSlot finds the rod for the fish on the
 * battle's map, SetEquipInfo shows it and keeps a copy, and SetPopupEquipInfo later hands that
 * copy to the lure pick's shared tooltip.
 */
#include "fishing/screens/battle/UISelectLureEquipSlot.h"

#include "core/popups/PanelRegistry.h"
#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/PanelSelectLure.h"
#include "tackle/EquipManager.h"
#include "views/rods/UIPopupSelectEquipInfo.h"

void UISelectLureEquipSlot::Bind(Binder& bind) {
    UISelectLureBaseSlot::Bind(bind);
    bind(FIELD(lbEquipLevel), FIELD(goAddon), FIELD(spGrade));
}

void UISelectLureEquipSlot::InitSlot() {
    SetEquipInfo(EquipManager::Instance().GetEquipInfoByFish(BattleManager::Instance().MapID(), m_FishID).get());
}

void UISelectLureEquipSlot::SetEquipInfo(const CPlayerEquipInfo* rod) {
    goAddon->SetActive(false);
    if (!rod) return;
    spGrade->SetColor(UIUtility::GetGradeBackColor(rod->Grade));
    // The slot keeps its own copy because the tooltip is asked for later, when the caller's
    // pointer may no longer be valid.
    m_CPlayerEquipInfo = std::make_shared<CPlayerEquipInfo>(*rod);
    lbEquipLevel->SetText(std::to_string(rod->Level));
    goAddon->SetActive(EquipManager::Instance().IsMyEquipByFixFish(BattleManager::Instance().MapID(), m_FishID));
}

void UISelectLureEquipSlot::SetPopupEquipInfo() {
    // No rod has been set yet, so there is nothing to show.
    if (!m_CPlayerEquipInfo) return;
    const Ref<UIPopupSelectEquipInfo> popup = PanelRegistry::Instance().Get<PanelSelectLure>()->EquipInfo();
    popup->SetInfo(m_nSlotIndex, m_CPlayerEquipInfo.get());
    SetPopupInfoPosition(popup->Object());
}
