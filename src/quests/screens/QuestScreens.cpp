/*
 * Makes the quest components known to the component registry and offers one entry point that joins
 * a quest event and then opens its popup. The two are tied together by layouts: the popup's parts
 * can be named there once the registration has run.
 */
#include "quests/screens/QuestScreens.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "quests/QuestManager.h"
#include "quests/screens/PanelPopupQuest.h"
#include "quests/screens/PanelPopupQuestProgress.h"
#include "quests/screens/PanelPopupQuestSeasonReward.h"
#include "quests/screens/PanelPopupQuestShortcut.h"
#include "quests/screens/PanelQuestRank.h"
#include "quests/screens/QuestRewardRows.h"
#include "quests/screens/UIMileStoneSlot.h"
#include "quests/screens/UIQuestBtnSlot.h"
#include "quests/screens/UIQuestContentsPage.h"
#include "quests/screens/UIQuestMain.h"
#include "quests/screens/UIQuestScrollView.h"
#include "quests/screens/tutorial/PanelPopupTutorialFeedback.h"
#include "quests/screens/tutorial/PanelTutorialQuest.h"
#include "quests/screens/tutorial/UITutorialMileStones.h"
#include "quests/screens/tutorial/UITutorialQuestRows.h"
#include "quests/screens/tutorial/UITutorialQuestSteps.h"

// Has to run before a layout that names one of these components is loaded. A new quest component
// needs its header included above and a place in one of the lists below.
void RegisterQuestScreens() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<PanelPopupQuest, UIQuestContentsPage, UIQuestBtnSlot, UIQuestScrollView, UIQuestScrollViewSlot,
                 UIMileStoneSlot, UIMileStoneReward, PanelPopupQuestProgress, PanelPopupQuestShortcut,
                 PanelPopupQuestSeasonReward>();
    registry.Add<PanelQuestRank, UIRankingSlot, PanelQuestPointReward, UIQuestSeasonRewardSlot, UIQuestMain, UIQuestTop,
                 UIQuestMileStoneSlot, UIRankingScrollView>();
    registry.Add<PanelTutorialQuest, UITutorialQuestSteps, UITutorialQuestRows, UITutorialMileStones,
                 PanelPopupTutorialFeedback>();
}

namespace QuestScreens {

void OpenQuestPopup(EEventType type, uint8_t mapID) {
    // The popup opens from the join request's callback and not right after the call, because its
    // page reads the current event from the quest manager as it comes in. The callback captures
    // nothing, so it does not depend on the caller still being there, and the panel is looked up
    // when it is needed.
    QuestManager::Instance().SendJoinEventReq(
        type, mapID, [] { UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupQuest>()); });
}

}  // namespace QuestScreens
