/*
 * Keeps the player's winning, free and flag packs from the server's notices, and passes opened
 * contents and request answers to whoever waits for them. A request stores its callbacks and then
 * sends; the contents and the acknowledgement arrive as separate messages, each with its own
 * callback. Contents that nobody asked for go to `PackResultWanted`, and packages queue up behind
 * the login popups. The queries compare stored times with the server's clock, and those on free
 * packs rely on the order that `OnNotifyFreePackInfoEvent` sorts them into.
 */
#include "shop/PackManager.h"

#include <algorithm>
#include <cmath>

#include "core/popups/LoginPopupManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/requests/ShopRequests.h"
#include "refdata/DataManager.h"

// Positive while `stamp` lies ahead of the server's time, zero or negative once it is reached. The
// device's clock plays no part.
double PackManager::RemainingSeconds(DateTime stamp) {
    return (stamp - CNetworkManager::Instance().ServerTime()).TotalSeconds();
}

// The number of entries decides the meaning: two or more replace the whole list without raising
// the update callback, while a single one updates its slot and raises it.
void PackManager::OnNotifyWinningPackInfoEvent(const GS2CProtocol_NotifyWinningPackInfo& cNotifyPacket) {
    const auto& infos = cNotifyPacket.WinningPackInfos;
    if (infos.size() >= 2) {
        // The whole list, as at login: the strip reads it when it is next shown.
        m_ListWinningPackInfos.clear();
        for (const auto& info : infos) {
            // Copied, because a later single update writes into the held object and must not
            // change the packet's.
            if (info) m_ListWinningPackInfos.push_back(std::make_shared<CPlayerWinningPackInfo>(*info));
        }
        return;
    }
    if (infos.size() == 1 && infos.front()) {
        const auto held = std::find_if(m_ListWinningPackInfos.begin(), m_ListWinningPackInfos.end(),
                                       [&](const auto& each) { return each->Slot == infos.front()->Slot; });
        // Overwrites the object, not the pointer, so that anyone who shares it sees the new state.
        // A slot that isn't held is ignored.
        if (held != m_ListWinningPackInfos.end()) **held = *infos.front();
    }
    CallbackUpdateWinningPackInfo(m_ListWinningPackInfos);
}

void PackManager::OnNotifyFreePackInfoEvent(const GS2CProtocol_NotifyFreePackInfo& cNotifyPacket) {
    // Read before the loop, as the list stops being empty after the first entry is added. The
    // first notice fills the list; later ones only replace slots already held.
    const bool isFirst = m_ListFreePackInfos.empty();
    for (const auto& info : cNotifyPacket.FreePackInfos) {
        if (!info) continue;
        if (isFirst) {
            m_ListFreePackInfos.push_back(info);
            continue;
        }
        const auto held = std::find_if(m_ListFreePackInfos.begin(), m_ListFreePackInfos.end(),
                                       [&](const auto& each) { return each->Slot == info->Slot; });
        if (held != m_ListFreePackInfos.end()) *held = info;
    }
    // Earliest first, so that the first entry still ahead of the server's time is the next to
    // recharge. `GetNextRechargeTime` and `GetRechargeRemainTime` stop at that entry.
    std::sort(m_ListFreePackInfos.begin(), m_ListFreePackInfos.end(),
              [](const auto& a, const auto& b) { return a->NextRechargeTime < b->NextRechargeTime; });
    m_CallbackUpdateFreePackInfo();
}

void PackManager::OnNotifyFlagPackInfoEvent(const GS2CProtocol_NotifyFlagPackInfo& cNotifyPacket) {
    if (cNotifyPacket.FlagPackInfo) m_FlagPackInfo = *cNotifyPacket.FlagPackInfo;
    CallbackUpdateFlagPackInfo();
}

void PackManager::OnNotifyOpenPackInfoEvent(const GS2CProtocol_NotifyOpenPackInfo& cNotifyPacket) {
    if (!cNotifyPacket.PackItemInfo) return;
    const CPackItemInfo& pack = *cNotifyPacket.PackItemInfo;
    if (CallbackNotifyOpenPackInfo) {
        // Taken out before the call, so that it serves one opening only and may itself send the
        // next request without its new receiver being cleared afterwards.
        const Contents receiver = std::exchange(CallbackNotifyOpenPackInfo, nullptr);
        return receiver(pack.PackID, pack.ItemInfos);
    }
    PackResultWanted(pack);
}

