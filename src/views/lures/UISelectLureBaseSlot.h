#pragma once

#include "engine/scene/Component.h"

struct CPlayerEquipInfo;

/// A small badge on a battle lure card (the rod, the map's licence or a quest's goal). Held for half a second it shows
/// its information pop-up under `goInfo`; letting go hides it. The lure card sets it up; the kinds of badge fill their
/// pop-up in `SetPopupEquipInfo`.
class UISelectLureBaseSlot : public Component {
public:
    enum class eSelectEquipType { None = 0, Equip = 1, License = 2, Quest = 3, Master = 4, Rush = 5 };
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr const char* strInvokeOnInfo = "InvokeOnInfo";

    void Bind(Binder& bind) override;

    /// Keeps the lure slot, the fish and the kind of badge, then lets the badge fill itself.
    void SetInfo(int nSlotIndex, int FishID, eSelectEquipType type);
    /// The rod badge shows the rod; the other badges ignore it.
    virtual void SetEquipInfo(const CPlayerEquipInfo*) {}
    /// The hold has lasted: the pop-up is filled and shown.
    void InvokeOnInfo();

    int FishID() const { return m_FishID; }
    int SlotIndex() const { return m_nSlotIndex; }
    eSelectEquipType SelectEquipType() const { return m_eSelectEquipType; }
    Ref<SceneObject> Button() const { return BtnSlot; }

protected:
    virtual void SetPopupEquipInfo() {}
    virtual void InitSlot() {}
    /// Moves a pop-up that the lure pick owns under this badge and shows it.
    void SetPopupInfoPosition(SceneObject& popup);

    Ref<SceneObject> goInfo;
    Ref<SceneObject> BtnSlot;
    int m_FishID = 0;
    int m_nSlotIndex = 0;
    eSelectEquipType m_eSelectEquipType = eSelectEquipType::None;

private:
    void OnWake() override;
    void OnPress(SceneObject&, bool down);
    Routine KeepTooltipOnScreen(Ref<SceneObject> popup);
};
