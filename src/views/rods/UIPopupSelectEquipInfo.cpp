/*
 * Fills the rod tooltip from a player's rod record. SetInfo runs the three steps in order: title
 * and stats from the tables, the add-on slots, then the place of the content. The last step reads
 * m_IsAddOn and m_shown, which SetAddOn writes, so it must come after it. Slots are pooled: a
 * longer list makes more, a shorter one hides the rest.
 */
#include "views/rods/UIPopupSelectEquipInfo.h"

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "fishing/BattleManager.h"
#include "refdata/DataManager.h"
#include "views/rods/RodLook.h"

namespace {
/// The table keeps the speed bonus in hundredths.
constexpr int kSpeedUnit = 100;
constexpr const char* kSlotName = "{0:03}_Slot";
}  // namespace

void UIPopupSelectEquipInfo::Bind(Binder& bind) {
    bind(FIELD(goOrgSelectEquipAddOnSlot), FIELD(lbTitle), FIELD(lbDamage), FIELD(lbAtackSpeedBonus),
         FIELD(goBaseGroup), FIELD(goAddOnGroup), FIELD(tfContents), FIELD(tfBasePos), FIELD(tfAddOnPos),
         FIELD(m_UIGrid));
}

void UIPopupSelectEquipInfo::SetInfo(int slotIndex, const CPlayerEquipInfo* rod) {
    m_nSlotIndex = slotIndex;
    if (!rod) return;
    SetEquipInfo(rod->RefID, rod->Level);
    SetAddOn(rod->AddOnInfos, *rod);
    SetPosition(m_nSlotIndex);
}

void UIPopupSelectEquipInfo::SetEquipInfo(uint8_t refID, int level) {
    const DataManager& data = DataManager::Instance();
    if (const CRefMap* map = data.GetMapInfo(BattleManager::Instance().MapID())) {
        lbTitle->SetText(LocalizeFormat("Battle_SelectFish_RodInfo", Localize(map->Name)));
    }
    const CRefEquipLevelUpGroup* row = data.GetEquipIDToEquipLevelUpGroup(refID, level);
    if (!row) return;
    // Damage is already a whole number, so the decimal is always 0: 25 shows as "25.0".
    lbDamage->SetText(fmt::format("{:.1f}", static_cast<float>(RodLook::Damage(*row))));
    // Whole-number division: a bonus of 250 shows as 2.
    lbAtackSpeedBonus->SetText(std::to_string(RodLook::Speed(*row) / kSpeedUnit));
}

void UIPopupSelectEquipInfo::SetAddOn(const RecordList<CPlayerEquipAddOnInfo>& addOns, const CPlayerEquipInfo& rod) {
    const int count = static_cast<int>(addOns.size());
    m_IsAddOn = count > 0;
    // Counts the slots on view now, unlike m_AddOnCount, which never shrinks and counts those
    // made.
    m_shown = count;
    goBaseGroup->SetActive(true);
    goAddOnGroup->SetActive(m_IsAddOn);
    if (!m_IsAddOn) return;
    // Runs to the larger count so that slots left from a longer list are hidden: with five made
    // and two add-ons, the last three go dark.
    for (int i = 0; i < std::max(count, m_AddOnCount); ++i) {
        if (i >= m_AddOnCount) m_ListUIEquipAddOnProperty.push_back(MakeSlot(i));
        const Ref<UISelectEquipAddOnSlot>& slot = m_ListUIEquipAddOnProperty[i];
        slot->SetActive(i < count);
        if (i < count) slot->SetAddOn(addOns[i].get(), rod);
    }
    // Slots are never taken back, so the count is of those made so far.
    m_AddOnCount = std::max(count, m_AddOnCount);
    m_UIGrid->Reposition();
}

Ref<UISelectEquipAddOnSlot> UIPopupSelectEquipInfo::MakeSlot(int index) {
    if (!goOrgSelectEquipAddOnSlot || !m_UIGrid) return {};
    Ref<UISelectEquipAddOnSlot> slot = Scene::Instance().Instantiate(goOrgSelectEquipAddOnSlot, m_UIGrid->Object());
    // Index 7 gives "007_Slot".
    slot->Object().SetName(fmt::format(fmt::runtime(kSlotName), index));
    return slot;
}

void UIPopupSelectEquipInfo::SetPosition(int slotIndex) {
    // The first slot and a rod without add-ons use the base place.
    if (!m_IsAddOn || slotIndex <= 0) {
        tfContents->SetParent(*tfBasePos);
        tfContents->SetLocalPosition({0, 0, 0});
        return;
    }
    tfContents->SetParent(*tfAddOnPos);
    tfContents->SetLocalPosition({0, 0, 0});
    // The content rises by a slot's height for every shown slot past the first: hidden slots take no room.
    const float cell = m_UIGrid ? m_UIGrid->CellSize.y : 0;
    // Three shown slots with a cell height of 40 lift the content by 80.
    if (m_shown >= 2) tfContents->SetLocalPosition({0, cell * static_cast<float>(m_shown - 1), 0});
}
