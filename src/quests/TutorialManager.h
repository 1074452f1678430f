#pragma once

#include <memory>

#include "base/Event.h"
#include "core/SingletonComponent.h"
#include "messages/Enums.h"
#include "messages/Fwd.h"
#include "refdata/tables/RowList.h"

struct CPlayerQuest;
struct CQuestEventInfo;
struct CRefTutorialQuestGroup;

/// Leads a new player through the tutorial's steps: decides from the beginner quests when one is complete, reports it,
/// and says which features are open yet.
class TutorialManager final : public SingletonComponent<TutorialManager> {
public:
    enum class eTutorialUIActive {
        Single,
        EventList_Tutorial,
        MainMaster,
        EventList_Master,
        BattleBtn,
        AllMainAlert,
        Bootster,
        EventList_All,
        MainRush,
        FreeReward,
    };

    static constexpr const char* PlayerPrefs_Tutorial_2_2 = "PlayerPrefs_Tutorial_2_2";
    static constexpr const char* PlayerPrefs_Tutorial_3_2 = "PlayerPrefs_Tutorial_3_2";
    static constexpr const char* PlayerPrefs_TutorialFirstBattle = "PlayerPrefs_TutorialFirstBattle";
    static constexpr const char* PlayerPrefs_TutorialLureDrag = "PlayerPrefs_TutorialLureDrag";

    /// The step being played; after the last, still the last.
    static int CurTutorialStep();
    static int MaxTutorialStep() { return Instance().m_MaxTutorialStep; }
    static bool IsCompleteTutorial();
    /// Whether the feature is open yet.
    static bool CheckUIActive(eTutorialUIActive feature);

    static void SetMaxTutorialStep(int step) { Instance().m_MaxTutorialStep = step; }
    static void SetCompleteTutorialStep(int step);
    static void SetTutorialEventState(ETutorialEventState state) { Instance().m_TutorialEventState = state; }
    /// Hides every hint and opens every gated part of the lobby.
    static void ResetUIActive() { Instance().HintsReset(); }

    // What has been shown once on this device. A getter is true until its setter has been called.
    static void InitPlayerPrefs();
    static bool GetTutorialFirstBattle();
    static void SetTutorialFirstBattle();
    static bool GetTutorialLureDrag();
    static void SetTutorialLureDrag();

    /// The beginner-quest step of the present or the last tutorial step; 0 when it has none.
    int GetQuestStep() const;
    int GetMaxQuestStep() const;
    /// Null when the step has no quests.
    const RowList<CRefTutorialQuestGroup>* GetTutorialQuestGroup() const;

    /// Sets the present step up. `bTitle`: the player has just come from the title.
    void SetInitStep(bool bTitle);
    void OnMasterBtn() const { MastersButtonOpened(); }
    /// The beginner-quest popup has opened, or closed.
    void ProcessOpenTutorialPopup();
    void ProcessCloseTutorialPopup();
    /// A pack's presentation has ended. The first one after the tutorial is followed by the feedback popup.
    void CallbackPackFinishResult();

    /// What the beginner quest that the player picked asks for; 0 for none.
    int SelectQuestBooster = 0;
    int SelectQuestLure = 0;

    /// With the step, for the analytics.
    Event<int> StepCompleted;

    // News for the screens that show the tutorial
    /// With the step whose hints are due.
    Event<int> StepStarted;
    Event<> HintsReset;
    Event<> EventListChanged;
    Event<> MastersButtonOpened;
    Event<> MastersQuestCompleted;
    Event<> FirstMileStoneClaimed;
    Event<> AllMileStonesClaimed;
    Event<> BeginnerEventCompleted;
    Event<> FeedbackPopupWanted;

    // What the tutorial asks of the beginner-quest popup
    /// Point the hand at the first quest in process.
    Event<> TapNextQuestWanted;
    /// Put the hand on the first milestone, or take it away.
    Event<bool> MileStoneHintWanted;
    /// Open the popup.
    Event<> TutorialPopupWanted;

private:
    using Quests = RecordList<CPlayerQuest>;

    void SetCallback();
    void InitTitle();
    void CallbackTutorialEvent(ETutorialEventState state);
    void CallbackTutorialQuestEvent();
    void CallbackNotifyQuestProgress(const CQuestEventInfo& event, const Quests& pushed);
    void CallbackMileStoneRewardAck(EEventType type);
    bool CheckCompleteStep1(const Quests& pushed) const;
    bool CheckCompleteQuest(const Quests* pushed) const;
    void CheckMasters(const Quests& pushed) const;
    void SendCompleteTutorial();

    int m_MaxTutorialStep = 8;
    int m_CompleteTutorialStep = 0;
    ETutorialEventState m_TutorialEventState = ETutorialEventState::NONE;
    /// The completed step from which the event list shows every event.
    int EventListAllStep = 7;
    bool m_isFeedbackDue = false;
};
