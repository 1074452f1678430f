#pragma once

#include "base/Event.h"
#include "messages/ErrorCode.h"

/// News of the player's consent and of the developers' console. `FishingNetwork` raises them; a screen that listens
/// includes only this header.
struct PlayerNews {
    static PlayerNews& Instance();

    Event<> OnChangeGDPRDelegateEvent;
    Event<EErrorCode> ReciveCheatDelegateEvent;
};
