/*
 * Fills a pooled list of rows over several frames, then compares the player's own row with the
 * scroll view on each late frame to choose which pinned copy shows. Show restarts the fill
 * routine, FillRow notes the player's row and writes both copies, and OnLateFrame only switches
 * them on or off. While m_mySlot is null, OnLateFrame leaves both copies as they are, so Show and
 * Clear hide them by hand.
 */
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
    m_fill.Stop();
    m_rankingSlotList.Fill(0, "{0:02}_Rank", 0, [](UIFishRushRankingSlot&, size_t) {});
    m_mySlot = nullptr;
    m_myRank = 0;
    HidePins();
}

void UIFishRushRanking::Show(const RecordList<CRushRankingRecordInfo>& records) {
    HidePins();
    m_mySlot = nullptr;
    m_myRank = 0;
    // The old fill has to end before the new one starts, because both write to the same pool.
    m_fill.Stop();
    m_fill = StartRoutine(FillRows(records));
}

// The records are taken by value, since the routine still reads them in later frames, after Show
// has returned.
Routine UIFishRushRanking::FillRows(RecordList<CRushRankingRecordInfo> records) {
    for (size_t filled = 0;;) {
        // With 25 records the counts run 10, 20, 25 over three frames. An empty list makes one
        // pass with a count of 0 and then ends.
        const size_t count = std::min(records.size(), filled + kRowsPerFrame);
        m_rankingSlotList.Fill(count, "{0:02}_Rank", 0, [&](UIFishRushRankingSlot& row, size_t i) {
            if (i >= filled) FillRow(row, records[i].get(), i);
        });
        if (filled == 0) ScrollView->ResetPosition();
        filled = count;
        if (filled >= records.size()) break;
        co_await NextFrame{};
    }
    co_await PooledList<UIFishRushRankingSlot>::SettleAndRewind(Grid, ScrollView);
}

void UIFishRushRanking::FillRow(UIFishRushRankingSlot& row, const CRushRankingRecordInfo* record, size_t index) {
    if (!record) return row.SetInfo(0, nullptr, 0);
    row.SetInfo(record->Rank, record->ProfileInfo.get(), record->Point);
    if (record->PID != AccountManager::Instance().PID()) return;
    m_myRank = record->Rank;
    m_mySlot = m_rankingSlotList.At(static_cast<int>(index));
    TopRankSlot->SetInfo(record->Rank, record->ProfileInfo.get(), record->Point);
    BottomRankSlot->SetInfo(record->Rank, record->ProfileInfo.get(), record->Point);
}

void UIFishRushRanking::OnLateFrame() {
    if (!m_mySlot || !m_mySlot->ActiveSelf() || !ScrollView->CanMove(1)) return;
    const Ref<Widget> row = m_mySlot->GetComponent<Widget>();
    const Ref<Widget> view = ScrollView;
    if (!row || !view) return;
    const UIRect rowRect = row->ScreenRect();
    const UIRect viewRect = view->ScreenRect();
    // Screen y grows upwards, so a row whose top is at 520 in a view that ends at 500 counts as
    // above, even if part of it still shows.
    const bool above = rowRect.max.y > viewRect.max.y;
    const bool below = rowRect.min.y < viewRect.min.y;
    if (TopRankSlot->ActiveSelf() != above) TopRankSlot->SetActive(above);
    // First place never gets the bottom copy.
    const bool bottom = below && m_myRank != FIRSTRANK;
    if (BottomRankSlot->ActiveSelf() != bottom) BottomRankSlot->SetActive(bottom);
}
