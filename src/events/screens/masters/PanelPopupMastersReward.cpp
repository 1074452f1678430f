/*
 * Lists the season's reward bands and marks the one that holds the player's rank. OnIn writes the
 * rank and starts FillInTurns, which calls FillRows with a growing count until the whole table is
 * shown, and only then rewinds the scroll view. The rank and the table are read again on each
 * pass, so a change in the middle of the fill shows up in the next frame.
 */
#include "events/screens/masters/PanelPopupMastersReward.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "events/MastersManager.h"
#include "events/screens/EventRoutes.h"
#include "messages/RankingMessages.h"
#include "refdata/DataManager.h"
#include "views/events/EventTexts.h"

void PanelPopupMastersReward::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnClose), FIELD(BtnRanking), FIELD(LabelMyRank), FIELD(ScrollViewReward), FIELD(GridReward),
         FIELD(OriginRewardSlot));
}

void PanelPopupMastersReward::OnWake() {
    BtnClose->OnClick(this, [this](SceneObject&) { OutNow(); });
    BtnRanking->OnClick(this, [this](SceneObject&) {
        EventRoutes::Open(EventRoutes::kMastersRanking);
        OutNow();
    });
    m_rewardSlotList.SetTemplate(OriginRewardSlot, GridReward);
    OriginRewardSlot->SetActive(false);
}

void PanelPopupMastersReward::OnIn(bool) {
    const auto mine = MastersManager::Instance().myRecordInfo();
    LabelMyRank->SetText(EventTexts::RankText(mine ? mine->Rank : 0));
    // An earlier opening may still be filling; two fills at once would set different row counts on
    // the same list.
    m_fill.Stop();
    m_fill = StartRoutine(FillInTurns());
}

Routine PanelPopupMastersReward::FillInTurns() {
    // A band a frame after the first few, so that their pictures do not all come in one frame.
    constexpr size_t kFirstRows = 2;
    // With five bands the passes ask for 2, 3, 4 and 5 rows, and the fourth ends the loop. An
    // empty or absent table gives a total of 0 and ends it on the first pass.
    for (size_t count = kFirstRows;; ++count) {
        const size_t total = FillRows(count);
        if (count >= total) break;
        co_await NextFrame{};
    }
    m_rewind.Stop();
    m_rewind = StartRoutine(PooledList<UIQuestRewardSlot>::SettleAndRewind(GridReward, ScrollViewReward));
}

size_t PanelPopupMastersReward::FillRows(size_t count) {
    const MastersManager& masters = MastersManager::Instance();
    const auto mine = masters.myRecordInfo();
    const int myRank = mine ? mine->Rank : 0;
    const int group = masters.RewardGroupID();
    // Group 0 stands for no reward table and is not looked up.
    const RowList<CRefMastersReward>* rows = group != 0 ? DataManager::Instance().GetMastersReward(group) : nullptr;
    const size_t total = rows ? rows->size() : 0;
    m_rewardSlotList.Fill(std::min(count, total), "{0:02}", 0, [&](UIQuestRewardSlot& slot, size_t i) {
        const CRefMastersReward* row = (*rows)[i];
        slot.OnItemInit(row);
        // Both ends of a band belong to it: a band from 4 to 10 is marked for rank 4 and for rank
        // 10. Rank 0, used when the player has no record, marks none.
        if (myRank >= 1 && row->RankStart <= myRank && myRank <= row->RankEnd) slot.Choice();
    });
    return total;
}
