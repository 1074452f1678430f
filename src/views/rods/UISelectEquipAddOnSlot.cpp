/*
 * Fills one add-on row of the rod tooltip: the value text comes from RodLook, the description from
 * the reference table, and a targeted kind also gets its target in the grade's colour through
 * inline colour codes.
 */
#include "views/rods/UISelectEquipAddOnSlot.h"

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "refdata/tables/CReferenceManager.h"
#include "views/rods/RodLook.h"

void UISelectEquipAddOnSlot::Bind(Binder& bind) { bind(FIELD(m_LabelInfo), FIELD(m_LabevaluelInfo)); }

void UISelectEquipAddOnSlot::SetAddOn(const CPlayerEquipAddOnInfo* addOn, const CPlayerEquipInfo& rod) {
    if (!addOn) return;
    const CRefAddOn* kind = CReferenceManager::Instance().FindRefAddOn(addOn->ID);
    if (!kind) return;
    // The add-on's ID serves both as the table key and as RodLook's kind number.
    m_LabevaluelInfo->SetText(RodLook::ValueText(addOn->ID, addOn->Value));
    const std::string description = Localize(kind->AddOnDescription);
    // Untargeted kinds need no target or colour codes.
    if (!RodLook::IsTargeted(addOn->ID)) return m_LabelInfo->SetText(description);
    const std::string hex = RodLook::GradeHex(rod.Grade);
    // The description in grey, then the target in the grade's colour.
    const std::string head = hex.empty() ? std::string() : fmt::format("[4E4E4E]{}[-][{}]", description, hex);
    if (const auto target = RodLook::TargetText(addOn->ID, rod)) {
        m_LabelInfo->SetText(fmt::format("{}({})[-]", head, *target));
    }
}
