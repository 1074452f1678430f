#pragma once

#include "messages/Record.h"

struct CInAppPurchaseInfo {
    EInAppPurchaseType PurchaseType{};
    bool IsRetore = false;  ///< A restored purchase.
    std::string OrderID;
    std::string PurchaseData;  ///< The store's receipt.
};
BOOST_DESCRIBE_STRUCT(CInAppPurchaseInfo, (), (PurchaseType, IsRetore, OrderID, PurchaseData))

struct CCurationSlotInfo {
    uint8_t Slot = 0;
    ECostType CostType{};
    int32_t LureID = 0;
    int32_t Amount = 0;
    bool IsPurchased = false;
};
BOOST_DESCRIBE_STRUCT(CCurationSlotInfo, (), (Slot, CostType, LureID, Amount, IsPurchased))

struct CPlayerCurationInfo {
    DateTime NextResetTime;
    RecordList<CCurationSlotInfo> SlotInfos;
};
BOOST_DESCRIBE_STRUCT(CPlayerCurationInfo, (), (NextResetTime, SlotInfos))

struct CDailyOfferSlotInfo {
    EDailyOfferSlot Slot{};
    int32_t ProductID = 0;
    int32_t BuyCnt = 0;
};
BOOST_DESCRIBE_STRUCT(CDailyOfferSlotInfo, (), (Slot, ProductID, BuyCnt))

struct CPlayerDailyOfferInfo {
    DateTime NextResetTime;
    RecordList<CDailyOfferSlotInfo> SlotInfos;
};
BOOST_DESCRIBE_STRUCT(CPlayerDailyOfferInfo, (), (NextResetTime, SlotInfos))

struct CStarterOfferInfo {
    int32_t ProductID = 0;
    DateTime EndTime;
};
BOOST_DESCRIBE_STRUCT(CStarterOfferInfo, (), (ProductID, EndTime))

/// Asks whether a store product may be bought now.
struct C2GSProtocol_CheckIAPReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::CheckIAPReq};

    int32_t ProductID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_CheckIAPReq, (), (ProductID))

struct GS2CProtocol_CheckIAPAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::CheckIAPAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_CheckIAPAck, (), (ErrorCode))

struct C2GSProtocol_BuyProductReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::BuyProductReq};

    int32_t ProductID = 0;
    std::shared_ptr<CInAppPurchaseInfo> PurchaseInfo;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_BuyProductReq, (), (ProductID, PurchaseInfo))

struct GS2CProtocol_BuyProductAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::BuyProductAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_BuyProductAck, (), (ErrorCode))

struct C2GSProtocol_BuyCurationReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::BuyCurationReq};

    uint8_t Slot = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_BuyCurationReq, (), (Slot))

struct GS2CProtocol_BuyCurationAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::BuyCurationAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_BuyCurationAck, (), (ErrorCode))

struct C2GSProtocol_BuyDailyOfferReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::BuyDailyOfferReq};

    EDailyOfferSlot Slot{};
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_BuyDailyOfferReq, (), (Slot))

struct GS2CProtocol_BuyDailyOfferAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::BuyDailyOfferAck};

    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_BuyDailyOfferAck, (), (ErrorCode))

struct GS2CProtocol_NotifyCurationInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyCurationInfo};

    std::shared_ptr<CPlayerCurationInfo> CurationInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyCurationInfo, (), (CurationInfo))

struct GS2CProtocol_NotifyDailyOfferInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyDailyOfferInfo};

    std::shared_ptr<CPlayerDailyOfferInfo> DailyOfferInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyDailyOfferInfo, (), (DailyOfferInfo))

struct GS2CProtocol_NotifyPlayerPurchaseHistory {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyPlayerPurchaseHistory};

    OrderedMap<int32_t, int32_t> PurchaseHistories;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyPlayerPurchaseHistory, (), (PurchaseHistories))

struct GS2CProtocol_NotifyStarterOfferInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyStarterOfferInfo};

    std::shared_ptr<CStarterOfferInfo> StarterOfferInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyStarterOfferInfo, (), (StarterOfferInfo))
