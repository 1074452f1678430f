#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "messages/Enums.h"

/// The requests of a fishing round. `FishingNetwork` sends them, with the blocker that the catalogue gives each; a
/// caller includes only this header.
class FishingRequests {
public:
    static FishingRequests& Instance();

    void SendStartGameReq(EGameMode gameMode, EResultCasting resultCasting, int usingLureID);
    void SendReTryHookReq();
    void SendEndGameReq(bool isHook, EFishingFailureReason failureReason);

    // What the senders need of the features above them
    Callback<std::vector<uint8_t>&> CollectingBoosters;
    Event<EGameMode, EResultCasting, int> StartGameSent;
};
