/*
 * Moves a new player from one tutorial step to the next and answers which features are open at the
 * present progress. The quest manager's callbacks, added on the first title pass, test the step's
 * beginner quests. A step that is done goes through `SendCompleteTutorial`, which reports it,
 * raises the completed count and lays out what follows. That count and the event state together
 * decide when the tutorial is over, and the feature checks read them too.
 */
#include "quests/TutorialManager.h"

#include "core/CommonDefine.h"
#include "engine/device/Preferences.h"
#include "protocol/news/TackleNews.h"
#include "protocol/requests/PlayerRequests.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"

namespace {

/// The beginner-quest step of each tutorial step.
constexpr std::array kQuestSteps{1, 1, 1, 2, 3, 4, 5, 6};

// Steps count from 1 and the table from 0: step 4 reads entry 3 and gives 2. Step 0 or 9 gives 0,
// which stands for no quest step.
int QuestStepOf(int step) {
    return step >= 1 && step <= static_cast<int>(kQuestSteps.size()) ? kQuestSteps[step - 1] : 0;
}

template <class Test>
bool AnyQuest(const RecordList<CPlayerQuest>& quests, Test test) {
    // Entries in the list may be null and are skipped.
    return std::any_of(quests.begin(), quests.end(), [&](const auto& quest) { return quest && test(*quest); });
}

}  // namespace

int TutorialManager::CurTutorialStep() {
    const int completed = Instance().m_CompleteTutorialStep;
    // With a maximum of 8, 3 completed gives step 4, and 8 completed still gives 8.
    return completed < MaxTutorialStep() ? completed + 1 : MaxTutorialStep();
}

bool TutorialManager::IsCompleteTutorial() {
    const TutorialManager& self = Instance();
    // Completing the last step is not enough: until the event state is COMPLETE too, the tutorial
    // goes on at its last step.
    return self.m_CompleteTutorialStep >= self.m_MaxTutorialStep &&
           self.m_TutorialEventState == ETutorialEventState::COMPLETE;
}

bool TutorialManager::CheckUIActive(eTutorialUIActive feature) {
    using enum eTutorialUIActive;
    if (IsCompleteTutorial()) return true;
    const int completed = Instance().m_CompleteTutorialStep;
    switch (feature) {
        case EventList_Tutorial: return completed >= kFirstCatch;
        case Single: return completed >= kFirstMileStone;
        case MainMaster: return completed >= kLure;
        case EventList_Master:
            // Four completed steps open this only if the masters quest is completed; five open it
            // regardless, and three do not.
            if (completed != kLure) return completed > kLure;
            return QuestManager::Instance().IsCompletedTutorialQuest(CommonDefine::Values().TutorialMastersQuestID);
        case BattleBtn:
        case AllMainAlert: return completed >= kLureLevel;
        case Bootster:
        case MainRush:
        case FreeReward: return completed >= kBattle;
        case EventList_All: return completed >= Instance().EventListAllStep;
    }
    return true;
}

void TutorialManager::SetCompleteTutorialStep(int step) {
    // The count is cut to the maximum, so the maximum has to be set first when both change.
    Instance().m_CompleteTutorialStep = std::min(step, MaxTutorialStep());
}

void TutorialManager::InitPlayerPrefs() {
    for (const char* key : {PlayerPrefs_Tutorial_2_2, PlayerPrefs_Tutorial_3_2, PlayerPrefs_TutorialFirstBattle,
                            PlayerPrefs_TutorialLureDrag}) {
        Preferences::Instance().SetInt(key, 0);
    }
}

bool TutorialManager::GetTutorialFirstBattle() {
    return Preferences::Instance().GetInt(PlayerPrefs_TutorialFirstBattle) <= 0;
}

void TutorialManager::SetTutorialFirstBattle() { Preferences::Instance().SetInt(PlayerPrefs_TutorialFirstBattle, 1); }

bool TutorialManager::GetTutorialLureDrag() {
    return Preferences::Instance().GetInt(PlayerPrefs_TutorialLureDrag) <= 0;
}

void TutorialManager::SetTutorialLureDrag() { Preferences::Instance().SetInt(PlayerPrefs_TutorialLureDrag, 1); }

int TutorialManager::GetQuestStep() const { return QuestStepOf(CurTutorialStep()); }

int TutorialManager::GetMaxQuestStep() const { return QuestStepOf(m_MaxTutorialStep); }

const RowList<CRefTutorialQuestGroup>* TutorialManager::GetTutorialQuestGroup() const {
    return DataManager::Instance().GetTutorialQuestList(GetQuestStep());
}

void TutorialManager::SetInitStep(bool bTitle) {
    if (bTitle) {
        // The exchange lets the callbacks be added once, however often the player returns to the
        // title.
        if (std::exchange(bIsFirstInit, false)) {
            SetCallback();
            ScreensLinkWanted();
        }
        InitTitle();
        // `Init` leaves some hints as they were, so a title pass clears them here before the
        // layout.
        ResetUIActive();
        TutorialEntryChanged();
    }
    if (IsCompleteTutorial()) return ResetUIActive();
    SetStepLayout(CurTutorialStep());
    StepStarted(CurTutorialStep());
}

