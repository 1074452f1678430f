#pragma once

#include "base/Event.h"
#include "messages/ErrorCode.h"
#include "messages/Fwd.h"

/// News of the fishing rounds. `FishingNetwork` raises them; a screen that listens includes only this header.
struct FishingNews {
    static FishingNews& Instance();

    Event<EErrorCode> SingGameStartDelegateEvent;
    Event<const RecordList<CPlayerFishInfo>&> OnNotifyFishInfoDelegateEvent;
};
