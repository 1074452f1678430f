// The tutorial's hints: what each step shows, and how the screens' news moves the hints on.
#include <algorithm>

#include "core/CommonDefine.h"
#include "core/UIManager.h"
#include "engine/device/Preferences.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"

namespace {

using eHint = TutorialHints::eHint;
using eMainTabState = CommonDefine::eMainTabState;
using eFishingStep = CommonDefine::eFishingStep;
using enum TutorialHints::eHint;

// Decides which set of first-catch messages appears: goMsg1_1 when true, goMsg1_1B when false. The
// fever message has one form for both.
bool IsLayoutA() { return CommonDefine::Values().IsIngameBtnTypeA; }

/// The fishing and battle pages have drag hints of their own, placed clear of their controls.
bool IsPlayPage(eMainTabState page) { return page == eMainTabState::Fishing || page == eMainTabState::Battle; }

/// The fish whose lure a quest asks for: the value of its first fish condition; 0 for none.
int QuestLure(const CRefQuest& quest, const CRefQuestType& type) {
    constexpr auto kFish = static_cast<uint8_t>(EQuestConditionType::FISH_ID);
    if (type.ConditionType1 == kFish) return quest.ConditionValue1;
    if (type.ConditionType2 == kFish) return quest.ConditionValue2;
    if (type.ConditionType3 == kFish) return quest.ConditionValue3;
    return 0;
}

}  // namespace

// Gives the lobby its state without guidance, both as the base for a title pass and when the last
// step or the whole tutorial is done.
void TutorialManager::ResetUIActive() {
    TutorialHints& hints = Instance().Hints;
    hints.Hide({EventListTutorialTap, goMsg1_1, goHand1_1, goMsg1_2, goMsg1_3a, goMsg1_3, goMsg1_4, goArrow1_4,
                goMsg1_5, goArrow1_5, goDragRightGroup, goDragLeftGroup, goDragRightGroup2, goDragLeftGroup2,
                goPanelMainMsgGroup, goPanelSingleMsgGroup, goLureSelectTapGroup, goBattleInactiveBtnGroup});
    // The two containers are shown although their drag hints were hidden above, since
    // `ProcessOpenLurePopup` may have hidden them and a later drag hint needs its container.
    hints.Show({goDragRTotalGroup, goDragLTotalGroup, goMainTouchGroup, goSingleArrowGroup, goSingleTapGroup,
                goFreeRewardGroup, goBoosterGroup, goLureSelectGroup, goEventListGroup, goRushBtnGroup,
                goMasterBtnGroup, goBattleBtnGroup, goClubAlertGroup, goShopAlertGroup, goHomeAlertGroup,
                goSingleAlertGroup, goBattleAlertGroup});
    // Badges switched by `SetAlertActive` or `SetAllAlertOff` would keep the tutorial's value;
    // this hands them back to the bottom bar.
    hints.UpdateAllAlert();
    Instance().HintsReset();
}

void TutorialManager::OnMasterBtn() {
    Hints.Show({goMasterBtnGroup});
    MastersButtonOpened();
}

// Closes the gated groups so that `SetStepLayout` has only to open what its step needs. The drag
// hints, EventListTutorialTap and LurePopupTutorialTap are not touched, so they carry over from
// the step before unless the new step's case changes them.
void TutorialManager::Init() {
    SelectQuestBooster = 0;
    SelectQuestLure = 0;
    Hints.Hide({goLureSelectTapGroup});
    SetPageArrows(true);
    Hints.Hide({goMainTouchGroup,
                goPanelMainMsgGroup,
                goPanelSingleMsgGroup,
                goFreeRewardGroup,
                goBoosterGroup,
                goLureSelectGroup,
                goEventListGroup,
                goRushBtnGroup,
                goMasterBtnGroup,
                goBattleBtnGroup,
                goBattleInactiveBtnGroup,
                goClubAlertGroup,
                goShopAlertGroup,
                goHomeAlertGroup,
                goSingleAlertGroup,
                goBattleAlertGroup,
                goArrow1_4,
                goArrow1_5,
                goHand1_1,
                goHand1_1_BType});
}

