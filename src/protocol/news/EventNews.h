#pragma once

#include "base/Event.h"
#include "messages/ErrorCode.h"

/// News of the rush and masters events and their rewards. `FishingNetwork` raises them; a screen that listens includes
/// only this header.
struct EventNews {
    static EventNews& Instance();

    Event<EErrorCode> OnEventRewardReceiveEvent;
};
