#pragma once

#include <cstdint>

#include "base/time/DateTime.h"
#include "refdata/tables/CellText.h"

/// A section of the shop and when it shows. A version bound of "0" is no bound.
struct CRefShopSection {
    int32_t SectionID = 0;
    int32_t ViewOrder = 0;
    uint8_t SectionType = 0;  ///< ESectionType
    uint8_t TabGroupID = 0;
    uint8_t SalesType = 0;
    DateTime SalesStart;
    DateTime SalesEnd;
    int32_t ActiveMapID = 0;
    CellText SectionName;
    CellText DescKey;
    CellText SectionAssetID;
    CellText BundleVersionMiniOS;
    CellText BundleVersionMaxiOS;
    CellText BundleVersionMinGoogle;
    CellText BundleVersionMaxGoogle;
    uint8_t OnOff = 0;
};

/// Something that the shop sells.
struct CRefShopProduct {
    int32_t ID = 0;
    int32_t SectionID = 0;
    int32_t BundleGroup = 0;
    int32_t ViewOrder = 0;
    uint8_t SalesType = 0;
    uint8_t OSType = 0;
    uint8_t CostType = 0;
    int32_t CostAmount = 0;         ///< US cents for a store purchase
    CellText ProductID;             ///< the store's name for it
    int32_t PurchaseableCount = 0;  ///< 0 or less: no limit
    uint8_t ItemType = 0;
    int32_t ItemKey = 0;
    int32_t ItemAmount = 0;
    CellText ItemName;
    CellText ItemDescKey;
    int32_t DiscountRate = 0;
    CellText AssetID;
};

/// The price of one curated lure card of the grade `ID`.
struct CRefCuration {
    uint8_t ID = 0;
    int32_t CoinPrice = 0;
    int32_t GoldbarPrice = 0;
    int32_t NewFishMultiplier = 0;
    CellText Amount;
};

/// The offer for a player who is short of a range of coins.
struct CRefGoodsShortageOffer {
    int32_t ID = 0;
    int32_t AmountFrom = 0;
    int32_t AmountTo = 0;
    int32_t SectionID = 0;
    int32_t AssetID = 0;
};

// Carried for the server; the client only loads them.

struct CRefDailyOfferGroup {
    int32_t GroupID = 0;
    int32_t MapID = 0;
    int32_t PaidProductID = 0;
    int32_t FreeProductID = 0;
};

struct CRefDailyOfferOrder {
    int32_t OrderID = 0;
    int32_t GroupID = 0;
};

struct CRefEventOffer {
    int32_t ID = 0;
    int32_t EventType = 0;
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    int32_t ProductID1 = 0;
    int32_t ProductID2 = 0;
    CellText SalesDay;
};

struct CRefMainOfferBanner {
    uint8_t ID = 0;
    uint8_t UnlockStageMin = 0;
    uint8_t UnlockStageMax = 0;
    uint8_t BannerOrder = 0;
    int32_t SectionID = 0;
    CellText OfferAssetID;
};

struct CRefMainAdsReward {
    int32_t StageID = 0;
    uint8_t RewardOrder = 0;
    uint8_t ItemType = 0;
    int32_t ItemKey = 0;
    int32_t ItemAmount = 0;
};
