#include "shop/screens/PackScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/screens/PanelPopupPackResult.h"
#include "shop/screens/packs/UIOpenPackResult.h"
#include "shop/screens/packs/UIPackInfo.h"
#include "shop/screens/packs/UIPackInfoProperty.h"
#include "shop/screens/packs/UIPackItemSlot.h"

void RegisterPackScreens() {
    ComponentRegistry::Instance()
        .Add<PanelPopupPackResult, UIOpenPackResult, UIPackItemSlot, UIPackInfo, UIPackInfoProperty>();
}