void PackManager::OnOpenPackAckEvent(const GS2CProtocol_OpenPackAck& cNotifyPacket) {
    std::exchange(m_CallbackOpenPackAck, nullptr)(cNotifyPacket.ErrorCode);
}

void PackManager::OnImmediateOpenWinningPackAckEvent(const GS2CProtocol_ImmediateOpenWinningPackAck& cNotifyPacket) {
    std::exchange(m_CallbackImmediateOpenWinningPackAck, nullptr)(cNotifyPacket.ErrorCode);
}

void PackManager::OnUnlockWinningPackAckEvent(const GS2CProtocol_UnlockWinningPackAck& cNotifyPacket) {
    m_CallbackUnlockWinningPackAck(cNotifyPacket.ErrorCode);
}

void PackManager::OnNotifyOpenPackageInfoEvent(const GS2CProtocol_NotifyOpenPackageInfo& cNotifyPacket) {
    if (!cNotifyPacket.PackageItemInfo) return;
    // Each package adds one entry here and one `PackageStep` to the popups, and each step takes at
    // most one entry, so packages show one at a time in the order they came.
    m_queuePackageItemInfo.push_back(cNotifyPacket.PackageItemInfo);
    LoginPopupManager& popups = LoginPopupManager::Instance();
    // The package's cards come before the next waiting popup, which would otherwise seem to give them.
    popups.AddNext({this, &PackManager::PackageStep});
    popups.Play();
}

void PackManager::PackageStep() {
    if (m_queuePackageItemInfo.empty()) return LoginPopupManager::Instance().Next();
    // Holds its own reference, since the queue gives up its own on the next line while the package
    // is still to be shown.
    const std::shared_ptr<CPackageItemInfo> package = m_queuePackageItemInfo.front();
    m_queuePackageItemInfo.pop_front();
    // With nobody to show it the queue must not wait for a popup that never closes.
    if (!PackageResultWanted) return LoginPopupManager::Instance().Next();
    PackageResultWanted(*package);
}

void PackManager::SendOpenPackReq(EPackType PackType, uint8_t Slot, Contents pCallbackNotifyOpenPackInfo,
                                  Answer pCallbackOpenPackAck) {
    // Shared with `SendImmediateOpenWinningPackReq`: whichever request was sent last receives the
    // next contents.
    CallbackNotifyOpenPackInfo = std::move(pCallbackNotifyOpenPackInfo);
    m_CallbackOpenPackAck = std::move(pCallbackOpenPackAck);
    ShopRequests::Instance().SendOpenPackReq(PackType, Slot);
}

void PackManager::SendUnlockWinningPackReq(uint8_t Slot, Answer pCallbackUnlockWinningPackAck) {
    m_CallbackUnlockWinningPackAck = std::move(pCallbackUnlockWinningPackAck);
    ShopRequests::Instance().SendUnlockWinningPackReq(Slot);
}

void PackManager::SendImmediateOpenWinningPackReq(uint8_t Slot, Contents pCallbackNotifyOpenPackInfo,
                                                  Answer pCallbackImmediateOpenWinningPackAck) {
    CallbackNotifyOpenPackInfo = std::move(pCallbackNotifyOpenPackInfo);
    m_CallbackImmediateOpenWinningPackAck = std::move(pCallbackImmediateOpenWinningPackAck);
    ShopRequests::Instance().SendImmediateOpenWinningPackReq(Slot);
}

bool PackManager::IsAlert() const {
    for (const auto& slot : m_ListWinningPackInfos) {
        // The first slot with an open time decides alone: alert once its time has come, none while
        // it still runs.
        if (slot->OpenTime) return RemainingSeconds(*slot->OpenTime) <= 0;
    }
    const auto empty = std::count_if(m_ListWinningPackInfos.begin(), m_ListWinningPackInfos.end(),
                                     [](const auto& slot) { return slot->PackID == 0; });
    // With no slot opening, any held pack raises the alert: with three of four slots empty, 3 < 4
    // gives true. An empty list gives 0 < 0, so false.
    return static_cast<size_t>(empty) < m_ListWinningPackInfos.size();
}

