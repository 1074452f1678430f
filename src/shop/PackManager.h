#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "core/SingletonComponent.h"
#include "messages/ErrorCode.h"
#include "messages/PackMessages.h"

/// The player's free, winning and flag packs as the server reports them, and the three pack requests. The server
/// decides everything; the opened contents go to whoever asked for them, else to the pack presentation.
class PackManager : public SingletonComponent<PackManager> {
public:
    using Contents = Callback<int, const RecordList<CRewardItemInfo>&>;
    using Answer = Callback<EErrorCode>;
    /// The winning-pack slots can hold no more than this.
    static constexpr size_t kWinningSlots = 4;

    void OnNotifyWinningPackInfoEvent(const GS2CProtocol_NotifyWinningPackInfo& cNotifyPacket);
    void OnNotifyFreePackInfoEvent(const GS2CProtocol_NotifyFreePackInfo& cNotifyPacket);
    void OnNotifyFlagPackInfoEvent(const GS2CProtocol_NotifyFlagPackInfo& cNotifyPacket);
    void OnNotifyOpenPackInfoEvent(const GS2CProtocol_NotifyOpenPackInfo& cNotifyPacket);
    void OnOpenPackAckEvent(const GS2CProtocol_OpenPackAck& cNotifyPacket);
    void OnImmediateOpenWinningPackAckEvent(const GS2CProtocol_ImmediateOpenWinningPackAck& cNotifyPacket);
    void OnUnlockWinningPackAckEvent(const GS2CProtocol_UnlockWinningPackAck& cNotifyPacket);
    /// Queues an opened package behind the popups already waiting.
    void OnNotifyOpenPackageInfoEvent(const GS2CProtocol_NotifyOpenPackageInfo& cNotifyPacket);

    void SendOpenPackReq(EPackType PackType, uint8_t Slot, Contents pCallbackNotifyOpenPackInfo,
                         Answer pCallbackOpenPackAck);
    void SendUnlockWinningPackReq(uint8_t Slot, Answer pCallbackUnlockWinningPackAck);
    void SendImmediateOpenWinningPackReq(uint8_t Slot, Contents pCallbackNotifyOpenPackInfo,
                                         Answer pCallbackImmediateOpenWinningPackAck);

    /// The battle badge.
    bool IsAlert() const;
    bool IsOpenTimeSlot(uint8_t Slot) const;
    bool IsFullWinningPack() const;
    bool IsPossibleOpenWinPack() const;
    /// The longest unlock still running, in whole seconds, and its pack.
    int64_t GetObtainWinPackRemainingTime(int& packID) const;
    int GetFreePackCount() const;
    bool IsFreePack() const { return GetFreePackCount() > 0; }
    bool GetFreePackSlot(uint8_t& btOpenPackSlot) const;
    bool GetNextRechargeTime(DateTime& NextRechargeTime) const;
    double GetRechargeRemainTime() const;
    bool IsFlagPackDayLimit() const;
    void Init();

    const RecordList<CPlayerWinningPackInfo>& ListWinningPackInfos() const { return m_ListWinningPackInfos; }
    const CPlayerFlagPackInfo& FlagPackInfo() const { return m_FlagPackInfo; }
    const RecordList<CPlayerFreePackInfo>& ListFreePackInfos() const { return m_ListFreePackInfos; }

    Event<> m_CallbackUpdateFreePackInfo;
    /// The next opened contents go here instead of to the presentation; null sends them there.
    Contents CallbackNotifyOpenPackInfo;
    Callback<const RecordList<CPlayerWinningPackInfo>&> CallbackUpdateWinningPackInfo;
    Callback<> CallbackUpdateFlagPackInfo;
    /// The pack presentation is to show these contents, after the one it shows now.
    Event<const CPackItemInfo&> PackResultWanted;
    /// The same for a package; the presentation calls `LoginPopupManager::Next` when it closes.
    Event<const CPackageItemInfo&> PackageResultWanted;

private:
    static double RemainingSeconds(DateTime stamp);
    void PackageStep();

    RecordList<CPlayerWinningPackInfo> m_ListWinningPackInfos;
    CPlayerFlagPackInfo m_FlagPackInfo;
    RecordList<CPlayerFreePackInfo> m_ListFreePackInfos;
    Answer m_CallbackOpenPackAck;
    Answer m_CallbackImmediateOpenWinningPackAck;
    Answer m_CallbackUnlockWinningPackAck;
    std::deque<std::shared_ptr<CPackageItemInfo>> m_queuePackageItemInfo;
};
