#pragma once

#include "messages/Record.h"

struct CRewardItemInfo {
    EItemType Type{};
    int32_t Key = 0;
    int32_t Amount = 0;
    uint8_t EquipLevel = 0;
    int32_t EquipFishID = 0;
};
BOOST_DESCRIBE_STRUCT(CRewardItemInfo, (), (Type, Key, Amount, EquipLevel, EquipFishID))

struct CPlayerRewardInfo {
    int32_t ID = 0;
    ERewardType Type{};
    int32_t Count = 0;
    std::optional<DateTime> NextResetTime;
    std::optional<DateTime> NextRewardTime;
    DateTime UpdateTime;
};
BOOST_DESCRIBE_STRUCT(CPlayerRewardInfo, (), (ID, Type, Count, NextResetTime, NextRewardTime, UpdateTime))

struct CPlayerPopUpGiftInfo {
    int64_t GiftID = 0;
    EPopUpGiftType GiftType{};
    EItemType ItemType{};
    int32_t ItemKey = 0;
    int32_t ItemAmount = 0;
    std::string Comment;
    std::optional<DateTime> ExpireTime;
    DateTime CreateTime;
};
BOOST_DESCRIBE_STRUCT(CPlayerPopUpGiftInfo, (),
                      (GiftID, GiftType, ItemType, ItemKey, ItemAmount, Comment, ExpireTime, CreateTime))

/// Claims a one-time reward.
struct C2GSProtocol_RequestRewardReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::RequestRewardReq};

    int32_t RewardID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_RequestRewardReq, (), (RewardID))

struct GS2CProtocol_RequestRewardAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::RequestRewardAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_RequestRewardAck, (), (ErrorCode))

struct C2GSProtocol_ReceivePopUpGiftReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ReceivePopUpGiftReq};

    int64_t GiftID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ReceivePopUpGiftReq, (), (GiftID))

struct GS2CProtocol_ReceivePopUpGiftAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ReceivePopUpGiftAck};

    EErrorCode ErrorCode{};
    int64_t GiftID = 0;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ReceivePopUpGiftAck, (), (ErrorCode, GiftID))

struct C2GSProtocol_ReceiveAllPopUpGiftReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ReceiveAllPopUpGiftReq};

    std::vector<int64_t> GiftIDs;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ReceiveAllPopUpGiftReq, (), (GiftIDs))

struct GS2CProtocol_ReceiveAllPopUpGiftAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ReceiveAllPopUpGiftAck};

    std::vector<int64_t> GiftIDs;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ReceiveAllPopUpGiftAck, (), (GiftIDs))

struct GS2CProtocol_NotifyRewardInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyRewardInfo};

    RecordList<CPlayerRewardInfo> RewardInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyRewardInfo, (), (RewardInfos))

struct GS2CProtocol_NotifyPopUpGiftInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyPopUpGiftInfo};

    RecordList<CPlayerPopUpGiftInfo> PopUpGiftInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyPopUpGiftInfo, (), (PopUpGiftInfos))
