#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/Event.h"
#include "core/CommonDefine.h"
#include "core/SingletonComponent.h"
#include "messages/Enums.h"
#include "messages/Fwd.h"
#include "quests/TutorialHints.h"
#include "refdata/tables/RowList.h"

struct CPlayerQuest;
struct CQuestEventInfo;
struct CRefTutorialQuestGroup;

/// Leads a new player through the tutorial's steps: decides from the beginner quests when one is complete, reports it,
/// and says which features are open yet.
class TutorialManager final : public SingletonComponent<TutorialManager> {
public:
    using eHint = TutorialHints::eHint;
    using eMainTabState = CommonDefine::eMainTabState;
    using eFishingStep = CommonDefine::eFishingStep;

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
    static void ResetUIActive();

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
    void OnMasterBtn();

    // What the screens report while the tutorial runs
    /// The lobby has finished opening.
    void ProcessOpenPanelMain();
    void ProcessOpenLurePopup();
    void ProcessCloseLurePopup();
    /// The beginner-quest popup has opened, or closed.
    void ProcessOpenTutorialPopup();
    void ProcessCloseTutorialPopup();
    /// A step of a cast, a bite or a fight, on the lobby or the fishing screen.
    void CallbackFishingStep(eFishingStep step);
    /// The lobby has turned to another page.
    void CallbackOnTabChange(eMainTabState page);
    /// A lure has been put in use.
    void OnLureEquipEvent();
    /// A fish card has been selected in the lure popup.
    void CallbackSelectLure(int fishID);

    /// Guides the player to a page: the target tab's alert and a drag hint towards it.
    void SetAlertAndDrag(eMainTabState target);
    /// Guides the player to the home page and there to the beginner-quest entry.
    void ProcessMainTap();
    /// Whether a quest of the beginner-quest step asks for a lure that the player owns and does not use; false as
    /// soon as one such lure is in use.
    bool CheckNotEquipQuestLure(int questStep) const;
    /// The same for one fish's lure.
    bool CheckNotEquipQuestLure_2(int questStep, int fishID) const;
    /// Sends the player to the beginner-quest entry while a quest's lure waits to be put in use.
    void SetLureSelectDragGroup();
    int SubStep() const { return m_CompleteTutorialSubStep; }

    /// What the tutorial shows; the screens follow it.
    TutorialHints Hints;
    /// The page the lobby shows; the home page until the lobby says.
    std::function<eMainTabState()> CurrentPage;
    /// Whether the player's lure of a fish is in use; none when the player has no such lure.
    std::function<std::optional<bool>(int fishID)> IsLureInUse;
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
    /// Let the lure popup report its selected fish to `CallbackSelectLure`, or stop it.
    Event<bool> LureSelectReportWanted;
    /// The lobby should redraw the event list's beginner-quest entry.
    Event<> TutorialEntryChanged;
    /// The first title pass: the screens' pages and fishing steps should be reported from now on.
    Event<> ScreensLinkWanted;
    /// The lobby has opened and set its groups up anew: they should show what the tutorial shows again.
    Event<> LobbyOpened;

private:
    using Quests = RecordList<CPlayerQuest>;
    enum Step { kFirstCatch = 1, kOpenQuests, kFirstMileStone, kLure, kMasters, kLureLevel, kBattle, kBooster };

    void SetCallback();
    void SetStepLayout(int step);
    void Init();
    void HideStep1Messages();
    void OnOffEventListTutorialTap(eMainTabState page);
    void SetPageArrows(bool shown);
    eMainTabState Page() const { return CurrentPage ? CurrentPage() : eMainTabState::Main; }
    /// The fish of a beginner quest that waits for its lure to be put in use; 0 for none, -1 when it is in use.
    int QuestLureState(int questID, int fishID) const;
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
    int m_CompleteTutorialSubStep = 0;
    /// The page that the drag hints on show lead to.
    eMainTabState m_DragTarget = eMainTabState::Main;
    bool bIsFirstInit = true;
};
