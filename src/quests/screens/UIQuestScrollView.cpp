/*
 * Fills a scrolling grid with quest rows. Both SetInfo overloads gather quests into a list and
 * pass it to ShowRows, which refills the rows kept in m_ListSlot, copies new ones from the
 * template when the list is longer, and switches off the surplus. The group overload also keeps
 * its group, so that SetListSort can build the same list again. ClearQuest takes a row out of the
 * pool for good.
 */
#include "quests/screens/UIQuestScrollView.h"

#include <algorithm>

#include "core/util/UIUtility.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/QuestMessages.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"

void UIQuestScrollView::Bind(Binder& bind) { bind(FIELD(m_UIGrid), FIELD(m_UIScrollView), FIELD(goOrgSlot)); }

void UIQuestScrollView::Sort(RecordList<CPlayerQuest>& quests) {
    const auto done = [](const std::shared_ptr<CPlayerQuest>& quest) { return quest->State == EQuestState::COMPLETE; };
    // Two finished quests compare as equal, so the stable sort keeps their order: ids 7 (done), 5,
    // 3 (done), 2 become 2, 5, 7, 3. Entries are dereferenced unchecked, so the list must hold no
    // null.
    std::ranges::stable_sort(quests, [&done](const auto& a, const auto& b) {
        if (done(a) != done(b)) return !done(a);
        return !done(a) && a->QuestID < b->QuestID;
    });
}

void UIQuestScrollView::SetInfo(const CRefQuestGroupList* GroupInfo, bool isSort, bool isRefresh) {
    if (!GroupInfo) return;
    // The pointer itself is kept, so the group must outlive later calls of SetListSort.
    m_GroupInfo = GroupInfo;
    QuestManager& manager = QuestManager::Instance();
    const auto category = static_cast<EQuestCategory>(GroupInfo->QuestType);
    const QuestList* listed = manager.GetQuestList(category, GroupInfo->DailyQuestStartDay);
    const auto references = DataManager::Instance().GetQuestList(GroupInfo->QuestType, GroupInfo->QuestGroup,
                                                                 static_cast<int>(manager.EventType()));
    RecordList<CPlayerQuest> quests;
    if (category == EQuestCategory::DAILY && !listed) {
        // A day still to come: its quests as the tables list them, none begun.
        for (const auto& [id, row] : references) {
            quests.push_back(std::make_shared<CPlayerQuest>(CPlayerQuest{id, manager.EventType(), EQuestCategory::DAILY,
                                                                         static_cast<EQuestGoalType>(row->GoalType), 0,
                                                                         EQuestState::IN_PROCESS}));
        }
    } else if (listed) {
        for (const auto& quest : *listed) {
            // The list was fetched by category and day; the reference rows narrow it to this
            // group.
            if (quest && references.contains(quest->QuestID)) quests.push_back(quest);
        }
    }
    if (isSort) Sort(quests);
    ShowRows(quests);
    // A refresh leaves the scroll position alone. Otherwise the previous rewind is stopped first,
    // so that two do not move the list at once.
    if (!isRefresh) {
        m_rewind.Stop();
        m_rewind = StartRoutine(PooledList<UIQuestScrollViewSlot>::SettleAndRewind(m_UIGrid, m_UIScrollView));
    }
    goOrgSlot->SetActive(false);
}

void UIQuestScrollView::SetListSort(bool isSort) { SetInfo(m_GroupInfo, isSort, false); }

void UIQuestScrollView::ShowRows(const RecordList<CPlayerQuest>& quests) {
    // With five pooled rows and three quests, rows 0 to 2 are refilled and rows 3 and 4 switched
    // off below.
    for (size_t i = 0; i < quests.size(); ++i) {
        if (i >= m_ListSlot.size()) m_ListSlot.push_back(MakeSlot(static_cast<int>(i)));
        m_ListSlot[i]->SetActive(true);
        m_ListSlot[i]->SetInfo(quests[i], i == 0);
    }
    for (size_t i = quests.size(); i < m_ListSlot.size(); ++i) m_ListSlot[i]->SetActive(false);
    m_UIGrid->Reposition();
}

// Leaves m_GroupInfo as it was, so a later SetListSort goes back to the last group.
void UIQuestScrollView::SetInfo(EQuestCategory Category) {
    const QuestList* listed = QuestManager::Instance().GetQuestList(Category, QuestManager::kCurrent);
    RecordList<CPlayerQuest> quests;
    if (listed) {
        for (const auto& quest : *listed) {
            if (quest) quests.push_back(quest);
        }
    }
    ShowRows(quests);
    m_UIScrollView->ResetPosition();
}

void UIQuestScrollView::ClearQuest(int QuestID) {
    const auto found =
        std::ranges::find_if(m_ListSlot, [QuestID](const auto& row) { return row && row->QuestID() == QuestID; });
    // An id without a row removes nothing. The object is destroyed through the iterator, so this
    // has to come before the erase.
    if (found != m_ListSlot.end()) {
        (*found)->Object().Destroy();
        m_ListSlot.erase(found);
    }
    m_UIGrid->Reposition();
    m_UIScrollView->ResetPosition();
}

void UIQuestScrollView::ClearAllQuest(const RecordList<CPlayerQuest>& quests) {
    for (const auto& quest : quests) {
        if (quest) ClearQuest(quest->QuestID);
    }
}

Ref<UIQuestScrollViewSlot> UIQuestScrollView::MakeSlot(int Index) {
    if (!goOrgSlot || !m_UIGrid) return {};
    const Ref<SceneObject> made = UIUtility::MakeSlot(goOrgSlot->Object(), m_UIGrid->Object(), Index);
    return made->GetComponent<UIQuestScrollViewSlot>();
}

std::vector<Ref<UIQuestScrollViewSlot>> UIQuestScrollView::ShownRows() const {
    std::vector<Ref<UIQuestScrollViewSlot>> shown;
    for (const auto& row : m_ListSlot) {
        if (row && row->ActiveSelf()) shown.push_back(row);
    }
    return shown;
}
