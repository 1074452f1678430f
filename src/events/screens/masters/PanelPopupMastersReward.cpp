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
    const MastersManager& masters = MastersManager::Instance();
    const auto mine = masters.myRecordInfo();
    const int myRank = mine ? mine->Rank : 0;
    LabelMyRank->SetText(EventTexts::RankText(myRank));
    const int group = masters.RewardGroupID();
    const RowList<CRefMastersReward>* rows = group != 0 ? DataManager::Instance().GetMastersReward(group) : nullptr;
    m_rewardSlotList.Fill(rows ? rows->size() : 0, "{0:02}", 0, [&](UIEventRankRewardRow& slot, size_t i) {
        const CRefMastersReward& row = *(*rows)[i];
        slot.OnItemInit(row);
        slot.Choice(myRank >= 1 && row.RankStart <= myRank && myRank <= row.RankEnd);
    });
    m_rewind.Stop();
    m_rewind = StartRoutine(PooledList<UIEventRankRewardRow>::SettleAndRewind(GridReward, ScrollViewReward));
}
