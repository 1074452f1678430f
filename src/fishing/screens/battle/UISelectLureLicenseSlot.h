#pragma once

#include "views/lures/UISelectLureBaseSlot.h"

class Label;

/// The licence badge of a battle lure card: the player's licence of the battle's map, free or premium, its level and
/// whether its add-ons favour the fish. Held, it shows the licence tooltip.
class UISelectLureLicenseSlot final : public UISelectLureBaseSlot {
public:
    void Bind(Binder& bind) override;

    /// Nothing without a licence of the battle's map.
    void SetLicenseInfo();

private:
    void InitSlot() override { SetLicenseInfo(); }
    void SetPopupEquipInfo() override;

    Ref<SceneObject> goFreeLicense;
    Ref<SceneObject> goPremiumLicense;
    Ref<Label> lbEquipLevel;
    Ref<SceneObject> goAddon;
};