bool PackManager::IsOpenTimeSlot(uint8_t Slot) const {
    // True also after the open time has passed; it tells that opening was started, not that it is
    // still running.
    return std::any_of(m_ListWinningPackInfos.begin(), m_ListWinningPackInfos.end(),
                       [&](const auto& slot) { return slot->Slot == Slot && slot->OpenTime; });
}

bool PackManager::IsFullWinningPack() const {
    // A list that is short or not yet received isn't full; without this check `all_of` would call
    // an empty list full.
    if (m_ListWinningPackInfos.size() < kWinningSlots) return false;
    return std::all_of(m_ListWinningPackInfos.begin(), m_ListWinningPackInfos.end(),
                       [](const auto& slot) { return slot->PackID != 0; });
}

bool PackManager::IsPossibleOpenWinPack() const {
    bool holds = false;
    for (const auto& slot : m_ListWinningPackInfos) {
        if (slot->PackID == 0) continue;
        holds = true;
        // One pack still counting down rules out the answer for all slots. Packs without an open
        // time don't stand in the way, and empty slots are skipped above.
        if (slot->OpenTime && RemainingSeconds(*slot->OpenTime) > 0) return false;
    }
    return holds;
}

int64_t PackManager::GetObtainWinPackRemainingTime(int& packID) const {
    int64_t best = 0;
    packID = 0;
    for (const auto& slot : m_ListWinningPackInfos) {
        if (!slot->OpenTime) continue;
        const double remaining = RemainingSeconds(*slot->OpenTime);
        // Starting from 0 passes over times already reached. With waits of 3600 and 10800 seconds
        // the second wins; with none running both the result and `packID` stay 0.
        if (remaining > static_cast<double>(best)) {
            best = static_cast<int64_t>(std::nearbyint(remaining));
            packID = slot->PackID;
        }
    }
    return best;
}

int PackManager::GetFreePackCount() const {
    return static_cast<int>(std::count_if(m_ListFreePackInfos.begin(), m_ListFreePackInfos.end(), [](const auto& slot) {
        return RemainingSeconds(slot->NextRechargeTime) <= 0;
    }));
}

bool PackManager::GetFreePackSlot(uint8_t& btOpenPackSlot) const {
    for (const auto& slot : m_ListFreePackInfos) {
        // A recharge time equal to the server's time already counts as ready, as in
        // `GetFreePackCount`.
        if (RemainingSeconds(slot->NextRechargeTime) > 0) continue;
        btOpenPackSlot = slot->Slot;
        return true;
    }
    // The slot is set to 0 here too, so callers must go by the returned value.
    btOpenPackSlot = 0;
    return false;
}

bool PackManager::GetNextRechargeTime(DateTime& NextRechargeTime) const {
    for (const auto& slot : m_ListFreePackInfos) {
        if (RemainingSeconds(slot->NextRechargeTime) <= 0) continue;
        NextRechargeTime = slot->NextRechargeTime;
        return true;
    }
    // Every pack is ready or none is known, so there is no time to wait for and the default is
    // given.
    NextRechargeTime = DateTime();
    return false;
}

double PackManager::GetRechargeRemainTime() const {
    for (const auto& slot : m_ListFreePackInfos) {
        if (const double remaining = RemainingSeconds(slot->NextRechargeTime); remaining > 0) return remaining;
    }
    return 0;
}

bool PackManager::IsFlagPackDayLimit() const {
    // Reaching the limit already counts: with a limit of 3, the third opening of the day makes
    // this true.
    return m_FlagPackInfo.DailyOpenCnt >= DataManager::Instance().GetCommonConfig<int>("FlagPackDayLimit");
}

void PackManager::Init() {
    m_ListWinningPackInfos.clear();
    // Emptying this list also makes the next free pack notice count as the first, so it fills the
    // list anew.
    m_ListFreePackInfos.clear();
    m_FlagPackInfo = {};
    // Contents that arrive after this go to `PackResultWanted` and not to a receiver from before.
    CallbackNotifyOpenPackInfo = nullptr;
    m_CallbackOpenPackAck = m_CallbackImmediateOpenWinningPackAck = m_CallbackUnlockWinningPackAck = nullptr;
    CallbackUpdateWinningPackInfo = nullptr;
    CallbackUpdateFlagPackInfo = nullptr;
}
