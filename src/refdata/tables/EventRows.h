#pragma once

#include <cstdint>

#include "refdata/tables/CellText.h"

/// The rush event: one row per season and season group.
struct CRefRushSeason {
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    int32_t DivisionMapMin = 0;
    int32_t GoalFishRotationID = 0;
    int32_t RewardGroupID = 0;
};

/// The offer that goes with a rush round's goal fish.
struct CRefRushFishRotation {
    int32_t GoalFishRotationID = 0;
    int32_t GoalFishID = 0;
    int32_t RushProductID = 0;
    int32_t TargetOffer = 0;
    CellText OfferBannerAssetID;
};

/// The reward of a band of ranks in a rush season; the best band comes first.
struct CRefRushReward {
    int32_t RewardGroupID = 0;
    uint8_t RankStart = 0;
    int32_t RankEnd = 0;
    int32_t ItemType = 0;
    int32_t ItemKey = 0;
    int32_t ItemAmount = 0;
};

/// The masters event: one row per season and season group.
struct CRefMastersSeason {
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    CellText SeasonName;
    int32_t DivisionMapMin = 0;
    CellText GoalFishID;  ///< ids separated by ","
    int32_t RewardGroupID = 0;
    int32_t MastersProductID = 0;
    int32_t PackGroupID = 0;
    CellText OfferBannerAssetID;
};

/// The reward of a band of ranks in a masters season; the best band comes first.
struct CRefMastersReward {
    int32_t RewardGroupID = 0;
    uint8_t RankStart = 0;
    int32_t RankEnd = 0;
    int32_t ItemType = 0;
    int32_t ItemKey = 0;
    int32_t ItemAmount = 0;
};

/// One product of a season's masters pack shop.
struct CRefMastersPackGroup {
    int32_t GroupID = 0;
    int32_t ProductID = 0;
    int32_t OrderID = 0;
};

// Carried for the server; the client only loads them.

struct CRefRushDivision {
    int32_t ID = 0;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    int32_t MinTrophy = 0;
    int32_t MaxTrophy = 0;
    int32_t MemberCnt = 0;
};

struct CRefMastersDivision {
    int32_t ID = 0;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    int32_t MinTrophy = 0;
    int32_t MaxTrophy = 0;
    int32_t MemberCnt = 0;
};
