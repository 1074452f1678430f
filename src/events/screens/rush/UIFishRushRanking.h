#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "messages/Fwd.h"
#include "views/PooledList.h"

class UIFishRushRankingSlot;
struct CRushRankingRecordInfo;

/// The rush ranking: a row for each entry in the server's order, and copies of the player's own row pinned to the top
/// or the bottom of the list while the row itself is scrolled out of sight above or below.
class UIFishRushRanking final : public Component {
public:
    static constexpr int FIRSTRANK = 1;

    void Bind(Binder& bind) override;

    /// Fills the rows, a few more each frame so that a long ranking does not hold one frame up; the entry of the
    /// player, if any, fills the pinned copies as well.
    void Show(const RecordList<CRushRankingRecordInfo>& records);
    /// Hides every row and both copies.
    void Clear();
    void HidePins();

    int MyRank() const { return m_myRank; }
    Ref<UIFishRushRankingSlot> MySlot() const { return m_mySlot; }
    const PooledList<UIFishRushRankingSlot>& Rows() const { return m_rankingSlotList; }
    Ref<UIFishRushRankingSlot> TopPin() const { return TopRankSlot; }
    Ref<UIFishRushRankingSlot> BottomPin() const { return BottomRankSlot; }

private:
    /// Rows made and filled in one frame.
    static constexpr size_t kRowsPerFrame = 10;

    void OnWake() override;
    void OnLateFrame() override;
    Routine FillRows(RecordList<CRushRankingRecordInfo> records);
    void FillRow(UIFishRushRankingSlot& row, const CRushRankingRecordInfo* record, size_t index);

    Ref<::ScrollView> ScrollView;
    Ref<::Grid> Grid;
    Ref<UIFishRushRankingSlot> OriginRankSlot;
    Ref<UIFishRushRankingSlot> TopRankSlot;
    Ref<UIFishRushRankingSlot> BottomRankSlot;

    PooledList<UIFishRushRankingSlot> m_rankingSlotList;
    Ref<UIFishRushRankingSlot> m_mySlot;
    int m_myRank = 0;
    RoutineHandle m_fill;
};
