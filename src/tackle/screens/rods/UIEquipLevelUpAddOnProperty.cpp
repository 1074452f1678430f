/*
 * Fills one add-on line from the reference tables and switches it between a plain and a targeted
 * layout. SetAddOn keeps the rod's grade, which OnSelect later reads to colour the target text, so
 * a line has to be filled before it is picked. SetAddOn also turns both separators on, so
 * HideLines takes effect only when it is called afterwards.
 */
#include "tackle/screens/rods/UIEquipLevelUpAddOnProperty.h"

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "refdata/tables/CReferenceManager.h"
#include "views/rods/RodLook.h"

namespace {
/// The target of a row that is not picked.
constexpr Color kUnpickedTarget = Color::FromHex(0x343235);
}  // namespace

void UIEquipLevelUpAddOnProperty::Bind(Binder& bind) {
    bind(FIELD(m_UnLockGroup), FIELD(m_UnLockTargetGroup), FIELD(m_LineObj), FIELD(m_LineObj2), FIELD(m_LabelInfo),
         FIELD(m_LabevaluelInfo), FIELD(m_LabelTargetInfo), FIELD(m_LabevalueTargetlInfo), FIELD(m_LabelTargetInfo2));
}

void UIEquipLevelUpAddOnProperty::SetAddOn(const CPlayerEquipAddOnInfo* addoninfo, const CPlayerEquipInfo& equipInfo) {
    if (!addoninfo) return;
    m_Grade = equipInfo.Grade;
    m_UnLockGroup->SetActive(true);
    // A reused line may have had its separators hidden as the last of a shorter list, so both come
    // back on before the add-on's own rule is applied.
    m_LineObj->SetActive(true);
    m_LineObj2->SetActive(true);
    const CRefAddOn* kind = CReferenceManager::Instance().FindRefAddOn(addoninfo->ID);
    if (!kind) return;
    const std::string value = RodLook::ValueText(addoninfo->ID, addoninfo->Value);
    if (!RodLook::HasSeparator(addoninfo->ID)) m_LineObj->SetActive(false);
    const bool targeted = RodLook::IsTargeted(addoninfo->ID);
    // The two groups exclude each other: the plain one holds description and value, the targeted
    // one also the target in brackets.
    m_UnLockGroup->SetActive(!targeted);
    m_UnLockTargetGroup->SetActive(targeted);
    if (!targeted) {
        m_LabelInfo->SetText(Localize(kind->AddOnDescription));
        m_LabevaluelInfo->SetText(value);
        return;
    }
    m_LabevalueTargetlInfo->SetText(value);
    m_LabelTargetInfo->SetText(Localize(kind->AddOnDescription));
    if (const auto target = RodLook::TargetText(addoninfo->ID, equipInfo)) {
        m_LabelTargetInfo2->SetText(fmt::format("({})", *target));
    }
}

void UIEquipLevelUpAddOnProperty::OnSelect(bool isActive) {
    if (!isActive) return m_LabelTargetInfo2->SetColor(kUnpickedTarget);
    if (const auto colour = RodLook::GradeColor(m_Grade)) m_LabelTargetInfo2->SetColor(*colour);
}

void UIEquipLevelUpAddOnProperty::HideLines() {
    m_LineObj->SetActive(false);
    m_LineObj2->SetActive(false);
}