// Clears both message sets and the hands, whichever layout is in use, so that a caller can show
// just what fits the present moment.
void TutorialManager::HideStep1Messages() {
    Hints.Hide({goMsg1_1, goMsg1_1B, goHand1_1, goHand1_1_BType, goMsg1_2, goMsg1_2B, goMsg1_3a, goMsg1_3aB, goMsg1_3,
                goMsg1_3B, goMsg1_4, goMsg1_4B, goArrow1_4, goMsg1_5, goArrow1_5});
}

void TutorialManager::SetPageArrows(bool shown) {
    Hints.Set(goSingleArrowGroup, shown);
    Hints.Set(goSingleTapGroup, shown);
}

// Builds a step's hints on `Init`'s closed state. The substep tells how far the player is within
// the step. In kOpenQuests, 0 means the quest popup has not been opened and 1 that it has. In
// kFirstMileStone, 0 and 1 tell whether the layout began away from the home page or on it, and 2
// that the popup was opened before. kMasters uses 0 and 1 for the popup again.
void TutorialManager::SetStepLayout(int step) {
    Init();
    m_CompleteTutorialSubStep = 0;
    Preferences& prefs = Preferences::Instance();
    const bool onMain = Page() == eMainTabState::Main;
    switch (step) {
        case kFirstCatch:
            HideStep1Messages();
            Hints.Show({goMainTouchGroup, goBattleInactiveBtnGroup, goPanelMainMsgGroup, goPanelSingleMsgGroup,
                        IsLayoutA() ? goMsg1_1 : goMsg1_1B, goHand1_1, goHand1_1_BType});
            UIManager::Instance().MainTabChange(eMainTabState::Fishing);
            break;
        case kOpenQuests:
            Hints.Show({goMainTouchGroup, goEventListGroup, goBattleInactiveBtnGroup});
            // `ProcessOpenTutorialPopup` stored this, so a player who returns after opening the
            // popup is sent straight on to fishing.
            if (prefs.GetInt(PlayerPrefs_Tutorial_2_2) > 0) {
                m_CompleteTutorialSubStep = 1;
                SetAlertAndDrag(eMainTabState::Fishing);
            } else {
                if (!onMain) SetAlertAndDrag(eMainTabState::Main);
                Hints.Show({EventListTutorialTap});
            }
            break;
        case kFirstMileStone:
            Hints.Show({goEventListGroup, goBattleInactiveBtnGroup});
            if (prefs.GetInt(PlayerPrefs_Tutorial_3_2) > 0) {
                Hints.Show({goMainTouchGroup});
                m_CompleteTutorialSubStep = 2;
                break;
            }
            m_CompleteTutorialSubStep = onMain ? 1 : 0;
            if (!onMain) SetAlertAndDrag(eMainTabState::Main);
            Hints.Show({EventListTutorialTap});
            break;
        case kLure:
            Hints.Set(EventListTutorialTap, onMain);
            Hints.Show({goMainTouchGroup, goBattleInactiveBtnGroup, goEventListGroup, goLureSelectGroup});
            SetLureSelectDragGroup();
            break;
        case kMasters:
            Hints.Show(
                {goBattleInactiveBtnGroup, goMasterBtnGroup, goEventListGroup, goLureSelectGroup, goMainTouchGroup});
            // Ends the lure step's guidance before `ProcessMainTap`, which shows
            // EventListTutorialTap again if the player is already on the home page.
            Hints.Hide({EventListTutorialTap, LurePopupTutorialTap});
            LureSelectReportWanted(false);
            ProcessMainTap();
            break;
        case kLureLevel:
            Hints.Show(
                {goBattleInactiveBtnGroup, goMasterBtnGroup, goEventListGroup, goLureSelectGroup, goMainTouchGroup});
            Hints.Hide({LurePopupTutorialTap});
            break;
        case kBattle:
            Hints.Show({goMasterBtnGroup, goEventListGroup, goLureSelectGroup, goMainTouchGroup, goBattleBtnGroup,
                        goClubAlertGroup, goShopAlertGroup, goHomeAlertGroup, goSingleAlertGroup, goBattleAlertGroup});
            Hints.Hide({LurePopupTutorialTap});
            break;
        case kBooster:
            Hints.Show({goMainTouchGroup, goMasterBtnGroup, goEventListGroup, goLureSelectGroup, goBattleBtnGroup,
                        goFreeRewardGroup, goBoosterGroup, goRushBtnGroup, goClubAlertGroup, goShopAlertGroup,
                        goHomeAlertGroup, goSingleAlertGroup, goBattleAlertGroup});
            Hints.Hide({LurePopupTutorialTap});
            // At least seven steps are completed now, which is the default of `EventListAllStep`,
            // so the event list may have more to show.
            EventListChanged();
            break;
        default: break;
    }
}

