#include "views/ViewComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "views/items/UIRewardItem.h"
#include "views/lures/UILureInfoSlot.h"
#include "views/profile/UIProfileSlot.h"
#include "views/rods/UIPopupSelectEquipInfo.h"
#include "views/shop/UIShopProductSlot.h"
#include "views/shop/UISpecialOfferProperty.h"

void RegisterViews() {
    ComponentRegistry::Instance()
        .Add<UIRewardItem, UILureInfoSlot, UIProfileSlot, UIPopupSelectEquipInfo, UISelectEquipAddOnSlot,
             UIShopProductSlot, UISpecialOfferProperty>();
}
