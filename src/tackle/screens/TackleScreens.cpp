#include "tackle/screens/TackleScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tackle/screens/UILureAddOnTooltip.h"
#include "tackle/screens/UILureFishProperty.h"
#include "views/lures/UILureMapPropery.h"

void RegisterTackleScreens() {
    ComponentRegistry::Instance().Add<PanelPopupLure, UILureFishProperty, UILureAddOnTooltip, UILureMapPropery>();
}
