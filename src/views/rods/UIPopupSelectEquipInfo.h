#pragma once

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"
#include "views/rods/UISelectEquipAddOnSlot.h"

class Grid;
class Label;

/// The rod tooltip of a battle's lure pick: the battle map's rod, its damage and attack speed bonus and its add-ons,
/// placed under the lure slot that was held. The slots are made as needed and kept.
class UIPopupSelectEquipInfo : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Shows the rod of lure slot `slotIndex`; a null rod changes nothing but the slot.
    void SetInfo(int slotIndex, const CPlayerEquipInfo* rod);
    void SetEquipInfo(uint8_t refID, int level);
    void SetAddOn(const RecordList<CPlayerEquipAddOnInfo>& addOns, const CPlayerEquipInfo& rod);
    void SetPosition(int slotIndex);

    int AddOnCount() const { return m_AddOnCount; }
    const Refs<UISelectEquipAddOnSlot>& Slots() const { return m_ListUIEquipAddOnProperty; }

private:
    Ref<UISelectEquipAddOnSlot> MakeSlot(int index);

    int m_AddOnCount = 0;
    int m_shown = 0;
    int m_nSlotIndex = 0;
    bool m_IsAddOn = false;
    Refs<UISelectEquipAddOnSlot> m_ListUIEquipAddOnProperty;

    Ref<UISelectEquipAddOnSlot> goOrgSelectEquipAddOnSlot;
    Ref<Label> lbTitle, lbDamage, lbAtackSpeedBonus;
    Ref<SceneObject> goBaseGroup, goAddOnGroup, tfContents, tfBasePos, tfAddOnPos;
    Ref<Grid> m_UIGrid;
};
