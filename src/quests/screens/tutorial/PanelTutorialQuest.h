#pragma once

#include "core/popups/UIPopupPanel.h"

class Label;
class UIMileStoneSlot;
class UIQuestScrollViewSlot;
class UITutorialMileStones;
class UITutorialQuestRows;
class UITutorialQuestSteps;

/// The popup of the beginner quests: the step buttons, the quests of the chosen step, the player's points and the
/// milestone strip. It tells the tutorial when it opens and closes, and places the tutorial's tapping hand on the
/// quest to play next or on the first milestone. Only its close button closes it.
class PanelTutorialQuest final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Fills the points, the step buttons, the chosen step's rows and the strip.
    void UpdateSlot();
    /// Picks a step, 1 to 6, and shows its rows; the hand points at the next quest when the step is the one played.
    void SelectQuestStep(int step);
    /// Points the hand at the first running quest once the popup is in front and the tutorial's delay has passed.
    void SetTapBtn();
    /// Puts the hand on the first milestone, holding the rows still, or takes it away.
    void SetTutorialMileStone(bool active);

    int SelectedStep() const { return m_SelectQuestStep; }
    Ref<UITutorialQuestSteps> Steps() const { return m_Steps; }
    Ref<UITutorialQuestRows> Rows() const { return m_Rows; }
    Ref<UITutorialMileStones> MileStones() const { return m_MileStones; }
    Ref<SceneObject> Hand() const { return m_TutorialHand; }
    /// Whether a hand placement waits for its moment.
    bool IsHandPending() const { return m_TapQuestSlotTask.IsRunning(); }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void UpdateQuestSlot(int step);
    void SetQuestSlot();
    void SetCompleteQuestSlot(int step);
    void CallbackRefreshQuestSlot();
    void CallbackMileStoneRefresh();
    void CallbackMoveToQuest(UIQuestScrollViewSlot& row);
    Routine TapQuestSlot(Ref<UIQuestScrollViewSlot> row);

    Ref<Label> m_TitleLabel, m_MyPoint;
    Ref<SceneObject> BtnClose;
    Ref<SceneObject> m_TutorialHand;
    Ref<UITutorialQuestSteps> m_Steps;
    Ref<UITutorialQuestRows> m_Rows;
    Ref<UITutorialMileStones> m_MileStones;

    int m_SelectQuestStep = 0;
    RoutineHandle m_TapQuestSlotTask;
};
