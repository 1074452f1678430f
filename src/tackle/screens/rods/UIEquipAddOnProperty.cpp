/*
 * Draws one row in one of three looks: plain add-on, targeted add-on or locked. SetAddOn picks the
 * look from the pointer and the add-on's kind and switches the groups to match, so a pooled row
 * can change from one look to another. The locked look takes its level from the rod's level rows.
 */
#include "tackle/screens/rods/UIEquipAddOnProperty.h"

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "refdata/tables/CReferenceManager.h"
#include "views/rods/RodLook.h"

void UIEquipAddOnProperty::Bind(Binder& bind) {
    bind(FIELD(m_UnLockGroup), FIELD(m_UnLockTargetGroup), FIELD(m_LockGroup), FIELD(m_LineObj), FIELD(m_LabelInfo),
         FIELD(m_LabevaluelInfo), FIELD(m_LabelTargetInfo), FIELD(m_LabelTargetInfo2), FIELD(m_LabevalueTargetlInfo),
         FIELD(m_LockInfo), FIELD(m_AddOnIcon), FIELD(m_AddOnTargetIcon));
}

void UIEquipAddOnProperty::SetAddOn(const CPlayerEquipAddOnInfo* addOn, const CPlayerEquipInfo& rod) {
    if (!addOn) return SetLocked(rod);
    m_UnLockGroup->SetActive(true);
    // Hides a lock left from an earlier use of the row; a caller that wants one on an add-on must
    // call ShowLock after this method.
    m_LockGroup->SetActive(false);
    m_LineObj->SetActive(true);
    const CRefAddOn* kind = CReferenceManager::Instance().FindRefAddOn(addOn->ID);
    if (!kind) return;
    const std::string value = RodLook::ValueText(addOn->ID, addOn->Value);
    m_LineObj->SetActive(RodLook::HasSeparator(addOn->ID));
    const bool targeted = RodLook::IsTargeted(addOn->ID);
    // Exactly one of the two groups is lit, and the icon and texts below go to the widgets of that
    // same group.
    m_UnLockGroup->SetActive(!targeted);
    m_UnLockTargetGroup->SetActive(targeted);
    (targeted ? m_AddOnTargetIcon : m_AddOnIcon)->SetSpriteName(RodLook::AddOnIcon(addOn->ID));
    if (!targeted) {
        m_LabelInfo->SetText(Localize(kind->AddOnDescription));
        m_LabevaluelInfo->SetText(value);
        return;
    }
    m_LabevalueTargetlInfo->SetText(value);
    m_LabelTargetInfo->SetText(Localize(kind->AddOnDescription));
    // A grade without a colour of its own leaves the label's colour unchanged.
    if (const auto colour = RodLook::GradeColor(rod.Grade)) m_LabelTargetInfo2->SetColor(*colour);
    if (const auto target = RodLook::TargetText(addOn->ID, rod))
        m_LabelTargetInfo2->SetText(fmt::format("({})", *target));
}

// Switches off both add-on groups, as the row may have shown either kind before.
void UIEquipAddOnProperty::SetLocked(const CPlayerEquipInfo& rod) {
    m_UnLockGroup->SetActive(false);
    m_UnLockTargetGroup->SetActive(false);
    m_LockGroup->SetActive(true);
    const int unlockLevel = RodLook::LevelsOf(rod).unlockLevel;
    // The level is named only when there is one: an unlock level of 5 puts 5 into the translated
    // text, while 0 leaves the text untouched.
    if (unlockLevel > 0) m_LockInfo->SetText(LocalizeFormat("Equip_Addons_Locked", unlockLevel));
}
