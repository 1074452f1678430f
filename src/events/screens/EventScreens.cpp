/*
 * Hands the component types of the rush, masters, event list and reward claim screens to the one
 * component registry. Nothing is registered until RegisterEventScreens is called, so the call has
 * to come before a layout needs one of these types.
 */
#include "events/screens/EventScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "events/screens/UIEventMainButton.h"
#include "events/screens/UIEventOfferBanner.h"
#include "events/screens/claim/PanelPopupEventClaimReward.h"
#include "events/screens/list/UIEventList.h"
#include "events/screens/list/UIEventSlot.h"
#include "events/screens/list/UIEventSubSlot.h"
#include "events/screens/masters/PanelPopupMasters.h"
#include "events/screens/masters/PanelPopupMastersRanking.h"
#include "events/screens/masters/PanelPopupMastersRankingFishList.h"
#include "events/screens/masters/PanelPopupMastersRankingFishListSlot.h"
#include "events/screens/masters/PanelPopupMastersReward.h"
#include "events/screens/masters/PanelPopupMastersSideRankSlot.h"
#include "events/screens/masters/UIMastersFishList.h"
#include "events/screens/masters/UIMastersFishRow.h"
#include "events/screens/rush/PanelPopupFishRush.h"
#include "events/screens/rush/PanelPopupFishRushReward.h"
#include "events/screens/rush/UIFishRushRanking.h"
#include "events/screens/rush/UIFishRushRankingSlot.h"
#include "events/screens/rush/UIFishRushTarget.h"

// A new event screen component needs its header included above and its type in one of these lists.
void RegisterEventScreens() {
    ComponentRegistry::Instance()
        .Add<PanelPopupFishRush, PanelPopupFishRushReward, UIFishRushRanking, UIFishRushRankingSlot, UIFishRushTarget,
             UIEventOfferBanner, PanelPopupMasters, UIMastersFishList, UIMastersFishRow, UIEventList, UIEventSlot,
             UIEventSubSlot, UIEventMainButton>();
    // Both calls add to the same registry instance, so it makes no difference to the registry's
    // owner which of the two lists names a type.
    ComponentRegistry::Instance()
        .Add<PanelPopupEventClaimReward, PanelPopupMastersRanking, UIMastersRankingSlot,
             PanelPopupMastersRankingFishList, PanelPopupMastersRankingFishListSlot, PanelPopupMastersReward,
             PanelPopupMastersSideRankSlot>();
}
