#pragma once

#include <memory>
#include <vector>

#include "core/SceneComponent.h"
#include "messages/Enums.h"
#include "messages/Fwd.h"
#include "quests/screens/UIQuestScrollViewSlot.h"
#include "views/PooledList.h"

class Grid;
class ScrollView;
struct CPlayerQuest;
struct CRefQuestGroupList;

/// The scrolling quest rows of one quest group, sorted on request with the unfinished quests first.
class UIQuestScrollView : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetInfo(const CRefQuestGroupList* GroupInfo, bool isSort, bool isRefresh);
    /// The last group again, built afresh with that sort.
    void SetListSort(bool isSort);
    /// The quests of the current event of that category, as the server lists them.
    void SetInfo(EQuestCategory Category);
    void ClearQuest(int QuestID);
    void ClearAllQuest(const RecordList<CPlayerQuest>& quests);
    Ref<UIQuestScrollViewSlot> MakeSlot(int Index);

    /// Unfinished quests first by id, then the finished ones in the order they came. Stable.
    static void Sort(RecordList<CPlayerQuest>& quests);

    const Refs<UIQuestScrollViewSlot>& Rows() const { return m_ListSlot; }
    /// The rows on show.
    std::vector<Ref<UIQuestScrollViewSlot>> ShownRows() const;

private:
    void ShowRows(const RecordList<CPlayerQuest>& quests);

    Ref<Grid> m_UIGrid;
    Ref<ScrollView> m_UIScrollView;
    Ref<UIQuestScrollViewSlot> goOrgSlot;
    Refs<UIQuestScrollViewSlot> m_ListSlot;
    const CRefQuestGroupList* m_GroupInfo = nullptr;
    RoutineHandle m_rewind;
};
