#pragma once

#include <memory>
#include <vector>

#include "core/SceneComponent.h"
#include "messages/Fwd.h"
#include "quests/screens/UIQuestScrollViewSlot.h"
#include "views/PooledList.h"

class Grid;
class ScrollView;
struct CPlayerQuest;

/// The scrolling quest rows of the beginner-quest popup: the player's quests as they run, or a step's quests shown
/// finished from the tables alone. Rows are pooled and named by their index.
class UITutorialQuestRows : public SceneComponent {
public:
    using MoveCallback = Callback<UIQuestScrollViewSlot&>;

    void Bind(Binder& bind) override;

    /// One live row a quest, in order, each calling `onMove` when the player takes its shortcut.
    void ShowLive(const RecordList<CPlayerQuest>& quests, const MoveCallback& onMove);
    /// One finished row a quest id; the row of each id comes from the tables.
    void ShowCompleted(const std::vector<int>& questIDs);
    /// Lays the rows out again and scrolls back to the first, once the grid has settled.
    void Relayout();
    /// The list stops following the finger while it is off.
    void SetScrollable(bool scrollable);
    void HideTemplate();

    /// The first row on show whose quest is still running; unset without one.
    Ref<UIQuestScrollViewSlot> FirstInProcess() const;
    /// The rows on show, in order.
    std::vector<Ref<UIQuestScrollViewSlot>> ShownRows() const;

protected:
    void OnWake() override;
    /// Each time the popup comes in, the rows are laid out afresh.
    void OnEnable() override { Relayout(); }

private:
    Ref<Grid> m_UIGrid;
    Ref<ScrollView> m_UIScrollView;
    Ref<UIQuestScrollViewSlot> goOrgSlot;
    PooledList<UIQuestScrollViewSlot> m_ListQuestSlot;
    RoutineHandle m_rewind;
};
