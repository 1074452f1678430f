/*
 * Fills the reward popup each time it is enabled, from the player's own ranking record and the
 * reward rows of the season's group. OnWake readies the slot pool, and RefreshReward refills it,
 * marks the player's band and starts a routine that settles the grid and rewinds the scroll.
 */
#include "events/screens/rush/PanelPopupFishRushReward.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "messages/RankingMessages.h"
#include "refdata/DataManager.h"
#include "views/events/EventTexts.h"

void PanelPopupFishRushReward::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnClose), FIELD(LabelMyRank), FIELD(ScrollViewReward), FIELD(GridReward), FIELD(OriginRewardSlot));
}

void PanelPopupFishRushReward::OnWake() {
    BtnClose->OnClick(this, [this](SceneObject&) { OutNow(); });
    m_rewardSlotList.SetTemplate(OriginRewardSlot, GridReward);
    OriginRewardSlot->SetActive(false);
}

void PanelPopupFishRushReward::RefreshReward() {
    FishRushManager& rush = FishRushManager::Instance();
    const auto mine = rush.myRecordInfo();
    // Without a record the rank is 0, which the test for marking a slot rejects.
    const int myRank = mine ? mine->Rank : 0;
    LabelMyRank->SetText(EventTexts::RankText(myRank));
    const CRefRushSeason* season = rush.RefRushSeason();
    const RowList<CRefRushReward>* rows =
        season ? DataManager::Instance().GetRushReward(season->RewardGroupID) : nullptr;
    const size_t count = rows ? rows->size() : 0;
    m_rewardSlotList.Fill(count, "{0:02}", 0, [&](UIQuestRewardSlot& slot, size_t i) {
        const CRefRushReward* row = (*rows)[i];
        slot.OnItemInit(row);
        // Both ends of a band count: a band of 4 to 10 is marked for ranks 4 and 10, not for 11.
        if (myRank >= 1 && row->RankStart <= myRank && myRank <= row->RankEnd) slot.Choice();
    });
    // A rewind left from an earlier refresh is stopped first, so that two routines never move the
    // same scroll view.
    m_rewind.Stop();
    m_rewind = StartRoutine(PooledList<UIQuestRewardSlot>::SettleAndRewind(GridReward, ScrollViewReward));
}
