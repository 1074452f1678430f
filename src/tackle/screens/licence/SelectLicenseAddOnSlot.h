#pragma once

#include <cstdint>

class UILicenseAddOnSlot;

/// Hears which add-on slot the player tapped: the licence tab, the redraw popup and the draw's result list.
class SelectLicenseAddOnSlot {
public:
    virtual ~SelectLicenseAddOnSlot() = default;

    /// `slotNum` is the slot's number in the licence, or a drawn add-on's number in its draw.
    virtual void OnSelectedpropertySlot(UILicenseAddOnSlot& slot, uint8_t slotNum) = 0;
    /// A tap on a slot that shows its lock; only the licence tab answers it.
    virtual void OnLockedpropertySlot(UILicenseAddOnSlot& /*slot*/) {}
};
