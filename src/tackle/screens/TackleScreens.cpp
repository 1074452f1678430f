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
    ComponentRegistry::Instance()
        .Add<PanelPopupLure, PanelPopupBoosterBuy, PanelPopupBoosterInfo, UIBoosterBuyProperty, PanelPopupLureBuy,
             PanelPopupLureInfo, PanelPopupLureUpgrade, PanelPopupGoldLureUpgrade, PanelPopupLureUpgradeNeedCoin,
             UILureUpgradeSlot, UILureList, UILureDetail, UILureLevelUp, UILureFishProperty, UILureAddOnTooltip,
             UILureMapPropery>();
    ComponentRegistry::Instance()
        .Add<PanelPopupEquip, UIEquipListProperty, UIEquipPopupLureProperty, RodStatPanel, RodAddOnRows,
             UIEquipAddOnProperty, PanelPopupEquipLevelUp, PanelPopupEquipLevelUpResult, UIEquipMaterialProperty,
             UIEquipLevelUpAddOnProperty, PanelPopupAddonRedraw, UIAddonRedrawProperty, PanelPopupMountedFish,
             UIMountedFishProperty, PanelPopupEquipInfo>();
}
