#include "tackle/screens/TackleScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tackle/screens/UILureAddOnTooltip.h"
#include "tackle/screens/UILureDetail.h"
#include "tackle/screens/UILureFishProperty.h"
#include "tackle/screens/UILureLevelUp.h"
#include "tackle/screens/UILureList.h"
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
        .Add<PanelPopupLure, UILureList, UILureDetail, UILureLevelUp, UILureFishProperty, UILureAddOnTooltip,
             UILureMapPropery>();
    ComponentRegistry::Instance()
        .Add<PanelPopupEquip, UIEquipListProperty, UIEquipPopupLureProperty, RodStatPanel, RodAddOnRows,
             UIEquipAddOnProperty, PanelPopupEquipLevelUp, PanelPopupEquipLevelUpResult, UIEquipMaterialProperty,
             UIEquipLevelUpAddOnProperty, PanelPopupAddonRedraw, UIAddonRedrawProperty, PanelPopupMountedFish,
             UIMountedFishProperty, PanelPopupEquipInfo>();
}
