#pragma once

#include <cstdint>

#include "refdata/tables/CellText.h"

/// A rod.
struct CRefEquip {
    uint8_t ID = 0;
    CellText AssetID;
    CellText Name;
    uint8_t EuipLevelUpGroupID = 0;
    uint8_t MapID = 0;
};

/// One level of a rod.
struct CRefEquipLevelUpGroup {
    uint8_t EuipLevelUpGroupID = 0;
    uint8_t Level = 0;
    uint8_t NeedSameEquipAmount = 0;
    int32_t DamageMin = 0;
    int32_t DamageMax = 0;
    int32_t AtackSpeedBonus = 0;  ///< ten-thousandths of a hit per second
    uint8_t AddOnID = 0;
};

/// A given rod at a given level, as rewards name it.
struct CRefFixedEquip {
    int32_t ID = 0;
    uint8_t EquipID = 0;
    int32_t EquipLevel = 0;
    int32_t FishID = 0;
};

/// A kind of rod add-on. Kinds 1, 3 and 5 count in tenths of a percent, the others in percent.
struct CRefAddOn {
    uint8_t AddOnID = 0;
    CellText AddOnDescription;
    int32_t AddOnMin = 0;
    int32_t AddOnMax = 0;
};

/// The price of redrawing a rod add-on.
struct CRefAddOnDrawCostGroup {
    uint8_t AddOnID = 0;
    uint8_t CostType = 0;
    int32_t PurchaseCost = 0;
    int32_t GroupPurchaseCost = 0;
};

/// The weight of a fish grade in the draw of a licence add-on.
struct CRefAddOnFishDrawGroup {
    uint8_t FishGrade = 0;
    uint8_t Probability = 0;
};

/// The fishing licence of a map and the price of its premium form.
struct CRefLicense {
    uint8_t MapID = 0;
    uint8_t LicenseLevelUpGroupID = 0;
    uint8_t PremiunCostType = 0;
    int32_t PremiumCostAmount = 0;
    CellText AssetID;
};

/// A range of values of a licence add-on, with its chance in percent.
struct CRefLicenseAddOnDrawGroup {
    uint8_t LicenseAddOnClass = 0;  ///< ELicenseAddOnEffect
    uint8_t Probability = 0;
    int32_t DrawGroupMin = 0;
    int32_t DrawGroupMax = 0;
};

/// One level of a licence. It is looked up under the map's id.
struct CRefLicenseLevelUpGroup {
    uint8_t LisenceLevelUpGroupID = 0;
    uint8_t Level = 0;
    int32_t RequireTotalPoint = 0;
    int32_t AddRightFishPercent = 0;  ///< hundredths of a percent
    int32_t AddDamage = 0;            ///< hundredths
    int32_t AtackSpeedBonus = 0;
    uint8_t AddOnType = 0;
};

/// A booster.
struct CRefBoosterItem {
    int32_t ID = 0;  ///< EBoosterID
    CellText Name;
    CellText Description;
    CellText AssetID;
    int32_t EffectValue = 0;
    int32_t EffectValue2 = 0;
    uint8_t UnlockLevel = 0;
    uint8_t OrderID = 0;  ///< slot in the booster bar, 1 to 6
};

// Carried for the server; the client only loads them.

struct CRefAddOnDrawPriorityGroup {
    uint8_t AddOnID = 0;
    uint8_t Probability = 0;
    int32_t RedrawGroupMin = 0;
    int32_t RedrawGroupMax = 0;
};
