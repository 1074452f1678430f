#pragma once

#include "core/popups/UIPopupPanel.h"
#include "events/screens/masters/UIMastersRankingSlot.h"
#include "views/PooledList.h"

class Label;
class PanelPopupMastersRankingFishList;
class UIToolTipButton;

/// The masters ranking: one row a player in the server's order, the player's own row pinned above the list while it is
/// scrolled out at the top and below it always, and the fish that a ranked player caught on request.
class PanelPopupMastersRanking final : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelMastersRanking";

    void Bind(Binder& bind) override;

    /// Draws the rows again from the masters' ranking; each ranking answer calls it, shown or not.
    void RefreshRanking();

    const PooledList<UIMastersRankingSlot>& Rows() const { return m_rankingSlotList; }
    Ref<UIMastersRankingSlot> TopPin() const { return TopRankingSlot; }
    Ref<UIMastersRankingSlot> BottomPin() const { return BottomRankingSlot; }
    Ref<PanelPopupMastersRankingFishList> RowFishList() const { return FishList; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnIn(bool isFirstCall) override;
    void OnUpdate() override;
    void OnBackButton() override { OutNow(); }

private:
    void OnOpenFishList(UIMastersRankingSlot& row, SceneObject& fishParent, int rank,
                        const UIMastersRankingSlot::FishList& fishList);
    void Reposition();
    Routine FillInTurns();
    void FillRows(size_t count);

    Ref<SceneObject> BtnClose;
    Ref<SceneObject> BtnReward;
    Ref<Label> LabelMyRank;
    Ref<ScrollView> ScrollViewRanking;
    Ref<Grid> TableRanking;
    Ref<UIMastersRankingSlot> OriginRankingSlot;
    Ref<UIMastersRankingSlot> TopRankingSlot;
    Ref<UIMastersRankingSlot> BottomRankingSlot;
    Ref<PanelPopupMastersRankingFishList> FishList;
    Ref<UIToolTipButton> m_RankToolTip;

    Ref<UIMastersRankingSlot> m_mySlot;
    int m_myRank = 0;
    int m_lastRank = -1;
    PooledList<UIMastersRankingSlot> m_rankingSlotList;
    RoutineHandle m_rewind;
    RoutineHandle m_fill;
};
