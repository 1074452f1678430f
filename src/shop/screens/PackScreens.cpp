/*
 * Registers the component classes of the pack, pack result, level-up and unlock popups with the
 * one shared component registry.
 */
#include "shop/screens/PackScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/screens/PanelPopupPackResult.h"
#include "shop/screens/gifts/PanelPopupUnlockedResult.h"
#include "shop/screens/gifts/PanelPopupUserLevelUP.h"
#include "shop/screens/gifts/UIUserLevelReward.h"
#include "shop/screens/packs/PanelOpenPackInfo.h"
#include "shop/screens/packs/PanelPopupPackInfo.h"
#include "shop/screens/packs/UIFlagPackGauge.h"
#include "shop/screens/packs/UIFlagPackSlot.h"
#include "shop/screens/packs/UIFreePackSlot.h"
#include "shop/screens/packs/UIOpenPackResult.h"
#include "shop/screens/packs/UIPackInfo.h"
#include "shop/screens/packs/UIPackInfoProperty.h"
#include "shop/screens/packs/UIPackItemSlot.h"
#include "shop/screens/packs/UIWinPackSlot.h"

// Has to run before a layout that uses one of these components is loaded.
void RegisterPackScreens() {
    ComponentRegistry::Instance()
        .Add<PanelPopupPackResult, UIOpenPackResult, UIPackItemSlot, UIPackInfo, UIPackInfoProperty>();
    ComponentRegistry::Instance()
        .Add<PanelPopupPackInfo, PanelOpenPackInfo, UIWinPackSlot, UIFlagPackSlot, UIFlagPackGauge, UIFreePackSlot>();
    // The three calls add to the same registry, so the split is only grouping. A class added to a
    // list needs its header included above.
    ComponentRegistry::Instance()
        .Add<PanelPopupUserLevelUP, UIUserLevelRewardSlot, UIUserLevelReward, PanelPopupUnlockedResult>();
}
