/*
 * Connects the tutorial manager with the screens in both directions. A changed hint reaches
 * ShowHint, which treats a few hints specially and otherwise finds the scene object through the
 * tables or the bottom bar and switches it. In return, LinkScreens subscribes the tutorial to the
 * fishing steps and tab changes of the screens once the tutorial asks for it. A screen may not
 * exist when a hint changes, so the tutorial's record of hint states is the source of truth, and
 * ShowKnownHints replays it later.
 */
#include "app/wiring/TutorialWiring.h"

#include <algorithm>

#include "core/popups/PanelRegistry.h"
#include "fishing/GameController.h"
#include "fishing/screens/PanelSingleFishing.h"
#include "lobby/PanelBottom.h"
#include "lobby/PanelMain.h"
#include "lobby/PanelTop.h"
#include "quests/TutorialManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/PanelPopupLure.h"

namespace {

using eHint = TutorialHints::eHint;
using enum TutorialHints::eHint;
using eMainTabState = CommonDefine::eMainTabState;

TutorialManager& Tutorial() { return TutorialManager::Instance(); }

/// Where a screen keeps one of the tutorial's hints.
template <class Panel>
struct HintField {
    eHint hint;
    // A pointer to member, so the tables can be constants that need no screen; the object is read
    // from the live screen at each lookup.
    Ref<SceneObject> Panel::*field;
};

// Hint and member names mostly agree, but one enum serves all screens: the goMsgGroup of this
// screen is goPanelMainMsgGroup there, and that of the fishing screen is goPanelSingleMsgGroup.
constexpr HintField<PanelMain> kLobbyHints[] = {
    {goDragRTotalGroup, &PanelMain::goDragRTotalGroup},
    {goDragLTotalGroup, &PanelMain::goDragLTotalGroup},
    {goDragRightGroup, &PanelMain::goDragRightGroup},
    {goDragLeftGroup, &PanelMain::goDragLeftGroup},
    {goDragRightGroup2, &PanelMain::goDragRightGroup2},
    {goDragLeftGroup2, &PanelMain::goDragLeftGroup2},
    {goPanelMainMsgGroup, &PanelMain::goMsgGroup},
    {goMsg1_1, &PanelMain::goMsg1_1},
    {goMsg1_1B, &PanelMain::goMsg1_1B},
    {goHand1_1, &PanelMain::goHand1_1},
    {goHand1_1_BType, &PanelMain::goHand1_1_BType},
    {goMsg1_2, &PanelMain::goMsg1_2},
    {goMsg1_2B, &PanelMain::goMsg1_2B},
    {goMsg1_3a, &PanelMain::goMsg1_3a},
    {goMsg1_3aB, &PanelMain::goMsg1_3aB},
    {goMainTouchGroup, &PanelMain::goMainTouchGroup},
    {goSingleArrowGroup, &PanelMain::goSingleArrowGroup},
    {goSingleTapGroup, &PanelMain::goSingleTapGroup},
    {goLureSelectTapGroup, &PanelMain::goLureSelectTapGroup},
    {goLureSelectGroup, &PanelMain::goLureSelectGroup},
    {goEventListGroup, &PanelMain::goEventListGroup},
    {goFreeRewardGroup, &PanelMain::goFreeRewardGroup},
    {goBoosterGroup, &PanelMain::goBoosterGroup},
    {goBattleBtnGroup, &PanelMain::goBattleBtnGroup},
    {goBattleInactiveBtnGroup, &PanelMain::goBattleInactiveBtnGroup},
};

constexpr HintField<PanelSingleFishing> kFishingHints[] = {
    {goPanelSingleMsgGroup, &PanelSingleFishing::goMsgGroup},
    {goMsg1_3, &PanelSingleFishing::goMsg1_3},
    {goMsg1_3B, &PanelSingleFishing::goMsg1_3B},
    {goMsg1_4, &PanelSingleFishing::goMsg1_4},
    {goMsg1_4B, &PanelSingleFishing::goMsg1_4B},
    {goArrow1_4, &PanelSingleFishing::goArrow1_4},
    {goMsg1_5, &PanelSingleFishing::goMsg1_5},
    {goArrow1_5, &PanelSingleFishing::goArrow1_5},
};

// The row for goRushBtnGroup is used for hiding only, as ShowHint takes the showing of it another
// way.
constexpr HintField<PanelTop> kTopBarHints[] = {
    {goRushBtnGroup, &PanelTop::goRushBtnGroup},
    {goMasterBtnGroup, &PanelTop::goMasterBtnGroup},
};

/// The hint on a screen that keeps it; unset when the screen keeps none such or has not been made.
template <class Panel, size_t N>
Ref<SceneObject> HintOn(eHint hint, const HintField<Panel> (&fields)[N]) {
    // The table is searched before the registry, so a hint that belongs to another screen ends
    // here without a panel lookup.
    const auto found = std::ranges::find(fields, hint, &HintField<Panel>::hint);
    if (found == std::end(fields)) return {};
    const Ref<Panel> panel = PanelRegistry::Instance().Find<Panel>();
    return panel ? panel.Get()->*found->field : Ref<SceneObject>();
}

/// A tab's alert group or badge of the bottom bar; unset before the bar has been made.
Ref<SceneObject> AlertHint(eHint hint) {
    const Ref<PanelBottom> bottom = PanelRegistry::Instance().Find<PanelBottom>();
    const int index = static_cast<int>(hint);
    // Relies on the order of the enum: the alert groups come first, the badges follow directly,
    // and both run in the order of the tabs with the club first. If the groups began at 40 and the
    // badges at 45 with five tabs, hint 42 would be the group of tab 2, hint 47 the badge of tab
    // 2, and hint 50 neither. A hint inserted between them would shift the tabs.
    const int groups = static_cast<int>(goClubAlertGroup), badges = static_cast<int>(goClubAlert);
    if (!bottom || index < groups || index >= badges + PanelBottom::kTabCount) return {};
    return index < badges ? bottom->AlertGroup(static_cast<eMainTabState>(index - groups))
                          : bottom->AlertBadge(static_cast<eMainTabState>(index - badges));
}

/// The lobby, once it has been made.
Ref<PanelMain> Lobby() { return PanelRegistry::Instance().Find<PanelMain>(); }

void UpdateEventSlots() { Lobby()->UpdateAllEventSlot(); }

void ShowHint(eHint hint, bool shown) {
    // This hint has no scene object in the tables; the lobby switches it through a method of its
    // own.
    if (hint == EventListTutorialTap) {
        Lobby()->SetEventListTutorialTap(shown);
        return;
    }
    // Only showing is diverted. Hiding falls through to the loop below, which switches the button
    // group off directly.
    if (hint == goRushBtnGroup && shown) {
        // Open to the tutorial, the rush still waits for its level.
        if (const Ref<PanelTop> top = PanelRegistry::Instance().Find<PanelTop>()) top->RefreshFishRushActive();
        return;
    }
    if (hint == LurePopupTutorialTap) {
        if (const auto popup = PanelRegistry::Instance().Find<PanelPopupLure>()) popup->SetTutorialTapGroup(shown);
        return;
    }
    for (const Ref<SceneObject>& found :
         {HintOn(hint, kLobbyHints), HintOn(hint, kFishingHints), HintOn(hint, kTopBarHints), AlertHint(hint)})
        found->SetActive(shown);
}

/// Gives a screen made after the hints were switched what the tutorial shows.
void ShowKnownHints() {
    const TutorialHints& hints = Tutorial().Hints;
    for (int index = 0; index < TutorialHints::kHintCount; ++index) {
        const auto hint = static_cast<eHint>(index);
        // A hint without a recorded state is left as its screen made it, whereas a recorded false
        // is applied like a true one and hides the object.
        if (const std::optional<bool> shown = hints.State(hint)) ShowHint(hint, *shown);
    }
}

/// The pages and fishing steps of the lobby, the fishing screen and the bottom bar reach the tutorial.
void LinkScreens() {
    TutorialManager& tutorial = Tutorial();
    PanelRegistry& panels = PanelRegistry::Instance();
    panels.Get<PanelMain>()->CallbackFishingStep.Add(&tutorial, &TutorialManager::CallbackFishingStep);
    panels.Get<PanelSingleFishing>()->CallbackFishingStep.Add(&tutorial, &TutorialManager::CallbackFishingStep);
    GameController::Instance().CallbackFishingStep.Add(&tutorial, &TutorialManager::CallbackFishingStep);
    panels.Get<PanelBottom>()->CallbackOnTabChange.Add(&tutorial, &TutorialManager::CallbackOnTabChange);
    // Runs last, when the registry has handed out all three screens, so hints switched earlier now
    // find their objects.
    ShowKnownHints();
}

void ReportSelectedLure(bool report) {
    const Ref<PanelPopupLure> popup = PanelRegistry::Instance().Find<PanelPopupLure>();
    // The wish is not remembered here: a popup made later reports nothing until the tutorial asks
    // again.
    if (!popup) return;
    // Assigned rather than added, so repeated requests leave a single receiver, and false removes
    // whichever receiver was set.
    popup->CallbackSelectLure = report ? Callback<int>(&Tutorial(), &TutorialManager::CallbackSelectLure) : nullptr;
}

}  // namespace

