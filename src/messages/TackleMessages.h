#pragma once

#include "messages/Record.h"

struct CPlayerLureInfo {
    int32_t ID = 0;  ///< The id of the lure's fish.
    uint8_t Level = 0;
    int32_t Count = 0;  ///< Cards held.
    bool IsUsing = false;
    int64_t LinkedEquipID = 0;
};
BOOST_DESCRIBE_STRUCT(CPlayerLureInfo, (), (ID, Level, Count, IsUsing, LinkedEquipID))

struct CPlayerEquipAddOnInfo {
    uint8_t ID = 0;
    uint8_t Level = 0;
    int32_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(CPlayerEquipAddOnInfo, (), (ID, Level, Value))

/// A rod, and whether it was added, changed or removed.
struct CPlayerEquipInfo {
    EEquipAction Action{};
    int64_t ID = 0;     ///< This one rod.
    uint8_t RefID = 0;  ///< Its row in the rod table.
    uint8_t Level = 0;
    EGrade Grade{};
    int32_t FishID = 0;
    RecordList<CPlayerEquipAddOnInfo> AddOnInfos;
};
BOOST_DESCRIBE_STRUCT(CPlayerEquipInfo, (), (Action, ID, RefID, Level, Grade, FishID, AddOnInfos))

struct CPlayerBoosterInfo {
    uint8_t ID = 0;  ///< An `EBoosterID`.
    EBoosterState State{};
    int32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(CPlayerBoosterInfo, (), (ID, State, Count))

struct CPlayerLicenseAddOnInfo {
    uint8_t LicenseID = 0;
    uint8_t Slot = 0;
    ELicenseAddOnTarget TargetType{};
    int32_t TargetID = 0;
    OrderedMap<ELicenseAddOnEffect, int32_t> DictEffect;
};
BOOST_DESCRIBE_STRUCT(CPlayerLicenseAddOnInfo, (), (LicenseID, Slot, TargetType, TargetID, DictEffect))

struct CPlayerLicenseInfo {
    uint8_t LicenseID = 0;
    uint8_t Level = 0;
    int32_t Point = 0;
    ELicense Type{};
    RecordList<CPlayerLicenseAddOnInfo> AddOnInfos;
};
BOOST_DESCRIBE_STRUCT(CPlayerLicenseInfo, (), (LicenseID, Level, Point, Type, AddOnInfos))

struct C2GSProtocol_LevelUpEquipReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::LevelUpEquipReq};

    int64_t EquipID = 0;
    std::vector<int64_t> Materials;  ///< The rods to consume.
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_LevelUpEquipReq, (), (EquipID, Materials))

struct GS2CProtocol_LevelUpEquipAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::LevelUpEquipAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_LevelUpEquipAck, (), (ErrorCode))

struct C2GSProtocol_DrawEquipAddOnReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::DrawEquipAddOnReq};

    uint8_t AddOnID = 0;
    int64_t EquipID = 0;
    bool IsTryOne = false;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_DrawEquipAddOnReq, (), (AddOnID, EquipID, IsTryOne))

struct GS2CProtocol_DrawEquipAddOnAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::DrawEquipAddOnAck};

    EErrorCode ErrorCode{};
    int32_t DrawValue = 0;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_DrawEquipAddOnAck, (), (ErrorCode, DrawValue))

struct C2GSProtocol_UseLureReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::UseLureReq};

    int32_t LureID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_UseLureReq, (), (LureID))

struct GS2CProtocol_UseLureAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::UseLureAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_UseLureAck, (), (ErrorCode))

struct C2GSProtocol_LevelUpLureReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::LevelUpLureReq};

    int32_t LureID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_LevelUpLureReq, (), (LureID))

struct GS2CProtocol_LevelUpLureAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::LevelUpLureAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_LevelUpLureAck, (), (ErrorCode))

struct C2GSProtocol_UpgradePreminumLicenseReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::UpgradePreminumLicenseReq};

    uint8_t LicenseID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_UpgradePreminumLicenseReq, (), (LicenseID))

struct GS2CProtocol_UpgradePreminumLicenseAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::UpgradePreminumLicenseAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_UpgradePreminumLicenseAck, (), (ErrorCode))

struct C2GSProtocol_DrawLicenseAddOnReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::DrawLicenseAddOnReq};

    uint8_t LicenseID = 0;
    uint8_t Slot = 0;
    bool IsTryOne = false;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_DrawLicenseAddOnReq, (), (LicenseID, Slot, IsTryOne))

struct GS2CProtocol_DrawLicenseAddOnAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::DrawLicenseAddOnAck};

    EErrorCode ErrorCode{};
    int64_t TransID = 0;
    OrderedMap<uint8_t, std::shared_ptr<CPlayerLicenseAddOnInfo>> DictAddOnInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_DrawLicenseAddOnAck, (), (ErrorCode, TransID, DictAddOnInfo))

struct C2GSProtocol_ApplyLicenseAddOnReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ApplyLicenseAddOnReq};

    uint8_t SequenceNum = 0;
    int64_t TransID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ApplyLicenseAddOnReq, (), (SequenceNum, TransID))

struct GS2CProtocol_ApplyLicenseAddOnAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ApplyLicenseAddOnAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ApplyLicenseAddOnAck, (), (ErrorCode))

struct GS2CProtocol_NotifyLureInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyLureInfo};

    RecordList<CPlayerLureInfo> LureInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyLureInfo, (), (LureInfos))

struct GS2CProtocol_NotifyEquipInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyEquipInfo};

    RecordList<CPlayerEquipInfo> EquipInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyEquipInfo, (), (EquipInfos))

struct GS2CProtocol_NotifyBoosterInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyBoosterInfo};

    RecordList<CPlayerBoosterInfo> BoosterInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyBoosterInfo, (), (BoosterInfos))

struct GS2CProtocol_NotifyLicenseInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyLicenseInfo};

    RecordList<CPlayerLicenseInfo> LicenseInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyLicenseInfo, (), (LicenseInfos))
