#pragma once

#include "core/popups/UIPopupPanel.h"
#include "views/PooledList.h"
#include "views/rankings/UIQuestRewardSlot.h"

class Label;

/// The rush's reward table: every band of ranks of the season with what it earns, the player's marked.
class PanelPopupFishRushReward final : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelRushReward";

    void Bind(Binder& bind) override;

    void RefreshReward();
    const PooledList<UIQuestRewardSlot>& Rows() const { return m_rewardSlotList; }

protected:
    void OnWake() override;
    void OnBackButton() override { OutNow(); }

private:
    void OnEnable() override { RefreshReward(); }

    Ref<SceneObject> BtnClose;
    Ref<Label> LabelMyRank;
    Ref<ScrollView> ScrollViewReward;
    Ref<Grid> GridReward;
    Ref<UIQuestRewardSlot> OriginRewardSlot;

    PooledList<UIQuestRewardSlot> m_rewardSlotList;
    RoutineHandle m_rewind;
};
