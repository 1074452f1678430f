/*
 * Takes a battle from the search through the room, the lure choice and the start to its result,
 * sending requests and handing the server's notices to stored callbacks. A search result gives the
 * room, which is joined at once or kept until SendJoinBattleRoomReq is called. The ready notice
 * loads the map, and the start notice fills the point tables and changes the phase. The flags
 * carry what one notice has settled over to the next, and Init resets them for a new search or
 * after a failure.
 */
#include "fishing/BattleManager.h"

#include <algorithm>
#include <numeric>

#include "core/PhaseManager.h"
#include "protocol/AccountManager.h"
#include "protocol/PlayerPrompts.h"
#include "protocol/requests/BattleRequests.h"
#include "refdata/DataManager.h"

namespace {

constexpr uint8_t kInMapFish = 1;

BattleRequests& Network() { return BattleRequests::Instance(); }

}  // namespace

// A room of -1 means none. The callbacks are left alone, which lets the error paths reset first
// and still report through them.
void BattleManager::Init() {
    m_RoomID = -1;
    m_bIsTryJoinBattleRoomReq = m_IsResult = m_IsSearchBattleReq = m_LoadedMap = false;
    m_dicMyFishPoint.clear();
    m_dicOpponentFishPoint.clear();
}

bool BattleManager::IsMine(const CBattleProfileInfo& profile) {
    return profile.PID == AccountManager::Instance().PID();
}

void BattleManager::SendNotifySearchBattleReq(EBattleSearchType SearchType, int SearchID) {
    Init();
    m_LoadedMap = false;
    // Has to follow Init, which clears this flag.
    m_IsSearchBattleReq = true;
    Network().SendNotifySearchBattleReq(SearchType, SearchID);
}

// Unlike a new search, this sends nothing and keeps the room, the waiting join and the points.
void BattleManager::ResumeSearchBattle() {
    m_LoadedMap = false;
    m_IsSearchBattleReq = true;
}

void BattleManager::SendNotifyCancelBattleReq(Callback<> pCallbacknCancelMatching) {
    m_CallbackCancelMatching = std::move(pCallbacknCancelMatching);
    Network().SendNotifyCancelBattleReq();
}

// Joins a room that was found earlier and kept waiting, and returns false if there is none.
bool BattleManager::SendJoinBattleRoomReq(
    Callback<const GS2CProtocol_NotifyResultBattleInfo&> CallbackNotifyResultBattleInfo,
    Callback<EErrorCode> pCallbacknErrorMatching) {
    // Replaced even when no room is waiting, whereas the result callback changes only with a join.
    m_CallbackErrorMatching = std::move(pCallbacknErrorMatching);
    if (!m_bIsTryJoinBattleRoomReq) return false;
    m_CallbackNotifyResultBattleInfo = std::move(CallbackNotifyResultBattleInfo);
    // Cleared before the request, so that a second call does not join the same room again.
    m_bIsTryJoinBattleRoomReq = false;
    Network().SendJoinBattleRoomReq(m_RoomID);
    return true;
}

void BattleManager::SendNotifyReadyOKReq(Callback<int, const std::vector<int32_t>&> pCallbackLureList) {
    m_CallbackLureList = std::move(pCallbackLureList);
    Network().SendNotifyReadyOKReq();
}

void BattleManager::SendNotifyPickLureReq(int LureID) { Network().SendNotifyPickLureReq(LureID); }

void BattleManager::SendNotifyLeaveBattleRoomReq() { Network().SendNotifyLeaveBattleRoomReq(); }

void BattleManager::SendNotifySendChatReq(int64_t pid, uint8_t ChatID) { Network().SendNotifySendChatReq(pid, ChatID); }

void BattleManager::SetCallbackMatching(Callback<const CBattleProfileInfo&> pCallbackSuccessMatching,
                                        Callback<EErrorCode> pCallbacknErrorMatching) {
    m_CallbackSuccessMatching = std::move(pCallbackSuccessMatching);
    m_CallbackErrorMatching = std::move(pCallbacknErrorMatching);
}

