#pragma once

#include <cstdint>

#include "refdata/tables/CellText.h"

/// A fish, and the lure (fish card) with the same id.
struct CRefFish {
    int32_t FishID = 0;
    CellText AssetID;
    CellText Name;
    uint8_t MapID = 0;
    uint8_t Grade = 0;     ///< EGrade
    uint8_t LureType = 0;  ///< ELureType
    int32_t LevelUpGroupID = 0;
    int32_t Stamina = 0;  ///< hit points in the fight
    int32_t KgRate = 0;   ///< thousandths of a centimetre per size point
    uint8_t SizeCategory = 0;
};

/// The maps that a group of fish is taken from.
struct CRefFishGroup {
    int32_t GroupID = 0;
    uint8_t MapID = 0;
};

/// The lure cards that a tutorial pack always holds.
struct CRefGuaranteedFishGroup {
    int32_t ID = 0;
    int32_t FishID = 0;
    int32_t Amount = 0;
};

/// A map; the map list is sorted by `OrderID`.
struct CRefMap {
    uint8_t ID = 0;
    CellText AssetID;
    CellText Name;
    int32_t ReqTrophy = 0;
    int32_t ReqLevel = 0;
    CellText VersionMiniOS;
    CellText VersionMaxiOS;
    CellText VersionMinAOS;
    CellText VersionMaxAOS;
    uint8_t OrderID = 0;
};

/// One stop in the rotation of the map `ID` through its places.
struct CRefMapPlaceGroup {
    uint8_t ID = 0;
    uint8_t OrderID = 0;
    int32_t PlaceID = 0;
    uint8_t PlayAmount = 0;  ///< finished games until the next place
};

/// A fishing place and the colours (HTML codes without "#") of the screens drawn over it.
struct CRefPlace {
    int32_t PlaceID = 0;
    CellText PlaceAssetID;
    CellText TopColor;
    CellText PlayBackColor1;
    CellText PlayBackColor2;
    CellText MainBackColor1;
    CellText MainBackColor2;
    CellText ResultColor1;
    CellText ResultColor2;
};

/// One level of a lure. The rows of a group ascend by level.
struct CRefLureLevel {
    int32_t UpgradeGroupID = 0;
    uint8_t Level = 0;
    int32_t UpgradeCardAmount = 0;  ///< to reach this level
    int32_t UpgradeCoinAmount = 0;
    uint8_t RightFishPercent = 0;  ///< chance that the lure's own fish bites
    int32_t MinSize = 0;           ///< size points
    int32_t MaxSize = 0;
    int32_t MinCoinAmount = 0;
    int32_t MaxCoinAmount = 0;
    int32_t EXP = 0;
};

/// How likely each grade is when another fish than the lure's own bites.
struct CRefLureFail {
    uint8_t MapID = 0;
    uint8_t Grade = 0;
    int32_t WrongFishNormal = 0;
    int32_t WrongFishUncommon = 0;
    int32_t WrongFishRare = 0;
    int32_t WrongFishEpic = 0;
    int32_t WrongFishLegendary = 0;
};

/// The experience that leads from the level below to this one.
struct CRefPlayerLevel {
    int32_t Level = 0;
    int32_t RequireExp = 0;
    int32_t RewardPackID = 0;
};

/// A tip for the battle's matching screen.
struct CRefLoadingTip {
    uint8_t ID = 0;
    uint8_t LoadingTipType = 0;
    CellText LoadingTipName;
    uint8_t MinLevel = 0;
    int32_t MaxLevel = 0;
};

/// A notification that comes while the game is in the background.
struct CRefPushInfo {
    int32_t ID = 0;
    uint8_t PushType = 0;            ///< EPushType
    int32_t PushConditionType = 0;   ///< EPushConditionType
    int32_t PushConditionValue = 0;  ///< delay in seconds
    CellText PushMsgTitleKey;
    CellText PushMsgKey;
};

// Carried for the server; the client only loads them.

struct CRefFishChest {
    int32_t ChestID = 0;
    CellText ChestName;
    CellText AssetID;
    int32_t FishBundleCnt = 0;
    int32_t FishTotalAmount = 0;
    int32_t MaxUncommonAmount = 0;
    int32_t MinUncommonAmount = 0;
    int32_t MaxRareAmount = 0;
    int32_t MinRareAmount = 0;
    int32_t MaxEpicAmount = 0;
    int32_t MinEpicAmount = 0;
    int32_t MaxLegendaryAmount = 0;
    int32_t MinLegendaryAmount = 0;
    CellText FishGroupID;
    int32_t GuaranteedFishGroupID = 0;
    int32_t EquipGroupID = 0;
    int32_t CoinGroupID = 0;
    int32_t GoldbarGroupID = 0;
    int32_t BooserGroupID = 0;
    CellText ToolDisplayName;
};
