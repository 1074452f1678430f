/*
 * Describes packs and packages of rewards, the player's pack slots, and the messages that open or
 * unlock them. A request names a slot, and its ack returns nothing but an error code; the contents
 * travel separately, as a CPackItemInfo in GS2CProtocol_NotifyOpenPackInfo or inside a
 * CPackageItemInfo in GS2CProtocol_NotifyOpenPackageInfo. The three requests are listed in
 * FOR_EACH_BLOCKING_REQUEST as Dark and Before, so the player's input is held until the matching
 * ack, and the blocker is gone by the time the ack's callback runs.
 */
#pragma once

#include "messages/Record.h"
#include "messages/RewardMessages.h"

struct CPackItemInfo {
    int32_t PackID = 0;
    RecordList<CRewardItemInfo> ItemInfos;
    bool IsInPakage = false;  ///< Opened as part of a package.
    bool IsTutorialPack = false;
};
BOOST_DESCRIBE_STRUCT(CPackItemInfo, (), (PackID, ItemInfos, IsInPakage, IsTutorialPack))

struct CPackageSubItemInfo {
    int32_t OrderID = 0;
    // The two pointers are independent and start as null. The struct does not force exactly one of
    // them to be set, so test each before use.
    std::shared_ptr<CPackItemInfo> PackItemInfo;
    std::shared_ptr<CRewardItemInfo> ItemInfo;
};
BOOST_DESCRIBE_STRUCT(CPackageSubItemInfo, (), (OrderID, PackItemInfo, ItemInfo))

struct CPackageItemInfo {
    int32_t PackageID = 0;
    RecordList<CPackageSubItemInfo> SubItemInfos;
};
BOOST_DESCRIBE_STRUCT(CPackageItemInfo, (), (PackageID, SubItemInfos))

struct CPlayerWinningPackInfo {
    uint8_t Slot = 0;
    uint8_t WinningPackCostType = 0;
    int32_t PackID = 0;
    // Can be empty, which is not the same as a default DateTime, so test it before reading.
    // NextRechargeTime in CPlayerFreePackInfo has no such empty state.
    std::optional<DateTime> OpenTime;
};
BOOST_DESCRIBE_STRUCT(CPlayerWinningPackInfo, (), (Slot, WinningPackCostType, PackID, OpenTime))

struct CPlayerFlagPackInfo {
    int32_t Flag = 0;
    uint8_t DailyOpenCnt = 0;
};
BOOST_DESCRIBE_STRUCT(CPlayerFlagPackInfo, (), (Flag, DailyOpenCnt))

struct CPlayerFreePackInfo {
    uint8_t Slot = 0;
    DateTime NextRechargeTime;
};
BOOST_DESCRIBE_STRUCT(CPlayerFreePackInfo, (), (Slot, NextRechargeTime))

struct C2GSProtocol_OpenPackReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::OpenPackReq};

    // Goes with Slot to pick the pack. The two winning-pack requests below send a slot alone.
    EPackType PackType{};
    uint8_t Slot = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_OpenPackReq, (), (PackType, Slot))

struct GS2CProtocol_OpenPackAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::OpenPackAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_OpenPackAck, (), (ErrorCode))

/// Starts the unlock timer.
struct C2GSProtocol_UnlockWinningPackReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::UnlockWinningPackReq};

    uint8_t Slot = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_UnlockWinningPackReq, (), (Slot))

struct GS2CProtocol_UnlockWinningPackAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::UnlockWinningPackAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_UnlockWinningPackAck, (), (ErrorCode))

struct C2GSProtocol_ImmediateOpenWinningPackReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ImmediateOpenWinningPackReq};

    uint8_t Slot = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ImmediateOpenWinningPackReq, (), (Slot))

struct GS2CProtocol_ImmediateOpenWinningPackAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ImmediateOpenWinningPackAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ImmediateOpenWinningPackAck, (), (ErrorCode))

struct GS2CProtocol_NotifyOpenPackInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyOpenPackInfo};

    std::shared_ptr<CPackItemInfo> PackItemInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyOpenPackInfo, (), (PackItemInfo))

struct GS2CProtocol_NotifyOpenPackageInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyOpenPackageInfo};

    // Its message is marked Ignore, so one that comes without a record is dropped, while
    // GS2CProtocol_NotifyOpenPackInfo is marked Fail and is reported. A record that does come can
    // still hold null here.
    std::shared_ptr<CPackageItemInfo> PackageItemInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyOpenPackageInfo, (), (PackageItemInfo))

struct GS2CProtocol_NotifyWinningPackInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyWinningPackInfo};

    RecordList<CPlayerWinningPackInfo> WinningPackInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyWinningPackInfo, (), (WinningPackInfos))

struct GS2CProtocol_NotifyFlagPackInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyFlagPackInfo};

    // A single record that starts as null, unlike the lists used for winning packs and free packs.
    std::shared_ptr<CPlayerFlagPackInfo> FlagPackInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyFlagPackInfo, (), (FlagPackInfo))

struct GS2CProtocol_NotifyFreePackInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyFreePackInfo};

    RecordList<CPlayerFreePackInfo> FreePackInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyFreePackInfo, (), (FreePackInfos))