void BattleManager::OnNotifyResultSearchBattleInfo(const GS2CProtocol_NotifyResultSearchBattleInfo& packet) {
    if (packet.ErrorCode != EErrorCode::SUCCESS) {
        // The reset comes before the callbacks, so that a search started from one of them is not
        // wiped out.
        Init();
        // A cancelled search also arrives as an error code, but goes to its own callback and shows
        // no error.
        if (packet.ErrorCode == EErrorCode::MATCH_CANCEL_SEACHING) return m_CallbackCancelMatching();
        if (m_CallbackErrorMatching) return m_CallbackErrorMatching(packet.ErrorCode);
        return Service<PlayerPrompts>().ShowError(packet.ErrorCode, nullptr);
    }
    m_RoomID = packet.RoomID;
    // With a search still active the join follows straight away.
    if (m_IsSearchBattleReq) return Network().SendJoinBattleRoomReq(m_RoomID);
    // Found while the player was elsewhere: the lobby joins when it next opens.
    m_bIsTryJoinBattleRoomReq = true;
}

void BattleManager::OnJoinBattleRoomAckEvent(const GS2CProtocol_JoinBattleRoomAck& packet) {
    // Success needs no step here; the battle goes on with the ready notice.
    if (packet.ErrorCode == EErrorCode::SUCCESS) return;
    Init();
    if (m_CallbackErrorMatching) return m_CallbackErrorMatching(packet.ErrorCode);
    // With no callback set, a room that no longer exists is passed over in silence, while other
    // errors are shown.
    if (packet.ErrorCode != EErrorCode::MATCH_NOT_EXISTS_ROOM)
        Service<PlayerPrompts>().ShowError(packet.ErrorCode, nullptr);
}

void BattleManager::OnNotifyReadyToStartEvent(const GS2CProtocol_NotifyReadyToStart& packet) {
    StartRoutine(ReadyToStart(packet.MapID, packet.OpponentProfileInfo));
}

// The opponent is held by a shared pointer of the routine's own, so the profile is still there
// after the wait for the next frame, when the packet may be gone.
Routine BattleManager::ReadyToStart(uint8_t mapID, std::shared_ptr<CBattleProfileInfo> opponent) {
    m_MapID = mapID;
    MapLoadWanted(mapID);
    // Tells OnNotifyStartBattleInfoEvent that it need not load the map again.
    m_LoadedMap = true;
    co_await NextFrame{};
    if (opponent) m_CallbackSuccessMatching(*opponent);
    // The flag is read after the wait and the callback, so a change made in between counts. While
    // a search is active, the ready message is not sent from here.
    if (!m_IsSearchBattleReq) Network().SendNotifyReadyOKReq();
}

void BattleManager::OnNotifyCandidateLureInfoEvent(const GS2CProtocol_NotifyCandidateLureInfo& packet) {
    m_CallbackLureList(packet.TimeInSec, packet.LureIDs);
}

void BattleManager::OnNotifyStartBattleInfoEvent(GS2CProtocol_NotifyStartBattleInfo& packet) {
    if (!m_LoadedMap) MapLoadWanted(packet.MapID);
    // Used up here, so that the mark does not carry over to the next battle.
    m_LoadedMap = false;
    m_MapID = packet.MapID;
    // The points come first because this call also sets m_PickedMyFishID, by which the lures are
    // then sorted. The callback comes last and gets the sorted list.
    SetBattlePlayerInfos(packet.BattlePlayerInfos);
    SortBattleMyLureInfos(packet.BattlePlayerInfos);
    PhaseManager::Instance().ChangePhase(CommonDefine::Phase::Battle, true);
    m_CallbackStartBattleInfo(m_MapID, packet.EndTime, packet.BattlePlayerInfos);
}

