/*
 * Puts the component classes of the shared view pieces into the one ComponentRegistry, so that a
 * layout can refer to them. Registration has to come before the loading of a layout that uses one
 * of them.
 */
#include "views/ViewComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "views/events/UIEventClaimRewardAniSchedule.h"
#include "views/events/UIEventRewardItemRow.h"
#include "views/events/UIEventRewardItemSlot.h"
#include "views/events/UIMastersFishStars.h"
#include "views/events/UIPopupSelectEventInfo.h"
#include "views/items/UIRewardItem.h"
#include "views/lures/UILureInfoSlot.h"
#include "views/profile/UIProfileSlot.h"
#include "views/rankings/UIQuestRewardSlot.h"
#include "views/rankings/UIRankingRewardSlot.h"
#include "views/rods/UIPopupSelectEquipInfo.h"
#include "views/shop/UIShopProductSlot.h"
#include "views/shop/UISpecialOfferProperty.h"

void RegisterViews() {
    // The classes are passed as template arguments, so a new shared component needs its header
    // included above as well as an entry in one of these lists.
    ComponentRegistry::Instance()
        .Add<UIRewardItem, UILureInfoSlot, UIProfileSlot, UIPopupSelectEquipInfo, UISelectEquipAddOnSlot,
             UIShopProductSlot, UISpecialOfferProperty>();
    ComponentRegistry::Instance()
        .Add<UIEventRewardItemSlot, UIEventRewardItemRow, UIEventClaimRewardAniSchedule, UIMastersFishStars,
             UIPopupSelectEventInfo>();
    ComponentRegistry::Instance().Add<UIQuestRewardSlot, UIRankingRewardSlot>();
}
