#pragma once

#include <string>

#include "base/time/DateTime.h"
#include "core/popups/UIPopupPanel.h"

class Label;
class UIEventOfferBanner;
class UIMastersFishList;
class UIToolTipButton;

/// The masters: the season's name and time left, its goal fish with the player's best catch of each, the player's
/// rank, points and next goal, and an offer; from it the ranking, the reward table, the quests and the rush.
class PanelPopupMasters final : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelMasters";

    void Bind(Binder& bind) override;

    /// Redraws the whole popup, and asks for the player's rank when its cool-down allows.
    void Refresh();
    /// The running view from the player's entry as it stands.
    void RefreshRunning();

    /// Set before opening when a beginner quest's shortcut leads here: closing then opens the beginner quests.
    bool IsTutorialMasters = false;

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnUpdate() override;
    void OnBackButton() override { Close(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetRunningDefault();
    void SetNextGoal(int rank);
    void SetOffer();
    void StartCountdown(DateTime target);
    void UpdateTimer();
    void Close();
    void OnClickFunction(SceneObject& go);
    void OnClickRush();

    Ref<SceneObject> BtnRanking, BtnClose, BtnQuest, BtnRush;
    Ref<Label> LabelPrevFinishedTime, LabelFinishedTime;
    Ref<Label> LabelTitle;
    Ref<UIToolTipButton> m_QuestBreakMessage;
    Ref<SceneObject> GoInReady;
    Ref<Label> LabelReadyTime;
    Ref<SceneObject> GoRunning;
    Ref<UIMastersFishList> FishList;
    Ref<UIEventOfferBanner> m_Offer;
    Ref<SceneObject> BtnRewardDetail;
    Ref<Label> LabelMyCurrentRank;
    Ref<SceneObject> BtnCurrentMyRank;
    Ref<Label> LabelNextGoal, LabelMyTotalPoint;
    Ref<SceneObject> GoNextGoalTextBox;

    DateTime m_targetTime;
    int m_BeforeTimeSec = -1;
    bool m_IsTime = false;
    int m_unlockLevel = -1;
    std::string m_rushLockText, m_questLockText;
    /// The shop section that the banner opens.
    int m_offerSectionID = 0;
    bool m_IsClickClose = false;
    bool m_IsTutorialMasters = false;
};