void TutorialManager::ProcessOpenPanelMain() {
    if (IsCompleteTutorial()) return;
    LobbyOpened();
    const int step = CurTutorialStep();
    if (step == kLure || step == kMasters) SetLureSelectDragGroup();
}

void TutorialManager::ProcessOpenLurePopup() {
    if (IsCompleteTutorial()) return;
    // Hiding the containers takes the drag hints off in every step without changing their own
    // state; `ProcessCloseLurePopup` shows the containers again.
    Hints.Hide({goDragRTotalGroup, goDragLTotalGroup});
    const int step = CurTutorialStep();
    if (step != kLure && step != kMasters) return;
    LureSelectReportWanted(true);
    Hints.Hide({goDragRightGroup, goDragLeftGroup});
}

void TutorialManager::ProcessCloseLurePopup() {
    if (IsCompleteTutorial()) return;
    Hints.Show({goDragRTotalGroup, goDragLTotalGroup});
    const int step = CurTutorialStep();
    if (step == kLure || step == kMasters) SetLureSelectDragGroup();
    if (step == kLureLevel && Page() == eMainTabState::Main) TutorialPopupWanted();
}

void TutorialManager::ProcessOpenTutorialPopup() {
    if (IsCompleteTutorial()) return;
    Preferences& prefs = Preferences::Instance();
    switch (const int step = CurTutorialStep()) {
        case kFirstCatch:
            // Null looks at the recorded quests without a push, so a player whose first quests are
            // already complete moves on at once.
            if (CheckCompleteQuest(nullptr)) SendCompleteTutorial();
            break;
        case kOpenQuests:
            prefs.SetInt(PlayerPrefs_Tutorial_2_2, 1);
            TapNextQuestWanted();
            // From now on `CallbackOnTabChange` guides to the fishing page instead of the home
            // page.
            if (m_CompleteTutorialSubStep == 0) m_CompleteTutorialSubStep = 1;
            Hints.Hide({EventListTutorialTap});
            break;
        case kFirstMileStone:
            prefs.SetInt(PlayerPrefs_Tutorial_3_2, 1);
            MileStoneHintWanted(true);
            break;
        case kLure:
        case kMasters:
        case kLureLevel:
            // Substep 1 makes `CallbackOnTabChange` follow the lure state instead of pointing to
            // the quest entry on each page change.
            if (step == kMasters && m_CompleteTutorialSubStep == 0) {
                m_CompleteTutorialSubStep = 1;
                Hints.Hide({EventListTutorialTap});
            }
            TapNextQuestWanted();
            break;
        default: break;
    }
}

void TutorialManager::ProcessCloseTutorialPopup() {
    if (IsCompleteTutorial()) return;
    if (CurTutorialStep() == kOpenQuests && m_CompleteTutorialSubStep == 1) SetAlertAndDrag(eMainTabState::Fishing);
}

