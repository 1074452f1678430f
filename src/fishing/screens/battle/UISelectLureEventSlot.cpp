#include "fishing/screens/battle/UISelectLureEventSlot.h"

#include "core/popups/PanelRegistry.h"
#include "fishing/screens/battle/PanelSelectLure.h"
#include "quests/QuestManager.h"
#include "views/events/UIPopupSelectEventInfo.h"

void UISelectLureEventSlot::SetPopupEquipInfo() {
    if (m_eSelectEquipType != eSelectEquipType::Quest) return;
    const QuestList quests = QuestManager::Instance().GetInProcessQuestListByFishID(m_FishID);
    // With no quest left for the fish the bubble stays where it was, hidden.
    if (quests.empty()) return;
    const Ref<UIPopupSelectEventInfo> popup = PanelRegistry::Instance().Get<PanelSelectLure>()->EventInfo();
    popup->SetQuestInfo(m_nSlotIndex, m_FishID, quests);
    SetPopupInfoPosition(popup->Object());
}
