#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"

/// One effect row of the licence screens: the effect's icon, set in the layout, and its value with sign and unit.
class UILureProperty final : public Component {
public:
    /// Which numbering `eLicenseAddOnEffect` follows: a licence level's effects or a drawn add-on's.
    enum class EPropertySlotType : int32_t { LicenseEffect = 0, AddOnEffect = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(EPropertySlotType, LicenseEffect, AddOnEffect)

    void Bind(Binder& bind) override {
        bind(FIELD(ePropertySlotType), FIELD(spproperty), FIELD(lbproperty), FIELD(eLicenseAddOnEffect));
    }

    void EmptySlot() { SetActive(false); }
    void ShowSlot() { SetActive(true); }
    /// Says in the label that the row holds nothing yet.
    void DisableSlot();
    /// Writes the value of that effect; an effect that the slot type does not know leaves the label as it is.
    void SetPropertyValue(uint8_t eAddOnEffect, float Value);

    EPropertySlotType ePropertySlotType = EPropertySlotType::LicenseEffect;
    Ref<Sprite> spproperty;
    Ref<Label> lbproperty;
    uint8_t eLicenseAddOnEffect = 0;

private:
    void ShowDisabled(bool disabled);
};
