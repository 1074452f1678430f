/*
 * Drives the beginner-quest popup: it asks QuestManager and TutorialManager for their state and
 * leaves the drawing to the step buttons, the quest rows and the milestone strip. A refresh runs
 * through UpdateSlot, which opens the buttons up to the current step, selects that step and so
 * fills its rows, then rebuilds the strip. Quest events are heard between OnIn and OnOut, while
 * the tutorial's requests for the hand are subscribed in OnWake. Both quest rows and the first
 * milestone use the same hand object.
 */
#include "quests/screens/tutorial/PanelTutorialQuest.h"

#include <string>

#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/widgets/Label.h"
#include "messages/QuestMessages.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "quests/screens/UIMileStoneSlot.h"
#include "quests/screens/UIQuestScrollViewSlot.h"
#include "quests/screens/tutorial/TutorialBoosterBar.h"
#include "quests/screens/tutorial/UITutorialMileStones.h"
#include "quests/screens/tutorial/UITutorialQuestRows.h"
#include "quests/screens/tutorial/UITutorialQuestSteps.h"
#include "refdata/DataManager.h"

namespace {

// Tutorial steps that the popup treats apart
constexpr int kFirstMileStoneStep = 3;
// The milestone, lure and booster steps are compared with CurTutorialStep(), the hand range below
// with GetQuestStep(); a number meant for one must not be tested against the other.
constexpr int kLureStep = 4;
constexpr int kBoosterStep = 8;
/// The beginner-quest steps whose rows take the hand.
constexpr int kFirstHandQuestStep = 3;
constexpr int kLastHandQuestStep = 6;
/// A quest of this type asks for a booster, its first condition value.
constexpr int kBoosterQuestType = 72;

}  // namespace

void PanelTutorialQuest::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_TitleLabel), FIELD(m_MyPoint), FIELD(BtnClose), FIELD(m_TutorialHand), FIELD(m_Steps), FIELD(m_Rows),
         FIELD(m_MileStones));
}

void PanelTutorialQuest::OnWake() {
    BtnClose->OnClick(this, [this](SceneObject&) { OutNow(); });
    m_Steps->onClickStep = {this, [this](int step) {
                                if (step != m_SelectQuestStep) SelectQuestStep(step);
                            }};
    // The tutorial asks for the hand while the popup is closed too; the hand only moves while it shows.
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.TapNextQuestWanted.Add(this, &PanelTutorialQuest::SetTapBtn);
    tutorial.AllMileStonesClaimed.Add(this, &PanelTutorialQuest::SetTapBtn);
    tutorial.MileStoneHintWanted.Add(this, &PanelTutorialQuest::SetTutorialMileStone);
    tutorial.FirstMileStoneClaimed.Add(this, [this] { SetTutorialMileStone(false); });
}

void PanelTutorialQuest::OnIn(bool) {
    QuestManager& quests = QuestManager::Instance();
    // Claims name the current event, which the event list's entry is not the only way here to set.
    quests.SetTutorialEventType();
    quests.CallbackTutorialMileStoneEvent.Add(this, &PanelTutorialQuest::CallbackMileStoneRefresh);
    quests.CallbackTutorialQuestEvent.Add(this, &PanelTutorialQuest::CallbackRefreshQuestSlot);
    m_TitleLabel->SetText(Localize(quests.TutorialSeasonName));
    m_Steps->SetLabels(quests.TutorialQuestGroupListID);
    m_TutorialHand->SetActive(false);
    m_Steps->SetAllOn();
    // Rows and strip are filled before the tutorial hears of the opening, so that a hand request
    // made in reply finds a row or a first slot to point at.
    UpdateSlot();
    TutorialManager::Instance().ProcessOpenTutorialPopup();
    m_Rows->HideTemplate();
}

// Undoes the two quest subscriptions of OnIn, so that reopening does not add them twice. The hand
// subscriptions of OnWake stay.
void PanelTutorialQuest::OnOut() {
    QuestManager& quests = QuestManager::Instance();
    quests.CallbackTutorialMileStoneEvent.Remove(this, &PanelTutorialQuest::CallbackMileStoneRefresh);
    quests.CallbackTutorialQuestEvent.Remove(this, &PanelTutorialQuest::CallbackRefreshQuestSlot);
    TutorialManager::Instance().ProcessCloseTutorialPopup();
}

void PanelTutorialQuest::UpdateSlot() {
    m_MyPoint->SetText(std::to_string(QuestManager::Instance().TutorialQuestPoint()));
    // A negative quest step counts as 0, which has no button: SetOpen(0) locks all six and Select
    // highlights none.
    const int current = std::max(TutorialManager::Instance().GetQuestStep(), 0);
    m_Steps->SetOpen(current);
    SelectQuestStep(current);
    m_MileStones->SetMileStone();
    m_Rows->Relayout();
}

