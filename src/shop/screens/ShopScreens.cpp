#include "shop/screens/ShopScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/screens/PanelPopupGift.h"
#include "shop/screens/UIGiftPopupProperty.h"

void RegisterShopScreens() { ComponentRegistry::Instance().Add<PanelPopupGift, UIGiftPopupProperty>(); }