void TutorialManager::CallbackFishingStep(eFishingStep step) {
    if (IsCompleteTutorial()) return;
    if (step == eFishingStep::Casting) {
        for (const eHint drag : {goDragRightGroup, goDragLeftGroup, goDragRightGroup2, goDragLeftGroup2}) {
            // Only hints that are shown are switched, so `Changed` is not raised for the others
            // and unswitched ones keep their layout's state.
            if (Hints.IsShown(drag)) Hints.Set(drag, false);
        }
    }
    if (CurTutorialStep() != kFirstCatch) return;
    // Each fishing step replaces the message before it; a step without a case leaves none. With
    // layout A, Hook shows goMsg1_3, and Fight then replaces it with goMsg1_4 and its arrow.
    HideStep1Messages();
    const bool a = IsLayoutA();
    switch (step) {
        case eFishingStep::Casting: Hints.Show({goHand1_1_BType, a ? goMsg1_2 : goMsg1_2B}); break;
        case eFishingStep::Hook: Hints.Show({a ? goMsg1_3 : goMsg1_3B}); break;
        case eFishingStep::Fight:
        case eFishingStep::FeverOff: Hints.Show({a ? goMsg1_4 : goMsg1_4B, goArrow1_4}); break;
        case eFishingStep::FeverOn: Hints.Show({goMsg1_5, goArrow1_5}); break;
        case eFishingStep::HookFaild:
        case eFishingStep::FishingFaild: Hints.Show({a ? goMsg1_3a : goMsg1_3aB}); break;
        default: break;
    }
}

void TutorialManager::SetAlertAndDrag(eMainTabState target) {
    m_DragTarget = target;
    const eMainTabState current = Page();
    // The arrows go only when the player stands on the fishing page and is to leave it.
    SetPageArrows(target == eMainTabState::Fishing || current != eMainTabState::Fishing);
    Hints.SetAllAlertOff();
    Hints.Hide({goDragRightGroup, goDragLeftGroup, goDragRightGroup2, goDragLeftGroup2});
    // On the target page no hint is added. `SetAllAlertOff` has cleared the badges but not the
    // target's alert group, which `guideTo` and `ProcessMainTap` turn off.
    if (current == target) return;
    Hints.SetAlertActive(target, true);
    // Compares the pages' numbers as positions in the bar. From Battle to Main the target is lower
    // and Battle is a play page, so goDragLeftGroup shows; from Shop to Fishing it is
    // goDragRightGroup2.
    const bool toRight = static_cast<int>(target) > static_cast<int>(current);
    if (toRight) {
        Hints.Show({IsPlayPage(current) ? goDragRightGroup : goDragRightGroup2});
    } else {
        Hints.Show({IsPlayPage(current) ? goDragLeftGroup : goDragLeftGroup2});
    }
}

void TutorialManager::ProcessMainTap() {
    if (Page() != eMainTabState::Main) return SetAlertAndDrag(eMainTabState::Main);
    Hints.Hide({goDragRightGroup, goDragLeftGroup, goDragRightGroup2, goDragLeftGroup2});
    Hints.SetAlertActive(eMainTabState::Main, false);
    Hints.Show({EventListTutorialTap});
}

void TutorialManager::CallbackOnTabChange(eMainTabState page) {
    if (IsCompleteTutorial()) return;
    // A drag hint stands over the lobby, not over a page: on another page it points again from there, and over the
    // page that it led to it goes, rather than cover what that page shows in its place.
    const std::initializer_list<eHint> drags{goDragRightGroup, goDragLeftGroup, goDragRightGroup2, goDragLeftGroup2};
    if (std::ranges::any_of(drags, [this](eHint drag) { return Hints.IsShown(drag); })) SetAlertAndDrag(m_DragTarget);
    const int step = CurTutorialStep();
    // Arrived at the page guided to, the player needs the guidance there no longer.
    const auto guideTo = [&](eMainTabState target) {
        SetAlertAndDrag(target);
        // `SetAlertAndDrag` works from `Page()`, this test from the reported page. On arrival the
        // target's alert group has to go too, which `SetAlertAndDrag` leaves as it was.
        if (page != target) return;
        Hints.Hide({goDragRightGroup, goDragLeftGroup, goDragRightGroup2, goDragLeftGroup2});
        Hints.SetAlertActive(target, false);
    };
    // The order matters: this case and the next take substeps 1 and 0, and the third takes what is
    // left, such as kFirstMileStone at substep 1 or 2.
    if (step == kOpenQuests && m_CompleteTutorialSubStep == 1) {
        guideTo(eMainTabState::Fishing);
        OnOffEventListTutorialTap(page);
    } else if ((step == kOpenQuests || step == kFirstMileStone) && m_CompleteTutorialSubStep == 0) {
        guideTo(eMainTabState::Main);
        OnOffEventListTutorialTap(page);
    } else if (step == kOpenQuests || step == kFirstMileStone) {
        OnOffEventListTutorialTap(page);
    } else if (step == kLure || (step == kMasters && m_CompleteTutorialSubStep != 0)) {
        SetLureSelectDragGroup();
    } else if (step == kMasters) {
        ProcessMainTap();
    }
}

