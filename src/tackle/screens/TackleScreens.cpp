/*
 * Registers the component types of the tackle screens with the shared ComponentRegistry in one
 * function. The types go in as template arguments, in three groups: lures and boosters, profile
 * and licences, and rods. A new screen or part for these layouts needs its header included above
 * and its type added to one of the lists.
 */
#include "tackle/screens/TackleScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "tackle/screens/PanelPopupBoosterBuy.h"
#include "tackle/screens/PanelPopupBoosterInfo.h"
#include "tackle/screens/PanelPopupGoldLureUpgrade.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tackle/screens/PanelPopupLureBuy.h"
#include "tackle/screens/PanelPopupLureInfo.h"
#include "tackle/screens/PanelPopupLureUpgrade.h"
#include "tackle/screens/PanelPopupLureUpgradeNeedCoin.h"
#include "tackle/screens/UIBoosterBuyProperty.h"
#include "tackle/screens/UILureAddOnTooltip.h"
#include "tackle/screens/UILureDetail.h"
#include "tackle/screens/UILureFishProperty.h"
#include "tackle/screens/UILureLevelUp.h"
#include "tackle/screens/UILureList.h"
#include "tackle/screens/UILureUpgradeSlot.h"
#include "tackle/screens/licence/PanelPopupLicenseBenefit.h"
#include "tackle/screens/licence/PanelPopupLicenseProperty.h"
#include "tackle/screens/licence/PanelPopupLicenseUpgrade.h"
#include "tackle/screens/licence/UILicenseAddOnGroupSlot.h"
#include "tackle/screens/licence/UILicenseAddOnSlot.h"
#include "tackle/screens/licence/UILicenseTabSlot.h"
#include "tackle/screens/licence/UILureAddOnProperty.h"
#include "tackle/screens/licence/UIMultiChangePropertyList.h"
#include "tackle/screens/licence/UIOneChangePropertyList.h"
#include "tackle/screens/licence/UIPopupSelectLicenseInfo.h"
#include "tackle/screens/profile/PanelPopupProfile.h"
#include "tackle/screens/profile/UIProfileInfoTabSlot.h"
#include "tackle/screens/rods/PanelPopupAddonRedraw.h"
#include "tackle/screens/rods/PanelPopupEquip.h"
#include "tackle/screens/rods/PanelPopupEquipInfo.h"
#include "tackle/screens/rods/PanelPopupEquipLevelUp.h"
#include "tackle/screens/rods/PanelPopupEquipLevelUpResult.h"
#include "tackle/screens/rods/PanelPopupMountedFish.h"
#include "tackle/screens/rods/RodAddOnRows.h"
#include "tackle/screens/rods/RodStatPanel.h"
#include "views/lures/UILureMapPropery.h"

void RegisterTackleScreens() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // The popups stand beside the parts they hold, such as UILureUpgradeSlot for
    // PanelPopupLureUpgrade. UILureMapPropery comes from the shared views but is registered here,
    // while other shared views that these popups use, UIShopProductSlot for one, are not in this
    // list.
    registry.Add<PanelPopupLure, PanelPopupBoosterBuy, PanelPopupBoosterInfo, UIBoosterBuyProperty, PanelPopupLureBuy,
                 PanelPopupLureInfo, PanelPopupLureUpgrade, PanelPopupGoldLureUpgrade, PanelPopupLureUpgradeNeedCoin,
                 UILureUpgradeSlot, UILureList, UILureDetail, UILureLevelUp, UILureFishProperty, UILureAddOnTooltip,
                 UILureMapPropery>();
    // Tab slots, add-on slots and property lists are components in their own right, so each has
    // its own entry beside the panels.
    registry.Add<PanelPopupProfile, UIProfileInfoTabSlot, UILicenseTabSlot, UILicenseAddOnGroupSlot, UILicenseAddOnSlot,
                 UILureAddOnProperty, PanelPopupLicenseUpgrade, PanelPopupLicenseBenefit, PanelPopupLicenseProperty,
                 UIOneChangePropertyList, UIMultiChangePropertyList, UIPopupSelectLicenseInfo>();
    // Several cell types here, such as UIEquipListProperty and UIMountedFishProperty, have no
    // header under their own name above; their declarations come in with the other headers.
    // Dropping an include that looks unrelated can therefore break this list.
    registry.Add<PanelPopupEquip, UIEquipListProperty, UIEquipPopupLureProperty, RodStatPanel, RodAddOnRows,
                 UIEquipAddOnProperty, PanelPopupEquipLevelUp, PanelPopupEquipLevelUpResult, UIEquipMaterialProperty,
                 UIEquipLevelUpAddOnProperty, PanelPopupAddonRedraw, UIAddonRedrawProperty, PanelPopupMountedFish,
                 UIMountedFishProperty, PanelPopupEquipInfo>();
}