void PanelTutorialQuest::SelectQuestStep(int step) {
    // Needs the old m_SelectQuestStep to restore that button, so the field is overwritten
    // afterwards.
    m_Steps->Select(m_SelectQuestStep, step);
    m_SelectQuestStep = step;
    UpdateQuestSlot(step);
    // With step 5 being played, choosing 5 asks for the hand and choosing 4 hides it. With step 2
    // being played the hand is hidden too, as 2 lies below the range.
    const bool takesHand = step >= kFirstHandQuestStep && step <= kLastHandQuestStep;
    if (takesHand && step == TutorialManager::Instance().GetQuestStep()) {
        SetTapBtn();
    } else {
        m_TutorialHand->SetActive(false);
    }
}

// The last step is tested first because it can be current and already finished, which the step
// number alone does not tell. With step 4 played out of 6, 4 shows live quests, 2 shows table
// rows, and 5 matches no branch and leaves the rows as they were.
void PanelTutorialQuest::UpdateQuestSlot(int step) {
    const TutorialManager& tutorial = TutorialManager::Instance();
    const int current = tutorial.GetQuestStep();
    if (step == tutorial.GetMaxQuestStep()) {
        QuestManager::Instance().IsCompletedCurTutorialQuest() ? SetCompleteQuestSlot(step) : SetQuestSlot();
    } else if (step == current) {
        SetQuestSlot();
    } else if (step < current) {
        SetCompleteQuestSlot(step);
    }
}

void PanelTutorialQuest::SetQuestSlot() {
    if (TutorialManager::CurTutorialStep() != kFirstMileStoneStep)
        return m_Rows->ShowLive(QuestManager::Instance().ListTutorialQuest(),
                                {this, &PanelTutorialQuest::CallbackMoveToQuest});
    // The step's one quest is done by now; the player is here for its milestone.
    const auto* group = TutorialManager::Instance().GetTutorialQuestGroup();
    m_Rows->ShowCompleted(group && !group->empty() ? std::vector<int>{group->front()->QuestID} : std::vector<int>{});
}

void PanelTutorialQuest::SetCompleteQuestSlot(int step) {
    const auto* rows = DataManager::Instance().GetTutorialQuestList(step);
    if (!rows) return m_Rows->Relayout();
    std::vector<int> ids;
    for (const auto* row : *rows) ids.push_back(row->QuestID);
    m_Rows->ShowCompleted(ids);
}

// Leaves the hand untouched when the popup is hidden or the milestone reward check holds, so a
// hand resting on a milestone is not taken away. Otherwise the hand is hidden first and comes back
// through the routine if a running row exists.
void PanelTutorialQuest::SetTapBtn() {
    if (!ActiveSelf() || QuestManager::Instance().IsTutorialMileStoneRewardCheck()) return;
    m_TutorialHand->SetActive(false);
    const Ref<UIQuestScrollViewSlot> row = m_Rows->FirstInProcess();
    if (!row) return;
    // A newer request replaces the waiting one and starts the delay over, so two routines never
    // place the hand in turn.
    m_TapQuestSlotTask.Stop();
    m_TapQuestSlotTask = StartRoutine(TapQuestSlot(row));
}

Routine PanelTutorialQuest::TapQuestSlot(Ref<UIQuestScrollViewSlot> row) {
    while (UIPopupPanelManager::CurrentMainPopupPanel().Get() != this) co_await NextFrame{};
    co_await Seconds{static_cast<float>(CommonDefine::Values().TutorialTouchDelay)};
    m_TutorialHand->SetActive(true);
    row->SetTutorialTap(m_TutorialHand, Ref<SceneObject>(&Object()));
    m_TapQuestSlotTask = {};
}

void PanelTutorialQuest::SetTutorialMileStone(bool active) {
    m_Rows->SetScrollable(!active);
    if (const Ref<UIMileStoneSlot> first = m_MileStones->FirstSlot()) first->SetTutorialTap(m_TutorialHand, active);
    m_TutorialHand->SetActive(active);
}

// UpdateSlot returns to the step being played and asks for the hand within steps 3 to 6; the extra
// SetTapBtn asks on the other steps too. When both ask, the second request replaces the first.
void PanelTutorialQuest::CallbackRefreshQuestSlot() {
    UpdateSlot();
    SetTapBtn();
}

void PanelTutorialQuest::CallbackMileStoneRefresh() {
    m_MileStones->SetMileStone();
    m_Rows->Relayout();
}

void PanelTutorialQuest::CallbackMoveToQuest(UIQuestScrollViewSlot& row) {
    TutorialManager& tutorial = TutorialManager::Instance();
    const int step = TutorialManager::CurTutorialStep();
    if (step == kLureStep) {
        tutorial.SelectQuestLure = row.TargetFishID();
    } else if (step == kBoosterStep) {
        const CRefQuest* quest = DataManager::Instance().GetQuest(row.QuestID());
        if (!quest || quest->QuestType != kBoosterQuestType) return;
        // Stored before the bar is called, since the call carries no argument to name the booster.
        tutorial.SelectQuestBooster = quest->ConditionValue1;
        BoosterBar().OpenTutorialBoosterInfo();
    }
}
