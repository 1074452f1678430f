#pragma once

#include "engine/ui/widgets/Label.h"

/// The four benefits of a premium licence, as both licence popups list them.
struct LicenseBenefits {
    Ref<Label> requireTotalPoint, addRightFishPercent, addDamage, atackSpeedBonus;

    /// Fills the labels from the licence configuration.
    void Show() const;
};
