/*
 * Adds the fishing panels to the component registry and has the battle screens add theirs; call it
 * before loading layouts.
 */
#include "fishing/screens/FishingScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "fishing/screens/PanelPopupBroken.h"
#include "fishing/screens/PanelResult.h"
#include "fishing/screens/PanelSingleFishing.h"
#include "fishing/screens/battle/BattleScreens.h"

void RegisterFishingScreens() {
    ComponentRegistry::Instance().Add<PanelSingleFishing, PanelResult, PanelPopupBroken>();
    RegisterBattleScreens();
}
