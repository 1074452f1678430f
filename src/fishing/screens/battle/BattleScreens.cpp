/*
 * Registers the component types of the battle flow, from matching and lure choice through the
 * fight to the result and the chat popups, with one call on the shared ComponentRegistry.
 */
#include "fishing/screens/battle/BattleScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "fishing/screens/battle/PanelBattleMain.h"
#include "fishing/screens/battle/PanelBattleResult.h"
#include "fishing/screens/battle/PanelSelectLure.h"
#include "fishing/screens/battle/PanelVsMatching.h"
#include "fishing/screens/battle/UIBattleBottom.h"
#include "fishing/screens/battle/UIBattleFishSlot.h"
#include "fishing/screens/battle/UIBattleMainFishInfo.h"
#include "fishing/screens/battle/UIBattleTop.h"
#include "fishing/screens/battle/UIFishing.h"
#include "fishing/screens/battle/UIPopupRevChat.h"
#include "fishing/screens/battle/UIPopupSendChat.h"
#include "fishing/screens/battle/UIRevChatSlot.h"
#include "fishing/screens/battle/UISelectLureEquipSlot.h"
#include "fishing/screens/battle/UISelectLureEventSlot.h"
#include "fishing/screens/battle/UISelectLureLicenseSlot.h"
#include "fishing/screens/battle/UISelectLureSlot.h"
#include "fishing/screens/battle/UISendChatSlot.h"
#include "fishing/screens/battle/UITakeFish.h"

void RegisterBattleScreens() {
    // Add takes the components as template arguments, so a type has to be declared by one of the
    // includes above. A new battle panel or slot needs both its include and its place in this list
    // before layouts can use it.
    ComponentRegistry::Instance()
        .Add<PanelVsMatching, PanelSelectLure, UISelectLureSlot, UISelectLureEquipSlot, UISelectLureLicenseSlot,
             UISelectLureEventSlot, PanelBattleMain, UIBattleBottom, UIBattleMainFishInfo, UIFishing, UIBattleTop,
             UIBattleFishSlot, UITakeFish, PanelBattleResult, UIPopupSendChat, UISendChatSlot, UIPopupRevChat,
             UIRevChatSlot>();
}
