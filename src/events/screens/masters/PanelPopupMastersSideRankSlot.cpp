/*
 * Keeps a rank with its fish and opens them in the bound fish list on a tap.
 */
#include "events/screens/masters/PanelPopupMastersSideRankSlot.h"

#include "engine/scene/Binder.h"
#include "events/screens/masters/PanelPopupMastersRankingFishList.h"

void PanelPopupMastersSideRankSlot::Bind(Binder& bind) { bind(FIELD(BtnClickSlot), FIELD(FishList)); }

void PanelPopupMastersSideRankSlot::OnWake() {
    BtnClickSlot->OnClick(this, [this](SceneObject&) { FishList->Show(m_rank, m_fishList); });
}

void PanelPopupMastersSideRankSlot::SetInfo(int rank, const RecordList<CMastersRankingFishInfo>& fishList) {
    m_rank = rank;
    m_fishList = fishList;
    // Hide follows at once, so the list is filled but closed; it also runs the list's onHide if
    // one is set.
    FishList->Show(rank, fishList);
    FishList->Hide();
}
