#pragma once

#include <string>
#include <vector>

#include "core/popups/UIPopupPanel.h"
#include "quests/QuestEventInfo.h"

class Label;
class Sprite;
struct CRefQuest;

/// Shows, one card after another, the quests that advanced since it last ran: each with its old state, then its new
/// value, a flourish when the goal is reached, a hold of two seconds. With more than two cards a skip ends them all.
class PanelPopupQuestProgress final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Adds the entries to the cards still to show, normal quests first, and starts the cards unless they run.
    void SetQuestListinfo(const std::vector<ProgressInfo>& pCPlayerQuest);
    /// The change clip has come to the moment at which the card may go on.
    void OnAniEvent() { m_IsAniEvent = true; }
    void SetQuestinfo(const CPlayerQuest& pCPlayerQuest, const CRefQuest* pCRefQuest);
    static std::string GetItemText(EQuestConditionType conditionType, int key);

    /// Normal, unlock, weekly, then the others; within one, those that were in process first. Stable.
    static void Order(std::vector<ProgressInfo>& entries);

    const std::vector<ProgressInfo>& Cards() const { return m_CPlayerQuest; }
    bool IsRunning() const { return m_ProgressRoutine.IsRunning(); }
    float Gauge() const;

protected:
    void OnWake() override;
    void OnOut() override;

private:
    Routine Sequence();
    void OnClickBack(SceneObject&);
    /// The card may go on at once, or after this clip's event.
    void PlayChange(const std::string& clip);
    void ShowCount(int value, int target);
    /// At the top of the screen; over a catch's result, below its name, grade and stars.
    void PlaceCard();

    Ref<Label> m_TitleLabel, m_InfoLabel;
    Ref<Sprite> m_ProgressBar;
    Ref<Label> m_PointNum, m_ScoreNum;
    Ref<SceneObject> m_ScoreInfo;
    Ref<Label> m_QuestCountNum;
    Ref<SceneObject> m_CompleteGroup, m_GetGroup;
    Ref<AnimationPlayer> m_ProgressAni;
    std::string m_ProgressInAniClip, m_ProgressOutAniClip;
    Ref<AnimationPlayer> m_ChangeCountAni;
    std::string m_ChangeScoreAniClip, m_ChangeCountAniClip;
    Ref<SceneObject> m_BackBtn;
    /// How far below the top of the screen the card comes in over a catch's result.
    float m_CardTopOverResult = 0;

    EQuestGoalType m_GoalType{};
    bool m_IsAniEvent = false;
    bool m_IsSkip = false;
    bool m_isSkipBtnClick = false;
    std::vector<ProgressInfo> m_CPlayerQuest;
    RoutineHandle m_ProgressRoutine;
    float m_cardTop = 0;
};