void TutorialManager::OnOffEventListTutorialTap(eMainTabState page) {
    if (page != eMainTabState::Main) return;
    // The tap hint gives way to a drag hint. Home is not a play page, so drags from it use the
    // second pair: while goDragRightGroup2 points to fishing, the tap hint stays hidden.
    Hints.Set(EventListTutorialTap, !Hints.IsShown(goDragRightGroup2) && !Hints.IsShown(goDragLeftGroup2));
}

void TutorialManager::OnLureEquipEvent() {
    if (!IsCompleteTutorial() && CurTutorialStep() == kLure) SetLureSelectDragGroup();
}

// A quest for fish 12 gives 12 when the player owns that lure and does not use it, -1 when it is
// in use and 0 when it is not owned. A quest that is not in process, or that asks for another fish
// than a non-zero `fishID`, gives 0 as well.
int TutorialManager::QuestLureState(int questID, int fishID) const {
    const DataManager& data = DataManager::Instance();
    const CRefQuest* quest = data.GetQuest(questID);
    const auto player = QuestManager::Instance().GetTutorialQuest(questID);
    const CRefQuestType* type = quest ? data.GetQuestType(quest->QuestType) : nullptr;
    if (!quest || !player || !type) return 0;
    const int lure = QuestLure(*quest, *type);
    if (lure == 0 || (fishID != 0 && lure != fishID) || player->State != EQuestState::IN_PROCESS) return 0;
    const std::optional<bool> inUse = IsLureInUse ? IsLureInUse(lure) : std::nullopt;
    if (!inUse) return 0;
    return *inUse ? -1 : lure;
}

bool TutorialManager::CheckNotEquipQuestLure_2(int questStep, int fishID) const {
    const auto* rows = DataManager::Instance().GetTutorialQuestList(questStep);
    if (!rows) return false;
    bool waiting = false;
    for (const auto* row : *rows) {
        const int state = QuestLureState(row->QuestID, fishID);
        // A lure in use outweighs one that waits: states 12, 0, -1 give false, and 12, 0, 0 give
        // true.
        if (state < 0) return false;
        waiting = waiting || state > 0;
    }
    return waiting;
}

bool TutorialManager::CheckNotEquipQuestLure(int questStep) const { return CheckNotEquipQuestLure_2(questStep, 0); }

void TutorialManager::SetLureSelectDragGroup() {
    // While a lure waits, the player is led to the quest entry; the lines below take guidance away
    // once none does.
    if (CheckNotEquipQuestLure(GetQuestStep())) return ProcessMainTap();
    // `SetAlertAndDrag` hides these arrows when it leads away from the fishing page.
    if (Page() == eMainTabState::Fishing) SetPageArrows(true);
    Hints.Hide({goDragRightGroup, goDragLeftGroup});
    Hints.SetAlertActive(eMainTabState::Main, false);
}

void TutorialManager::CallbackSelectLure(int fishID) {
    const int step = CurTutorialStep();
    if (IsCompleteTutorial() || (step != kLure && step != kMasters)) return;
    // With lure 12 asked for by the picked quest, selecting fish 7 hides the tap hint; with none
    // picked, the fish need only match a waiting quest.
    const bool picked = SelectQuestLure == 0 || SelectQuestLure == fishID;
    Hints.Set(LurePopupTutorialTap, picked && CheckNotEquipQuestLure_2(GetQuestStep(), fishID));
}
