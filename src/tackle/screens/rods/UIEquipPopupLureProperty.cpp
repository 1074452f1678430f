#include "tackle/screens/rods/UIEquipPopupLureProperty.h"

#include <array>

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "refdata/tables/FishRows.h"
#include "tackle/EquipManager.h"

namespace {

struct GradeBacks {
    int back, gradation;
};
/// By grade, from normal to legendary.
constexpr std::array<GradeBacks, 5> kBacks{GradeBacks{0x848383, 0xA39A93}, GradeBacks{0x61AB50, 0x7FD24F},
                                           GradeBacks{0x5996DB, 0x7CC4E6}, GradeBacks{0x9D3EF2, 0xC460F7},
                                           GradeBacks{0xCD3623, 0xE79C5A}};

}  // namespace

void UIEquipPopupLureProperty::Bind(Binder& bind) {
    bind(FIELD(m_FishName), FIELD(m_GradeBack), FIELD(m_GradeGradationBack), FIELD(m_SelectObj),
         FIELD(m_SelectEquipObj), FIELD(m_EquipObj));
}

void UIEquipPopupLureProperty::OnWake() { Object().OnClick(this, &UIEquipPopupLureProperty::OnClickFunction); }

void UIEquipPopupLureProperty::SetFishInfo(const CRefFish* info, int index, ClickAction action) {
    if (!info) return;
    m_info = info;
    m_MyIndex = index;
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(info->FishID);
    m_LinkEquipID = lure ? lure->LinkedEquipID : 0;
    m_OnCliCkAction = std::move(action);
    m_FishName->SetText(Localize(info->Name));
    SetSelect(false);
    m_EquipObj->SetActive(false);
    const int grade = info->Grade;
    if (grade < 1 || grade > static_cast<int>(kBacks.size())) return;
    m_GradeBack->SetColor(Color::FromHex(kBacks[grade - 1].back));
    m_GradeGradationBack->SetColor(Color::FromHex(kBacks[grade - 1].gradation));
}

void UIEquipPopupLureProperty::SetSelect(bool active) {
    if (!m_info) return;
    const bool inUse = EquipManager::Instance().MyLureInfo()->ID == m_info->FishID;
    m_SelectEquipObj->SetActive(active && inUse);
    m_SelectObj->SetActive(active && !inUse);
}

void UIEquipPopupLureProperty::OnClickFunction(SceneObject& go) {
    if (&go == &Object()) m_OnCliCkAction(m_MyIndex, m_LinkEquipID);
}
