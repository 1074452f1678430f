#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "refdata/tables/CellText.h"

/// A pack and what it may hold. A group id below 1 means none of that kind.
struct CRefPack {
    int32_t PackID = 0;
    CellText PackName;
    CellText AssetID;
    int32_t FishTotalAmount = 0;
    int32_t MinUncommonAmount = 0;
    int32_t MaxUncommonAmount = 0;
    int32_t MinRareAmount = 0;
    int32_t MaxRareAmount = 0;
    int32_t MinEpicAmount = 0;
    int32_t MaxEpicAmount = 0;
    int32_t MinLegendaryAmount = 0;
    int32_t MaxLegendaryAmount = 0;
    int32_t FishGradeRateGroup = 0;
    int32_t FishBundleCnt = 0;
    int32_t GuaranteedFishGroupID = 0;
    int32_t FishGroupID = 0;
    int32_t NewFishRateGroupID = 0;
    uint8_t MinUncommonBundle = 0;
    uint8_t MaxUncommonBundle = 0;
    uint8_t MinRareBundle = 0;
    uint8_t MaxRareBundle = 0;
    uint8_t MinEpicBundle = 0;
    uint8_t MaxEpicBundle = 0;
    uint8_t MinLegendaryBundle = 0;
    uint8_t MaxLegendaryBundle = 0;
    int32_t EquipGroupID = 0;
    int32_t CoinGroupID = 0;
    int32_t GoldbarGroupID = 0;
    int32_t BooserGroupID = 0;
    CellText ToolDisplayName;
};

/// Rods in a pack.
struct CRefPackEquipGroup {
    int32_t GroupID = 0;
    int32_t FixedEquipID = 0;
    int32_t Amount = 0;
};

/// One possible amount of coins in a pack.
struct CRefPackCoinGroup {
    int32_t GroupID = 0;
    int32_t CoinAmount = 0;
    int32_t Probability = 0;
};

/// One possible amount of gold bars in a pack.
struct CRefPackGoldbarGroup {
    int32_t GroupID = 0;
    int32_t GoldbarAmount = 0;
    int32_t Probability = 0;
};

/// Boosters in a pack.
struct CRefPackBoosterGroup {
    int32_t GroupID = 0;
    uint8_t BoosterID = 0;
    int32_t Amount = 0;
};

/// The pack for a player whose highest unlocked map is `MapID`.
struct CRefPackVariationGroup {
    int32_t GroupID = 0;
    uint8_t MapID = 0;
    int32_t PackID = 0;
};

/// The coins for a player whose highest unlocked map is `MapID`.
struct CRefCoinVariationGroup {
    int32_t GroupID = 0;
    uint8_t MapID = 0;
    int32_t ChestCoinGroupID = 0;
    CellText DisplayValue;
};

/// The gold bars for a player whose highest unlocked map is `MapID`.
struct CRefGoldbarVariationGroup {
    int32_t GroupID = 0;
    uint8_t MapID = 0;
    int32_t ChestGoldbarGroupID = 0;
    CellText DisplayValue;
};

/// One of several items that are given together.
struct CRefPackage {
    int32_t ID = 0;
    uint8_t ItemType = 0;
    int32_t ItemKey = 0;
    int32_t ItemAmount = 0;
    int32_t OrderID = 0;
};

/// The flag pack of a battle rank.
struct CRefFlagPack {
    uint8_t BattleRank = 0;
    int32_t VariationGroupID = 0;
};

/// How long a winning pack takes to unlock, and the price of opening it at once.
struct CRefWinningPackCost {
    uint8_t WinningPackCostType = 0;
    int32_t TotalOpenTime = 0;  ///< seconds
    uint8_t OpenCostType = 0;
    int32_t TotalOpenCost = 0;
};

/// The price of opening a winning pack at once with `remainSeconds` of its unlock left. It falls from the whole price
/// at the start to 1 at the end, in single precision as the player sees it; a row without a time asks the whole price.
inline int32_t ImmediateOpenCost(int32_t remainSeconds, int32_t totalSeconds, int32_t totalCost) {
    if (totalSeconds <= 0) return std::max(1, totalCost);
    const float share = 1.0f - static_cast<float>(remainSeconds) / static_cast<float>(totalSeconds);
    const auto paid = static_cast<int32_t>(std::nearbyint(static_cast<double>(share * static_cast<float>(totalCost))));
    return std::max(1, totalCost - paid);
}

/// A one-time reward.
struct CRefReward {
    int32_t ID = 0;  ///< ERewardType
    uint8_t ItemType = 0;
    int32_t ItemKey = 0;
    int32_t ItemAmount = 0;
    int32_t RewardCount = 0;
    uint8_t ResetType = 0;
    uint8_t OSType = 0;
    int32_t PU = 0;
};

// Carried for the server; the client only loads them.

struct CRefWinningPackOrder {
    int32_t OrderID = 0;
    uint8_t WinningPackCostType = 0;
    int32_t Rank1VariationGroupID = 0;
    int32_t Rank2VariationGroupID = 0;
    int32_t Rank3VariationGroupID = 0;
    int32_t Rank4VariationGroupID = 0;
    int32_t Rank5VariationGroupID = 0;
    int32_t Rank6VariationGroupID = 0;
    int32_t Rank7VariationGroupID = 0;
    int32_t Rank8VariationGroupID = 0;
    int32_t Rank9VariationGroupID = 0;
    int32_t Rank10VariationGroupID = 0;
};

struct CRefEventPack {
    int32_t ID = 0;
    int32_t EventType = 0;
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    int32_t EventPackGroupID = 0;
};