void WireTutorial() {
    TutorialManager& tutorial = Tutorial();
    // The tutorial asks through this function instead of knowing the bottom bar. Until the bar
    // exists, the answer is the main page.
    tutorial.CurrentPage = [] {
        const Ref<PanelBottom> bottom = PanelRegistry::Instance().Find<PanelBottom>();
        return bottom ? bottom->TabState() : eMainTabState::Main;
    };
    // There are three answers: true or false for a lure the player has, and no value when none is
    // found for this fish, so that a missing lure is not mistaken for an unused one.
    tutorial.IsLureInUse = [](int fishID) -> std::optional<bool> {
        const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(fishID);
        return lure ? std::optional<bool>(lure->IsUsing) : std::nullopt;
    };
    tutorial.Hints.Changed.Add(&tutorial, &ShowHint);
    // Without a bottom bar there are no alerts to update, and the request is dropped.
    tutorial.Hints.AlertsUpdateWanted.Add(&tutorial, [] {
        if (const Ref<PanelBottom> bottom = PanelRegistry::Instance().Find<PanelBottom>()) bottom->UpdateAllAlert();
    });
    tutorial.ScreensLinkWanted.Add(&tutorial, &LinkScreens);
    // Each opening replays every recorded state, so a lobby that was made anew catches up with the
    // tutorial.
    tutorial.LobbyOpened.Add(&tutorial, &ShowKnownHints);
    tutorial.LureSelectReportWanted.Add(&tutorial, &ReportSelectedLure);
    tutorial.EventListChanged.Add(&tutorial, &UpdateEventSlots);
    // A completed step may open entries of the event list: the beginner quests' first of all.
    tutorial.StepStarted.Add(&tutorial, [](int) { UpdateEventSlots(); });
    tutorial.TutorialEntryChanged.Add(&tutorial, [] { Lobby()->RefreshTutorial(); });
    tutorial.MastersQuestCompleted.Add(&tutorial, [] { Lobby()->RefreshMasters(); });
    tutorial.BeginnerEventCompleted.Add(&tutorial, [] { Lobby()->UpdateTutorialFlagPackName(); });
    // The button's state is worked out by the top bar itself; when that bar has not been made,
    // nothing happens here.
    tutorial.MastersButtonOpened.Add(&tutorial, [] {
        if (const Ref<PanelTop> top = PanelRegistry::Instance().Find<PanelTop>()) top->RefreshUIMasters();
    });
}
