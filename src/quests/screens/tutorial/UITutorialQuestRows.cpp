/*
 * Fills one pool of rows either from live quests or from quest ids, then lays them out and scrolls
 * back to the start. Both fills end in Relayout, and leftover pooled rows stay in the list
 * inactive, which is why the readers test ActiveSelf before using a row.
 */
#include "quests/screens/tutorial/UITutorialQuestRows.h"

#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "messages/QuestMessages.h"

namespace {

constexpr std::string_view kRowName = "{0:03}";

}  // namespace

void UITutorialQuestRows::Bind(Binder& bind) { bind(FIELD(m_UIGrid), FIELD(m_UIScrollView), FIELD(goOrgSlot)); }

void UITutorialQuestRows::OnWake() { m_ListQuestSlot.SetTemplate(goOrgSlot, m_UIGrid); }

void UITutorialQuestRows::ShowLive(const RecordList<CPlayerQuest>& quests, const MoveCallback& onMove) {
    m_ListQuestSlot.Fill(quests.size(), kRowName, 0, [&](UIQuestScrollViewSlot& row, size_t i) {
        row.CallbackMoveToQuest = onMove;
        row.SetInfo(quests[i], i == 0);
    });
    // Hidden rows keep no way back into the popup.
    for (const auto& row : m_ListQuestSlot.Cells()) {
        if (row && !row->ActiveSelf()) row->CallbackMoveToQuest = nullptr;
    }
    Relayout();
}

void UITutorialQuestRows::ShowCompleted(const std::vector<int>& questIDs) {
    m_ListQuestSlot.Fill(questIDs.size(), kRowName, 0,
                         [&](UIQuestScrollViewSlot& row, size_t i) { row.SetCompleteInfo(questIDs[i]); });
    Relayout();
}

void UITutorialQuestRows::Relayout() {
    // Stops a rewind still waiting from an earlier call, since filling, enabling and refreshing
    // can each ask for one in quick succession and only the latest should move the list.
    m_rewind.Stop();
    m_UIGrid->Reposition();
    m_rewind = StartRoutine(PooledList<UIQuestScrollViewSlot>::SettleAndRewind(m_UIGrid, m_UIScrollView));
}

void UITutorialQuestRows::SetScrollable(bool scrollable) {
    if (m_UIScrollView) m_UIScrollView->isScroll = scrollable;
}

void UITutorialQuestRows::HideTemplate() { goOrgSlot->SetActive(false); }

// Skips rows without a player quest before reading the state. The popup places its tutorial hand
// on the row returned, so an empty result means no hand.
Ref<UIQuestScrollViewSlot> UITutorialQuestRows::FirstInProcess() const {
    for (const auto& row : m_ListQuestSlot.Cells()) {
        if (row && row->ActiveSelf() && row->PlayerQuest() && row->PlayerQuest()->State == EQuestState::IN_PROCESS)
            return row;
    }
    return {};
}

std::vector<Ref<UIQuestScrollViewSlot>> UITutorialQuestRows::ShownRows() const {
    std::vector<Ref<UIQuestScrollViewSlot>> shown;
    for (const auto& row : m_ListQuestSlot.Cells()) {
        if (row && row->ActiveSelf()) shown.push_back(row);
    }
    return shown;
}
