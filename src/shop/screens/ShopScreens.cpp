/*
 * Adds the shop, offer, coin purchase and gift components to the engine's component registry in
 * one call; a new component of these screens belongs in the same list.
 */
#include "shop/screens/ShopScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/screens/PanelPopupGift.h"
#include "shop/screens/PanelPopupPurchaseCoin.h"
#include "shop/screens/PanelPopupShopOffer.h"
#include "shop/screens/PanelShop.h"
#include "shop/screens/UIGiftPopupProperty.h"
#include "shop/screens/UISectionItemProperty.h"
#include "shop/screens/UIShopSection.h"

void RegisterShopScreens() {
    ComponentRegistry::Instance()
        .Add<PanelShop, UIShopSection, UISectionItemProperty, PanelPopupGift, UIGiftPopupProperty, PanelPopupShopOffer,
             PanelPopupPurchaseCoin>();
}
