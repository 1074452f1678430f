#pragma once

#include "core/SceneComponent.h"

class Label;

/// The tooltip of the licence beside a lure of the pre-battle pick: the battle map's level effects and what the
/// player's add-ons give for that fish. Whoever shows it places it next to the slot that asked.
class UIPopupSelectLicenseInfo final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetInfo(int slotIndex, int fishID);

    int SlotIndex() const { return m_nSlotIndex; }

private:
    Ref<SceneObject> goAddOnyGroup;
    Ref<Label> lbLicenseMapName;
    Refs<Label> m_lbMapLevelLureproperty;
    Refs<Label> m_lbAddOnLureproperty;
    Ref<Label> lbLicenseSpFishName;
    int m_FishID = 0;
    int m_nSlotIndex = 0;
};
