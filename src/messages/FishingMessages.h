/*
 * Defines the records that carry a cast from start to end, and the catches the server reports. The
 * client sends C2GSProtocol_StartGameReq and receives the fish in GS2CProtocol_StartGameAck;
 * C2GSProtocol_EndGameReq then tells how the cast ended, and GS2CProtocol_EndGameAck answers it.
 * Each message type holds its id in a static Protocol, and each struct is described to
 * Boost.Describe so that generic code can walk its fields.
 */
#pragma once

#include "messages/Record.h"

struct CHookEquipAddOnInfo {
    uint8_t Level = 0;
    uint8_t ID = 0;
    int32_t Value = 0;
};
// Generic code sees just the members listed here, in this order, so a new field must be added to
// this list as well as to the struct.
BOOST_DESCRIBE_STRUCT(CHookEquipAddOnInfo, (), (Level, ID, Value))

/// The rod with which a fish was caught.
struct CHookEquipInfo {
    int32_t ID = 0;
    uint8_t Level = 0;
    int32_t FishID = 0;
    RecordList<CHookEquipAddOnInfo> AddOnInfos;
};
BOOST_DESCRIBE_STRUCT(CHookEquipInfo, (), (ID, Level, FishID, AddOnInfos))

/// The player's best catch of one species.
struct CPlayerFishInfo {
    int32_t FishID = 0;
    int32_t BestPoint = 0;
    uint8_t BestStarCnt = 0;
    // Starts as null, so test it before reading the rod.
    std::shared_ptr<CHookEquipInfo> HookEquipInfo;
};
BOOST_DESCRIBE_STRUCT(CPlayerFishInfo, (), (FishID, BestPoint, BestStarCnt, HookEquipInfo))

/// The fish that will bite.
struct CHookFishInfo {
    int32_t FishID = 0;
    int32_t SizePoint = 0;
    int32_t RewardCoin = 0;
    uint8_t StarCnt = 0;
    uint8_t DailyCoinRewardCnt = 0;
};
BOOST_DESCRIBE_STRUCT(CHookFishInfo, (), (FishID, SizePoint, RewardCoin, StarCnt, DailyCoinRewardCnt))

/// A cast.
struct C2GSProtocol_StartGameReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::StartGameReq};

    EGameMode GameMode{};
    EResultCasting ResultCasting{};
    int32_t UsingLureID = 0;
    std::vector<uint8_t> UsingBoosterIDs;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_StartGameReq, (), (GameMode, ResultCasting, UsingLureID, UsingBoosterIDs))

struct GS2CProtocol_StartGameAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::StartGameAck};

    EErrorCode ErrorCode{};
    // Starts as null, so check ErrorCode and this pointer before reading the fish.
    std::shared_ptr<CHookFishInfo> HookFishInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_StartGameAck, (), (ErrorCode, HookFishInfo))

/// The end of a cast: landed, or why the fish was lost.
struct C2GSProtocol_EndGameReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::EndGameReq};

    bool IsHook = false;  ///< The fish was landed.
    EFishingFailureReason FailureReason{};
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_EndGameReq, (), (IsHook, FailureReason))

struct GS2CProtocol_EndGameAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::EndGameAck};

    EErrorCode ErrorCode{};
    bool IsHook = false;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_EndGameAck, (), (ErrorCode, IsHook))

struct GS2CProtocol_ReTryHookAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ReTryHookAck};

    // ReTryHookReq, id 10002, is a bodyless request, so this answer has no request struct beside
    // it.
    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ReTryHookAck, (), (ErrorCode))

struct GS2CProtocol_NotifyFishInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyFishInfo};

    RecordList<CPlayerFishInfo> FishInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyFishInfo, (), (FishInfos))