void BattleManager::SetBattlePlayerInfos(const PlayerList& players) {
    for (const auto& player : players) {
        // A player without a profile cannot be told apart, so nothing of it is scored.
        if (!player || !player->BattleProfileInfo) continue;
        const bool mine = IsMine(*player->BattleProfileInfo);
        Points& points = mine ? m_dicMyFishPoint : m_dicOpponentFishPoint;
        for (const auto& point : player->BattlePointInfos) {
            if (!point) continue;
            if (point->IsPicked && mine) m_PickedMyFishID = point->FishID;
            // The fish entered here are the only ones that UpdateHookFishInfo can raise later.
            points[point->FishID] = point->Point;
        }
    }
}

void BattleManager::SortBattleMyLureInfos(PlayerList& players) const {
    const auto mine = std::find_if(players.begin(), players.end(), [](const auto& player) {
        return player && player->BattleProfileInfo && IsMine(*player->BattleProfileInfo);
    });
    // A list of one lure or none is already in order.
    if (mine == players.end() || (*mine)->BattleLureInfos.size() <= 1) return;
    // Lower ranks come first: the picked lure, then fish of the kInMapFish type, then the rest,
    // then null entries. With 7 picked and 3 of that type, the list null, 5, 7, 3 becomes 7, 3, 5,
    // null.
    const auto rank = [this](const std::shared_ptr<CBattleLureInfo>& lure) {
        if (!lure) return 3;
        if (lure->ID == m_PickedMyFishID) return 0;
        const CRefFish* fish = DataManager::Instance().GetFishInfo(lure->ID);
        return fish && fish->LureType == kInMapFish ? 1 : 2;
    };
    auto& lures = (*mine)->BattleLureInfos;
    // A stable sort keeps lures of equal rank in the order in which the server sent them.
    std::stable_sort(lures.begin(), lures.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

void BattleManager::OnNotifyGameActionInfoEvent(const GS2CProtocol_NotifyGameActionInfo& packet) {
    m_CallbackNotifyGameActionInfo(packet.PID, packet.GameAction);
}

void BattleManager::OnNotifyHookFishInfoEvent(const GS2CProtocol_NotifyHookFishInfo& packet) {
    if (!packet.HookFishInfo) return;
    // Only the opponent's catch is scored here; the player's own goes in through SetSingleResult.
    // The callback runs for both.
    if (packet.PID != AccountManager::Instance().PID())
        UpdateHookFishInfo(m_dicOpponentFishPoint, packet.HookFishInfo->FishID, packet.HookFishInfo->SizePoint);
    m_CallbackNotifyHookFishInfo(packet.PID, *packet.HookFishInfo);
}

void BattleManager::OnNotifyResultBattleInfoEvent(const GS2CProtocol_NotifyResultBattleInfo& packet) {
    // Set before the callback, so that code run from it already sees the battle as decided.
    m_IsResult = true;
    m_CallbackNotifyResultBattleInfo(packet);
}

void BattleManager::OnNotifySendChatEvent(const GS2CProtocol_NotifySendChat& packet) {
    m_CallbackNotifySendChatEvent(packet.PID, packet.ChatID);
}

void BattleManager::SetSingleResult(int FishID, int Point) {
    m_SingleResultFishID = FishID;
    UpdateHookFishInfo(m_dicMyFishPoint, FishID, Point);
}

// Keeps the best catch for each fish: with 120 held, 90 changes nothing and 150 replaces it. A
// fish not in the table is ignored, not added.
void BattleManager::UpdateHookFishInfo(Points& points, int FishID, int Point) {
    const auto held = points.find(FishID);
    if (held != points.end() && Point > held->second) held->second = Point;
}

int BattleManager::GetFishPoint(bool bMine, int FishID) const {
    const Points& points = bMine ? m_dicMyFishPoint : m_dicOpponentFishPoint;
    const auto held = points.find(FishID);
    // A fish that is not in the table gives 0, the same as one without points yet.
    return held == points.end() ? 0 : held->second;
}

// Adds up the points held for each fish, so 120 and 80 give 200, and an empty table gives 0.
int BattleManager::GetTotalFishPoint(bool bMine) const {
    const Points& points = bMine ? m_dicMyFishPoint : m_dicOpponentFishPoint;
    return std::accumulate(points.begin(), points.end(), 0,
                           [](int sum, const auto& each) { return sum + each.second; });
}
