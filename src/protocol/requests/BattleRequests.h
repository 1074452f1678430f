#pragma once

#include <cstdint>

#include "messages/Enums.h"

/// The requests of a head-to-head battle. `FishingNetwork` sends them, with the blocker that the catalogue gives each;
/// a caller includes only this header.
class BattleRequests {
public:
    static BattleRequests& Instance();

    void SendNotifySearchBattleReq(EBattleSearchType searchType, int searchID);
    void SendNotifyCancelBattleReq();
    void SendJoinBattleRoomReq(int64_t roomID);
    void SendNotifyReadyOKReq();
    void SendNotifyPickLureReq(int lureID);
    void SendNotifySendChatReq(int64_t pid, uint8_t chatID);
    void SendNotifyLeaveBattleRoomReq();
};
