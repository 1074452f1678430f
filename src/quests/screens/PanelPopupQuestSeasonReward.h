#pragma once

#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"
#include "quests/screens/QuestRewardRows.h"

class Grid;
class Label;
class ScrollView;

/// The milestone rewards that a finished season left, one season after another, and their claim.
class PanelPopupQuestSeasonReward final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Shows the next stored reward; the slots of an earlier one stay when it has none.
    void SetSeasonReward();
    /// Opens as a step of the lobby's queue of popups, which goes on when it closes.
    void PlayQueued();

    EEventType EventType() const { return m_eEventType; }
    int SeasonID() const { return m_SeasonID; }
    const Refs<UIQuestSeasonRewardSlot>& Slots() const { return m_RewardList; }

    void OnBackButton() override { OutNow(); }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void OnClickClaim(SceneObject&);
    void OnClickClose(SceneObject&) { OutNow(); }

    Ref<Label> m_LabelSeasonName;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<SceneObject> BtnClaim, BtnClose;
    Ref<UIQuestSeasonRewardSlot> m_Contents;
    EEventType m_eEventType = EEventType::NONE;
    int m_SeasonID = 0;
    Refs<UIQuestSeasonRewardSlot> m_RewardList;
    bool m_isQueued = false;
};
