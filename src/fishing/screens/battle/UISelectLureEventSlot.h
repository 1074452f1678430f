#pragma once

#include "views/lures/UISelectLureBaseSlot.h"

/// The quest badge of a battle lure card. Held, it lists the quests under way that name the fish, in the bubble that
/// the lure pick lends to every badge.
class UISelectLureEventSlot final : public UISelectLureBaseSlot {
private:
    void SetPopupEquipInfo() override;
};
