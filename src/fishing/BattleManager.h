#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/time/DateTime.h"
#include "core/SingletonComponent.h"
#include "messages/BattleMessages.h"
#include "messages/ErrorCode.h"

/// The client's side of a head-to-head battle: the requests, and the state that the battle's screens share (room, map,
/// both players' best point per fish, whether the result has come). Each notification goes to the screen that has
/// registered for it; the server decides everything else.
class BattleManager : public SingletonComponent<BattleManager> {
public:
    using PlayerList = RecordList<CBattlePlayerInfo>;

    void SendNotifySearchBattleReq(EBattleSearchType SearchType, int SearchID);
    /// Takes over a search that the server still runs for this player, after a new login, without sending another:
    /// its result then joins at once and the matching screen alone declares the client ready.
    void ResumeSearchBattle();
    void SendNotifyCancelBattleReq(Callback<> pCallbacknCancelMatching);
    /// Joins the room that came while this client was not searching; false, with nothing sent, when none waits.
    bool SendJoinBattleRoomReq(Callback<const GS2CProtocol_NotifyResultBattleInfo&> CallbackNotifyResultBattleInfo,
                               Callback<EErrorCode> pCallbacknErrorMatching);
    void SendNotifyReadyOKReq(Callback<int, const std::vector<int32_t>&> pCallbackLureList);
    void SendNotifyPickLureReq(int LureID);
    void SendNotifyLeaveBattleRoomReq();
    void SendNotifySendChatReq(int64_t pid, uint8_t ChatID);
    void SetCallbackMatching(Callback<const CBattleProfileInfo&> pCallbackSuccessMatching,
                             Callback<EErrorCode> pCallbacknErrorMatching);

    void OnNotifyResultSearchBattleInfo(const GS2CProtocol_NotifyResultSearchBattleInfo& packet);
    void OnJoinBattleRoomAckEvent(const GS2CProtocol_JoinBattleRoomAck& packet);
    void OnNotifyReadyToStartEvent(const GS2CProtocol_NotifyReadyToStart& packet);
    void OnNotifyCandidateLureInfoEvent(const GS2CProtocol_NotifyCandidateLureInfo& packet);
    /// Sorts the player's own lures inside the message before the battle screen sees them.
    void OnNotifyStartBattleInfoEvent(GS2CProtocol_NotifyStartBattleInfo& packet);
    void OnNotifyGameActionInfoEvent(const GS2CProtocol_NotifyGameActionInfo& packet);
    void OnNotifyHookFishInfoEvent(const GS2CProtocol_NotifyHookFishInfo& packet);
    void OnNotifyResultBattleInfoEvent(const GS2CProtocol_NotifyResultBattleInfo& packet);
    void OnNotifySendChatEvent(const GS2CProtocol_NotifySendChat& packet);

    /// A battle fish of the player's was landed.
    void SetSingleResult(int FishID, int Point);
    bool IsBattleFish(int FishID) const { return m_dicMyFishPoint.contains(FishID); }
    int GetFishPoint(bool bMine, int FishID) const;
    int GetTotalFishPoint(bool bMine) const;
    /// Forgets the battle; the map, the picked lure, the last landed fish and the callbacks stay.
    void Init();

    uint8_t MapID() const { return m_MapID; }
    bool IsResult() const { return m_IsResult; }
    bool IsSearchBattleReq() const { return m_IsSearchBattleReq; }
    int SingleResultFishID() const { return m_SingleResultFishID; }

    Callback<int64_t, EGameAction> m_CallbackNotifyGameActionInfo;
    Callback<uint8_t, DateTime, const PlayerList&> m_CallbackStartBattleInfo;
    Callback<int64_t, const CBattleHookFishInfo&> m_CallbackNotifyHookFishInfo;
    Callback<const GS2CProtocol_NotifyResultBattleInfo&> m_CallbackNotifyResultBattleInfo;
    Callback<int64_t, uint8_t> m_CallbackNotifySendChatEvent;
    /// The battle's map is to be loaded.
    Event<uint8_t> MapLoadWanted;

private:
    using Points = std::map<int32_t, int32_t>;

    Routine ReadyToStart(uint8_t mapID, std::shared_ptr<CBattleProfileInfo> opponent);
    static bool IsMine(const CBattleProfileInfo& profile);
    void SetBattlePlayerInfos(const PlayerList& players);
    void SortBattleMyLureInfos(PlayerList& players) const;
    static void UpdateHookFishInfo(Points& points, int FishID, int Point);

    uint8_t m_MapID = 0;
    int32_t m_PickedMyFishID = 0;
    Points m_dicMyFishPoint;
    Points m_dicOpponentFishPoint;
    bool m_IsResult = false;
    bool m_IsSearchBattleReq = false;
    Callback<const CBattleProfileInfo&> m_CallbackSuccessMatching;
    Callback<EErrorCode> m_CallbackErrorMatching;
    Callback<> m_CallbackCancelMatching;
    Callback<int, const std::vector<int32_t>&> m_CallbackLureList;
    int64_t m_RoomID = -1;
    bool m_bIsTryJoinBattleRoomReq = false;
    int32_t m_SingleResultFishID = 0;
    bool m_LoadedMap = false;
};
