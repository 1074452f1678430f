#pragma once

#include "base/Event.h"

/// News of the lures, rods and boosters. `FishingNetwork` raises them; a screen that listens includes only this header.
struct TackleNews {
    static TackleNews& Instance();

    Event<> LureUseDelegateEvent;
    Event<> LureLevelUpDelegateEvent;
    Event<> OnLureNotifyDelegateEvent;
    Event<> EquipLevelUpDelegateEvent;
    /// The value drawn, and whether a single add-on was drawn.
    Event<int, bool> EquipAddOnRedrawDelegateEvent;
    Event<> OnNotifyBoosterInfoDelegateEvent;
};
