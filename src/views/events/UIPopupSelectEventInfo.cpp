/*
 * Lists a fish's quests in a bubble, one text line per entry of the list it is given. SetQuestInfo
 * keeps a pool of line objects that grows on demand and is never shrunk. QuestDescription builds
 * each text from the quest's row and its type's row, and SetLineText writes it to a label found
 * under the line.
 */
#include "views/events/UIPopupSelectEventInfo.h"

#include <array>

#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "messages/QuestMessages.h"
#include "refdata/DataManager.h"

void UIPopupSelectEventInfo::Bind(Binder& bind) {
    bind(FIELD(goOrgSlot), FIELD(tfContents), FIELD(tfArrowPosTop), FIELD(tfArrowPosBottom), FIELD(m_UIGrid),
         FIELD(m_EventCount));
}

void UIPopupSelectEventInfo::SetQuestInfo(int nSlotIndex, int FishID, const RecordList<CPlayerQuest>& ListPlayerQuest) {
    m_nSlotIndex = nSlotIndex;
    m_FishID = FishID;
    const size_t count = ListPlayerQuest.size();
    for (size_t i = 0; i < count; ++i) {
        // Lines are made only past the end of the pool; if one can't be made, the quests from
        // there on get no line.
        if (i >= m_ListSlot.size()) {
            const Ref<SceneObject> made = UIUtility::MakeSlot(goOrgSlot, m_UIGrid->Object(), static_cast<int>(i));
            if (!made) break;
            m_ListSlot.push_back(made);
        }
        m_ListSlot[i]->SetActive(true);
        if (ListPlayerQuest[i]) SetLineText(*m_ListSlot[i], QuestDescription(ListPlayerQuest[i]->QuestID));
    }
    // With five lines made and three quests, the lines at 3 and 4 are hidden but kept for the next
    // call.
    for (size_t i = count; i < m_ListSlot.size(); ++i) m_ListSlot[i]->SetActive(false);
    m_UIGrid->Reposition();
}

void UIPopupSelectEventInfo::SetLineText(SceneObject& line, const std::string& text) {
    if (const Ref<Label> label = line.GetComponentInChildren<Label>()) label->SetText(text);
}

std::string UIPopupSelectEventInfo::QuestDescription(int QuestID) {
    const DataManager& data = DataManager::Instance();
    const CRefQuest* quest = data.GetQuest(QuestID);
    const CRefQuestType* type = quest ? data.GetQuestType(quest->QuestType) : nullptr;
    if (!type) return {};
    const std::array<std::pair<uint8_t, int>, 3> conditions{{{type->ConditionType1, quest->ConditionValue1},
                                                             {type->ConditionType2, quest->ConditionValue2},
                                                             {type->ConditionType3, quest->ConditionValue3}}};
    std::array<std::string, 3> named;
    for (size_t i = 0; i < conditions.size(); ++i) {
        // A name keeps its condition's place: if only the second condition is FISH_ID, the three
        // names are empty, fish, empty, and the text's placeholders stay aligned.
        if (conditions[i].first != static_cast<uint8_t>(EQuestConditionType::FISH_ID)) continue;
        if (const CRefFish* fish = data.GetFishInfo(conditions[i].second)) named[i] = Localize(fish->Name);
    }
    std::string term;
    switch (static_cast<EQuestGoalType>(quest->GoalType)) {
        case EQuestGoalType::NORMAL:
            // NORMAL goals use a term of their own, so a QuestDesc of "Catch" looks up "Catch_1".
            term = Utility::SafeStringFormat("{0}_1", std::string_view(type->QuestDesc));
            break;
        case EQuestGoalType::RECORD:
        case EQuestGoalType::PROGRESS:
        case EQuestGoalType::ENDLESS_PROGRESS: term = type->QuestDesc; break;
        default: return {};
    }
    return LocalizeFormat(term, std::to_string(quest->TargetValue), named[0], named[1], named[2]);
}
