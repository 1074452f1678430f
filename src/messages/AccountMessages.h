/*
 * Defines the plain records that client and server exchange about login, account linking, settings
 * and player state. Each message struct names its number and options in a static Protocol, which
 * can be read from the type without an instance, and the C2GS and GS2C prefixes draw their numbers
 * from two separate enums. A Boost.Describe line after each struct lists its data members for code
 * that walks them generically. A Req has its result in the Ack of the same name, whereas the
 * Notify records have no Ack here.
 */
#pragma once

#include "messages/Record.h"

namespace CCheatKey {
// These constants are keys of the string map in C2GSProtocol_CheatReq. The values there are
// strings as well, so an amount of 50 is stored as the text "50".
inline constexpr const char* ItemType = "ItemType";
inline constexpr const char* ItemKey = "ItemKey";
inline constexpr const char* ItemAmount = "ItemAmount";
inline constexpr const char* Level = "Level";
}  // namespace CCheatKey

struct CPlayerMapInfo {
    uint8_t MapID = 0;
    uint8_t OrderID = 0;
    // Empty braces set an enum to its zero value, whether or not a name exists for it, so a fresh
    // record never holds an indeterminate state.
    EMapState State{};
};
// Boost.Describe reports just the members listed here, in this order. A new field that is left out
// of the list still compiles but stays invisible to generic code, while a listed name that does
// not exist fails to compile. The empty parentheses mean that there are no base classes.
BOOST_DESCRIBE_STRUCT(CPlayerMapInfo, (), (MapID, OrderID, State))

struct CPlayerPlatformInfo {
    EPlatform PlatformType{};
    std::string PlatformID;
};
BOOST_DESCRIBE_STRUCT(CPlayerPlatformInfo, (), (PlatformType, PlatformID))

struct CPlayerABTestConfigInfo {
    int32_t ID = 0;
    int64_t GroupID = 0;
};
BOOST_DESCRIBE_STRUCT(CPlayerABTestConfigInfo, (), (ID, GroupID))

/// A device without an account sends PID 0 and the access key "0", and is given both in the answer.
struct C2GSProtocol_LoginReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::LoginReq, .isEncrypt = true};

    int64_t PID = 0;
    // The default is an empty string, not the "0" that a device without an account has to send, so
    // the sender must fill it in. PID already defaults to the right value for that case.
    std::string AccessKey;
    std::string BuildVersion;
    EStoreType StoreType{};
    std::string PushID;
    bool IsChangeServer = false;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_LoginReq, (), (PID, AccessKey, BuildVersion, StoreType, PushID, IsChangeServer))

struct GS2CProtocol_LoginAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::LoginAck, .isEncrypt = true};

    // The zero value is SUCCESS, so an Ack that was created but never filled in reads as a
    // success. Code that builds one by hand for a failure must set the code explicitly. The same
    // holds for the other records with an ErrorCode.
    EErrorCode ErrorCode{};
    int64_t PID = 0;
    std::string AccessKey;
    int32_t TutorialStep = 0;  ///< The last one completed.
    uint8_t VIPGroupID = 0;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_LoginAck, (), (ErrorCode, PID, AccessKey, TutorialStep, VIPGroupID))

/// A developer command; the keys of `Parameters` are those of `CCheatKey`.
struct C2GSProtocol_CheatReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::CheatReq};

    ECheatCommand Command{};
    OrderedMap<std::string, std::string> Parameters;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_CheatReq, (), (Command, Parameters))

struct GS2CProtocol_CheatAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::CheatAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_CheatAck, (), (ErrorCode))

/// Links the account to a login provider.
struct C2GSProtocol_InterlockPlatformReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::InterlockPlatformReq};

    EPlatform PlatformType{};
    std::string PlatformID;
    std::string FirstName;
    std::string LastName;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_InterlockPlatformReq, (), (PlatformType, PlatformID, FirstName, LastName))

struct GS2CProtocol_InterlockPlatformAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::InterlockPlatformAck};

    EErrorCode ErrorCode{};
    // Names the provider again, so the answer can be handled without keeping the request at hand.
    EPlatform PlatformType{};
    int64_t InterlockedPID = 0;
    std::string AccessKey;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_InterlockPlatformAck, (), (ErrorCode, PlatformType, InterlockedPID, AccessKey))

/// Asks which account a provider identity is linked to.
struct C2GSProtocol_CheckInterlockedPlatformReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::CheckInterlockedPlatformReq};

    EPlatform PlatformType{};
    std::string PlatformID;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_CheckInterlockedPlatformReq, (), (PlatformType, PlatformID))

struct GS2CProtocol_CheckInterlockedPlatformAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::CheckInterlockedPlatformAck};

    EErrorCode ErrorCode{};
    EPlatform PlatformType{};
    int32_t Level = 0;
    int32_t Trophy = 0;
    // Both currencies are 64-bit, unlike level and trophies. Copying them into a 32-bit integer
    // would lose amounts above 2,147,483,647.
    int64_t Coin = 0;
    int64_t GoldBar = 0;
    int64_t PID = 0;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_CheckInterlockedPlatformAck, (),
                      (ErrorCode, PlatformType, Level, Trophy, Coin, GoldBar, PID))

