#include "events/screens/rush/UIFishRushRanking.h"

#include "engine/scene/Binder.h"
#include "events/screens/rush/UIFishRushRankingSlot.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"

void UIFishRushRanking::Bind(Binder& bind) {
    bind(FIELD(ScrollView), FIELD(Grid), FIELD(OriginRankSlot), FIELD(TopRankSlot), FIELD(BottomRankSlot));
}

void UIFishRushRanking::OnWake() {
    m_rankingSlotList.SetTemplate(OriginRankSlot, Grid);
    OriginRankSlot->SetActive(false);
    HidePins();
}

void UIFishRushRanking::HidePins() {
    TopRankSlot->SetActive(false);
    BottomRankSlot->SetActive(false);
}

void UIFishRushRanking::Clear() {
    m_rankingSlotList.Fill(0, "{0:02}_Rank", 0, [](UIFishRushRankingSlot&, size_t) {});
    m_mySlot = nullptr;
    m_myRank = 0;
    HidePins();
}

void UIFishRushRanking::Show(const std::vector<std::shared_ptr<CRushRankingRecordInfo>>& records) {
    HidePins();
    m_mySlot = nullptr;
    m_myRank = 0;
    const int64_t me = AccountManager::Instance().PID();
    m_rankingSlotList.Fill(records.size(), "{0:02}_Rank", 0, [&](UIFishRushRankingSlot& row, size_t i) {
        const CRushRankingRecordInfo* record = records[i].get();
        if (!record) {
            row.SetInfo(0, nullptr, 0);
            return;
        }
        row.SetInfo(record->Rank, record->ProfileInfo.get(), record->Point);
        if (record->PID != me) return;
        m_myRank = record->Rank;
        m_mySlot = m_rankingSlotList.At(static_cast<int>(i));
        TopRankSlot->SetInfo(record->Rank, record->ProfileInfo.get(), record->Point);
        BottomRankSlot->SetInfo(record->Rank, record->ProfileInfo.get(), record->Point);
    });
    m_rewind.Stop();
    m_rewind = StartRoutine(PooledList<UIFishRushRankingSlot>::SettleAndRewind(Grid, ScrollView));
}

void UIFishRushRanking::OnLateFrame() {
    if (!m_mySlot || !m_mySlot->ActiveSelf() || !ScrollView->CanMove(1)) return;
    const Ref<Widget> row = m_mySlot->GetComponent<Widget>();
    const Ref<Widget> view = ScrollView;
    if (!row || !view) return;
    const UIRect rowRect = row->ScreenRect();
    const UIRect viewRect = view->ScreenRect();
    const bool above = rowRect.max.y > viewRect.max.y;
    const bool below = rowRect.min.y < viewRect.min.y;
    if (TopRankSlot->ActiveSelf() != above) TopRankSlot->SetActive(above);
    const bool bottom = below && m_myRank != FIRSTRANK;
    if (BottomRankSlot->ActiveSelf() != bottom) BottomRankSlot->SetActive(bottom);
}
