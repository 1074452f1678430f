#pragma once

#include <optional>
#include <string>

#include "base/time/DateTime.h"
#include "core/popups/UIPopupPanel.h"

class Label;
class UIEventOfferBanner;
class UIFishRushRanking;
class UIFishRushTarget;
class UIToolTipButton;
struct CRefFish;

/// The rush: before a round a countdown, and during one the goal fish, the player's points and the next goal, the
/// ranking and an offer. From it the player goes on to the quests, the masters, the reward table and the goal fish's
/// lure.
class PanelPopupFishRush final : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelRush";

    void Bind(Binder& bind) override;

    /// Redraws the popup from the rush's state, and asks for the ranking when its cool-down allows.
    void Refresh();
    /// The running view from the ranking as it stands.
    void RefreshRunning();
    /// Counts down to the time, or ends at once without one.
    void SetTimer(std::optional<DateTime> targetTime);

    /// The remaining-time text of the countdowns.
    static std::string GetTimer(TimeSpan span);

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnUpdate() override;
    void OnBackButton() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetRunningDefault();
    void SetGoalFish();
    void SetNextGoal(int rank);
    void SetOffer();
    void UpdateTimer();
    void CloseAll();
    void OnClickFunction(SceneObject& go);
    void OnClickQuest();
    void OnClickMasters();
    void OnClickFish();

    Ref<SceneObject> BtnClose, BtnQuest, BtnMasters;
    Ref<Label> LabelPrevFinishedTime, LabelFinishedTime;
    Ref<UIToolTipButton> m_RankToolTip;
    Ref<UIToolTipButton> m_QuestBreakMessage;
    Ref<SceneObject> GoInReady;
    Ref<Label> LabelReadyTime;
    Ref<SceneObject> GoRunning;
    Ref<SceneObject> BtnReward;
    Ref<Label> LabelTotalPoint, LabelNextGoal;
    Ref<SceneObject> GoLoading, GoNextGoalTextBox;
    Ref<UIFishRushTarget> m_Target;
    Ref<UIFishRushRanking> m_Ranking;
    Ref<UIEventOfferBanner> m_Offer;

    DateTime m_targetTime;
    int m_BeforeTimeSec = -1;
    bool m_IsTime = false;
    const CRefFish* m_refFish = nullptr;
    /// The shop section that the banner opens.
    int m_offerSectionID = 0;
    std::string m_questLockText;
    bool m_IsClickClose = false;
};
