/*
 * Shows one lure with a card count on a background coloured by its grade. It keeps no copy of the
 * lure, so SetLureID must be called for each lure to be shown.
 */
#include "tackle/screens/PanelPopupLureInfo.h"

#include <fmt/format.h>

#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"

void PanelPopupLureInfo::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_LureInfo), FIELD(m_GradeBack1), FIELD(m_GradeBack2), FIELD(m_CountLabel));
}

void PanelPopupLureInfo::OnWake() { m_CloseBtn->OnClick(this, &PanelPopupLureInfo::OnClickFunction); }

void PanelPopupLureInfo::SetLureID(const CRefFish& lureinfo, int count) {
    m_CountLabel->SetText(fmt::format("X{}", count));
    const Color back = UIUtility::GetGradeBackColor(static_cast<EGrade>(lureinfo.Grade));
    m_GradeBack1->SetColor(back);
    m_GradeBack2->SetColor(back);
    m_LureInfo.SetLureInfo(lureinfo.FishID);
    // The lure info is filled either way, then switched off when the player does not own the lure;
    // the count and colours still show.
    if (!EquipManager::Instance().GetLureInfo(lureinfo.FishID)) m_LureInfo.SetActive(false);
}

void PanelPopupLureInfo::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) Out();
}
