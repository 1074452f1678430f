/*
 * Defines the records of a battle from the search to the result, built from smaller C structs that
 * several messages share. A search is answered by a notification with a RoomID, the value that the
 * join request takes; later notifications bring the opponent, lure candidates, start, hooked fish,
 * chat and outcome. Players are told apart by their 64-bit PID throughout. Nested single records
 * are held by shared_ptr and start out null, so a reader has to test them before use, while nested
 * lists start out empty.
 */
#pragma once

#include "messages/PackMessages.h"
#include "messages/Record.h"

struct CBattleProfileInfo {
    // Defaults to false, so whoever builds a profile for a computer opponent has to set it.
    bool IsAI = false;
    int64_t PID = 0;
    int32_t Trophy = 0;
    EPlatform Platform{};
    std::string PlatformID;
    std::string ProfileName;
    std::string CountryCode;
    std::string AIProfileImage;
};
BOOST_DESCRIBE_STRUCT(CBattleProfileInfo, (),
                      (IsAI, PID, Trophy, Platform, PlatformID, ProfileName, CountryCode, AIProfileImage))

struct CBattleLureInfo {
    int32_t ID = 0;
    uint8_t Level = 0;
    int32_t Count = 0;
    // 64-bit, unlike the lure's own 32-bit ID beside it; narrowing it to int could make two
    // different links look equal.
    int64_t LinkedEquipID = 0;
};
BOOST_DESCRIBE_STRUCT(CBattleLureInfo, (), (ID, Level, Count, LinkedEquipID))

struct CBattlePointInfo {
    int32_t FishID = 0;
    int32_t Point = 0;
    bool IsPicked = false;
};
BOOST_DESCRIBE_STRUCT(CBattlePointInfo, (), (FishID, Point, IsPicked))

struct CBattlePlayerInfo {
    std::shared_ptr<CBattleProfileInfo> BattleProfileInfo;
    RecordList<CBattleLureInfo> BattleLureInfos;
    RecordList<CBattlePointInfo> BattlePointInfos;
};
BOOST_DESCRIBE_STRUCT(CBattlePlayerInfo, (), (BattleProfileInfo, BattleLureInfos, BattlePointInfos))

struct CBattleEquipInfo {
    int32_t ID = 0;
    uint8_t Level = 0;
    bool IsBadgeFish = false;
};
BOOST_DESCRIBE_STRUCT(CBattleEquipInfo, (), (ID, Level, IsBadgeFish))

struct CBattleLicenseInfo {
    // Only 8 bits wide, where CBattleEquipInfo has a 32-bit ID. The two structs otherwise have the
    // same fields but are not interchangeable: an ID of 300 would wrap to 44 here.
    uint8_t ID = 0;
    uint8_t Level = 0;
    bool IsBadgeFish = false;
};
BOOST_DESCRIBE_STRUCT(CBattleLicenseInfo, (), (ID, Level, IsBadgeFish))

struct CBattleHookFishInfo {
    int32_t FishID = 0;
    int32_t SizePoint = 0;
    // The elements are bytes, which a standard output stream prints as characters; convert them to
    // int before logging.
    std::vector<uint8_t> UsingBoosterIDs;
    // This and the licence below are independent pointers, so either one can be null while the
    // other is set.
    std::shared_ptr<CBattleEquipInfo> BattleEquipInfo;
    std::shared_ptr<CBattleLicenseInfo> BattleLicenseInfo;
};
BOOST_DESCRIBE_STRUCT(CBattleHookFishInfo, (), (FishID, SizePoint, UsingBoosterIDs, BattleEquipInfo, BattleLicenseInfo))

