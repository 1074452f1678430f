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
#include "views/lures/UILureMapPropery.h"

void RegisterTackleScreens() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<PanelPopupLure, PanelPopupBoosterBuy, PanelPopupBoosterInfo, UIBoosterBuyProperty, PanelPopupLureBuy,
                 PanelPopupLureInfo, PanelPopupLureUpgrade, PanelPopupGoldLureUpgrade, PanelPopupLureUpgradeNeedCoin,
                 UILureUpgradeSlot, UILureList, UILureDetail, UILureLevelUp, UILureFishProperty, UILureAddOnTooltip,
                 UILureMapPropery>();
    registry.Add<PanelPopupProfile, UIProfileInfoTabSlot, UILicenseTabSlot, UILicenseAddOnGroupSlot, UILicenseAddOnSlot,
                 UILureAddOnProperty, PanelPopupLicenseUpgrade, PanelPopupLicenseBenefit, PanelPopupLicenseProperty,
                 UIOneChangePropertyList, UIMultiChangePropertyList, UIPopupSelectLicenseInfo>();
}