struct C2GSProtocol_ChangePlayerPrivacyPolicyReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ChangePlayerPrivacyPolicyReq};

    EPrivacyPolicyType PolicyType{};
    bool IsUnder16 = false;
    bool IsAllowTargetedVideoAds = false;
    bool IsCheckPrivacyPolicy = false;
};
// IsUnder16 comes before IsAllowTargetedVideoAds here but after it in
// GS2CProtocol_NotifyPlayerPrivacyPolicy. As both are bool, filling one record from the other by
// position would swap them without a compile error; copy by name.
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ChangePlayerPrivacyPolicyReq, (),
                      (PolicyType, IsUnder16, IsAllowTargetedVideoAds, IsCheckPrivacyPolicy))

struct GS2CProtocol_ChangePlayerPrivacyPolicyAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ChangePlayerPrivacyPolicyAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ChangePlayerPrivacyPolicyAck, (), (ErrorCode))

struct C2GSProtocol_ChangePushConfigLevelReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ChangePushConfigLevelReq};

    EPushConfigLevel PushConfigLevel{};
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ChangePushConfigLevelReq, (), (PushConfigLevel))

struct GS2CProtocol_ChangePushConfigLevelAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ChangePushConfigLevelAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ChangePushConfigLevelAck, (), (ErrorCode))

struct C2GSProtocol_ChangeABTestConfigReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ChangeABTestConfigReq};

    int32_t ID = 0;
    // Same two fields and widths as CPlayerABTestConfigInfo: a request changes one entry, while
    // GS2CProtocol_NotifyABTestConfigInfo brings a whole list of them.
    int64_t GroupID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ChangeABTestConfigReq, (), (ID, GroupID))

struct GS2CProtocol_ChangeABTestConfigAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ChangeABTestConfigAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ChangeABTestConfigAck, (), (ErrorCode))

struct C2GSProtocol_NotifyCompleteTutorialStep {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::NotifyCompleteTutorialStep};

    // Login reports progress back in the field of the same name and type in GS2CProtocol_LoginAck.
    int32_t TutorialStep = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_NotifyCompleteTutorialStep, (), (TutorialStep))

/// Sent once a minute during the first ten minutes of play.
struct C2GSProtocol_NotifyRetentionInfo {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::NotifyRetentionInfo};

    int32_t RetentionMinute = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_NotifyRetentionInfo, (), (RetentionMinute))

struct GS2CProtocol_NotifyPlayerInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyPlayerInfo};

    int64_t PID = 0;
    std::string CountryCode;
    int32_t Level = 0;
    int32_t Exp = 0;
    int64_t Coin = 0;
    int64_t GoldBar = 0;
    int32_t Trophy = 0;
    uint8_t BattleRank = 0;
    EPlayerState State{};
    // The spelling is part of the described name, because Boost.Describe turns the identifier into
    // a string. Renaming the field means changing the list below too, and it changes what generic
    // code sees.
    int32_t DailyCoinRewrdCnt = 0;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyPlayerInfo, (),
                      (PID, CountryCode, Level, Exp, Coin, GoldBar, Trophy, BattleRank, State, DailyCoinRewrdCnt))

struct GS2CProtocol_NotifyPlatformInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyPlatformInfo};

    // One message can carry any number of linked providers, including none, so readers should loop
    // over it and not assume a first entry.
    RecordList<CPlayerPlatformInfo> PlatformInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyPlatformInfo, (), (PlatformInfos))

/// Why the server refuses the player.
struct GS2CProtocol_NotifyRejectInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyRejectInfo};

    ERejectReason RejectReason{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyRejectInfo, (), (RejectReason))

struct GS2CProtocol_NotifyMapInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyMapInfo};

    RecordList<CPlayerMapInfo> MapInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyMapInfo, (), (MapInfos))

struct GS2CProtocol_NotifyPlayerPrivacyPolicy {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyPlayerPrivacyPolicy};

    bool IsGDPRCountry = false;
    bool IsAllowTargetedVideoAds = false;
    bool IsUnder16 = false;
    bool CheckUnder16 = false;
    bool IsCheckPrivacyPolicy = false;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyPlayerPrivacyPolicy, (),
                      (IsGDPRCountry, IsAllowTargetedVideoAds, IsUnder16, CheckUnder16, IsCheckPrivacyPolicy))

struct GS2CProtocol_NotifyPushConfigInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyPushConfigInfo};

    EPushConfigLevel PushConfigLevel{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyPushConfigInfo, (), (PushConfigLevel))

struct GS2CProtocol_NotifyABTestConfigInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyABTestConfigInfo};

    RecordList<CPlayerABTestConfigInfo> ABTestConfigInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyABTestConfigInfo, (), (ABTestConfigInfos))