struct CBattleResultInfo {
    EResultBattle ResultBattle{};
    // Signed, so it can carry a loss as well as a gain: -30 applied to 1200 trophies gives 1170.
    int32_t OffsetTrophy = 0;
    int32_t RewardFlagCnt = 0;
    int32_t RewardWinningCoin = 0;
    std::shared_ptr<CBattleProfileInfo> OpponentProfileInfo;
    std::shared_ptr<CPlayerWinningPackInfo> RewardWinningPack;
    // The key has the type of CBattleProfileInfo::PID, and each value is that player's own list of
    // points. Look a player up by id and allow for an absent entry; the position in the map does
    // not say whose points they are.
    OrderedMap<int64_t, RecordList<CBattlePointInfo>> DictBattlePoint;  ///< By player id.
    bool IsOpponentLeaveBattle = false;
};
BOOST_DESCRIBE_STRUCT(CBattleResultInfo, (),
                      (ResultBattle, OffsetTrophy, RewardFlagCnt, RewardWinningCoin, OpponentProfileInfo,
                       RewardWinningPack, DictBattlePoint, IsOpponentLeaveBattle))

/// Its outcome is `GS2CProtocol_NotifyResultSearchBattleInfo`.
struct C2GSProtocol_NotifySearchBattle {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::NotifySearchBattle};

    EBattleSearchType SearchType{};
    // Its meaning goes with SearchType, so the two have to be set together.
    int32_t SearchID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_NotifySearchBattle, (), (SearchType, SearchID))

struct C2GSProtocol_JoinBattleRoomReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::JoinBattleRoomReq};

    int64_t RoomID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_JoinBattleRoomReq, (), (RoomID))

struct GS2CProtocol_JoinBattleRoomAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::JoinBattleRoomAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_JoinBattleRoomAck, (), (ErrorCode))

struct C2GSProtocol_NotifyPickLure {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::NotifyPickLure};

    int32_t LureID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_NotifyPickLure, (), (LureID))

struct C2GSProtocol_NotifySendChat {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::NotifySendChat};

    uint8_t ChatID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_NotifySendChat, (), (ChatID))

struct GS2CProtocol_NotifyResultSearchBattleInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyResultSearchBattleInfo};

    EErrorCode ErrorCode{};
    int64_t RoomID = 0;
    // Empty by default, so test for an empty string before treating it as an address to connect
    // to.
    std::string ChangeServerUrl;  ///< Set when the battle runs on another server.
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyResultSearchBattleInfo, (), (ErrorCode, RoomID, ChangeServerUrl))

struct GS2CProtocol_NotifyReadyToStart {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyReadyToStart};

    uint8_t MapID = 0;
    std::shared_ptr<CBattleProfileInfo> OpponentProfileInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyReadyToStart, (), (MapID, OpponentProfileInfo))

struct GS2CProtocol_NotifyCandidateLureInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyCandidateLureInfo};

    // A length in whole seconds, in contrast to EndTime in GS2CProtocol_NotifyStartBattleInfo,
    // which is a point in time and needs the current time to become a countdown.
    int32_t TimeInSec = 0;
    std::vector<int32_t> LureIDs;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyCandidateLureInfo, (), (TimeInSec, LureIDs))

struct GS2CProtocol_NotifySendChat {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifySendChat};

    // The client's record of the same name has no PID; this one adds it so that the receiver can
    // tell whose chat it is.
    int64_t PID = 0;
    uint8_t ChatID = 0;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifySendChat, (), (PID, ChatID))

struct GS2CProtocol_NotifyHookFishInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyHookFishInfo};

    int64_t PID = 0;
    std::shared_ptr<CBattleHookFishInfo> HookFishInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyHookFishInfo, (), (PID, HookFishInfo))

struct GS2CProtocol_NotifyStartBattleInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyStartBattleInfo};

    uint8_t MapID = 0;
    DateTime EndTime;
    RecordList<CBattlePlayerInfo> BattlePlayerInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyStartBattleInfo, (), (MapID, EndTime, BattlePlayerInfos))

struct GS2CProtocol_NotifyResultBattleInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyResultBattleInfo};

    EErrorCode ErrorCode{};
    // Null until filled in, also when ErrorCode is SUCCESS by default. Check the code and then the
    // pointer, and then again the profile and pack pointers inside the result.
    std::shared_ptr<CBattleResultInfo> BattleResultInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyResultBattleInfo, (), (ErrorCode, BattleResultInfo))

struct GS2CProtocol_NotifyGameActionInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyGameActionInfo};

    int64_t PID = 0;
    EGameAction GameAction{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyGameActionInfo, (), (PID, GameAction))