void TutorialManager::SetCallback() {
    QuestManager& quests = QuestManager::Instance();
    quests.CallbackTutorialEvent.Add(this, &TutorialManager::CallbackTutorialEvent);
    quests.CallbackTutorialQuestEvent.Add(this, &TutorialManager::CallbackTutorialQuestEvent);
    quests.CallbackNotifyQuestProgress.Add(this, &TutorialManager::CallbackNotifyQuestProgress);
    quests.CallbackTutorialMileStoneRewardAck.Add(this, &TutorialManager::CallbackMileStoneRewardAck);
    TackleNews::Instance().LureUseDelegateEvent.Add(this, &TutorialManager::OnLureEquipEvent);
}

void TutorialManager::InitTitle() {
    const auto found =
        std::find(kQuestSteps.begin(), kQuestSteps.end(), QuestManager::Instance().TutorialDisplayQuestOrderID);
    // The first table entry with the displayed quest step gives the tutorial step: 5 stands at
    // index 6, so the list opens fully at 1 + 6 = 7 completed steps. A number that is not in the
    // table keeps the former threshold.
    if (found != kQuestSteps.end()) EventListAllStep = kFirstCatch + static_cast<int>(found - kQuestSteps.begin());
    EventListChanged();
}

void TutorialManager::CallbackTutorialEvent(ETutorialEventState state) {
    m_TutorialEventState = state;
    if (state != ETutorialEventState::COMPLETE) return;
    BeginnerEventCompleted();
    m_isFeedbackDue = CommonDefine::Values().FeedbackPopUP;
    EventListChanged();
}

void TutorialManager::CallbackPackFinishResult() {
    // Clearing the flag as it is read keeps later packs from asking for the popup again.
    if (std::exchange(m_isFeedbackDue, false)) FeedbackPopupWanted();
}

void TutorialManager::CallbackTutorialQuestEvent() {
    if (!IsCompleteTutorial() && CurTutorialStep() > kFirstMileStone && CheckCompleteQuest(nullptr))
        SendCompleteTutorial();
}

void TutorialManager::CallbackNotifyQuestProgress(const CQuestEventInfo& event, const Quests& pushed) {
    if (IsCompleteTutorial() || event.EventType != EEventType::BEGINNER_QUEST) return;
    // This comes first, as `SendCompleteTutorial` below may move the player past the masters step.
    if (CurTutorialStep() == kMasters) CheckMasters(pushed);
    if (CurTutorialStep() == kFirstCatch ? CheckCompleteStep1(pushed) : CheckCompleteQuest(&pushed))
        SendCompleteTutorial();
}

void TutorialManager::CallbackMileStoneRewardAck(EEventType type) {
    if (IsCompleteTutorial() || type != EEventType::BEGINNER_QUEST) return;
    if (CurTutorialStep() == kFirstMileStone) {
        FirstMileStoneClaimed();
        SendCompleteTutorial();
    } else if (CurTutorialStep() > kFirstMileStone && !QuestManager::Instance().IsTutorialMileStoneRewardCheck()) {
        AllMileStonesClaimed();
    }
}

bool TutorialManager::CheckCompleteStep1(const Quests& pushed) const {
    const auto* rows = GetTutorialQuestGroup();
    return rows && AnyQuest(pushed, [rows](const CPlayerQuest& quest) {
               // Any progress on the group's first quest is enough here; it need not be complete.
               return quest.QuestID == rows->front()->QuestID && quest.Value > 0;
           });
}

bool TutorialManager::CheckCompleteQuest(const Quests* pushed) const {
    const QuestManager& quests = QuestManager::Instance();
    const auto isBeginners = [&](const CPlayerQuest& quest) {
        return quests.GetTutorialQuest(quest.QuestID) != nullptr;
    };
    // A push without a beginner quest can't complete the step; null skips this test and looks only
    // at the recorded quests.
    if (pushed && !AnyQuest(*pushed, isBeginners)) return false;
    const auto* rows = GetTutorialQuestGroup();
    // A step without a quest group counts as complete.
    return !rows || std::all_of(rows->begin(), rows->end(),
                                [&](const auto* row) { return quests.IsCompletedTutorialQuest(row->QuestID); });
}

void TutorialManager::CheckMasters(const Quests& pushed) const {
    const auto completesIt = [](const CPlayerQuest& quest) {
        return quest.QuestID == CommonDefine::Values().TutorialMastersQuestID && quest.State == EQuestState::COMPLETE;
    };
    if (AnyQuest(pushed, completesIt)) MastersQuestCompleted();
}

void TutorialManager::SendCompleteTutorial() {
    // Kept in a local, because `SetCompleteTutorialStep` changes what `CurTutorialStep` returns.
    const int step = CurTutorialStep();
    StepCompleted(step);
    PlayerRequests::Instance().SendNotifyCompleteTutorialStep(step);
    if (step == kBooster) ResetUIActive();
    SetCompleteTutorialStep(step);
    SetInitStep(false);
}
