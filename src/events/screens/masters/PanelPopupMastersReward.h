#pragma once

#include "core/popups/UIPopupPanel.h"
#include "views/PooledList.h"
#include "views/rankings/UIQuestRewardSlot.h"

class Label;

/// The masters' reward table: every band of ranks of the season with what it earns, the one that holds the player's
/// rank marked.
class PanelPopupMastersReward final : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelMastersReward";

    void Bind(Binder& bind) override;

    const PooledList<UIQuestRewardSlot>& Rows() const { return m_rewardSlotList; }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnBackButton() override { OutNow(); }

private:
    Routine FillInTurns();
    /// Shows the first `count` bands of the season's table; gives how many it has.
    size_t FillRows(size_t count);

    Ref<SceneObject> BtnClose;
    Ref<SceneObject> BtnRanking;
    Ref<Label> LabelMyRank;
    Ref<ScrollView> ScrollViewReward;
    Ref<Grid> GridReward;
    Ref<UIQuestRewardSlot> OriginRewardSlot;

    PooledList<UIQuestRewardSlot> m_rewardSlotList;
    RoutineHandle m_rewind;
    RoutineHandle m_fill;
};
