#include "app/wiring/TutorialWiring.h"

#include "core/popups/PanelRegistry.h"
#include "events/screens/list/UIEventList.h"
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

/// A hint of the lobby; unset before the lobby has been made.
Ref<SceneObject> LobbyHint(eHint hint) {
    const Ref<PanelMain> lobby = PanelRegistry::Instance().Find<PanelMain>();
    if (!lobby) return {};
    switch (hint) {
        case goDragRTotalGroup: return lobby->goDragRTotalGroup;
        case goDragLTotalGroup: return lobby->goDragLTotalGroup;
        case goDragRightGroup: return lobby->goDragRightGroup;
        case goDragLeftGroup: return lobby->goDragLeftGroup;
        case goDragRightGroup2: return lobby->goDragRightGroup2;
        case goDragLeftGroup2: return lobby->goDragLeftGroup2;
        case goPanelMainMsgGroup: return lobby->goMsgGroup;
        case goMsg1_1: return lobby->goMsg1_1;
        case goMsg1_1B: return lobby->goMsg1_1B;
        case goHand1_1: return lobby->goHand1_1;
        case goHand1_1_BType: return lobby->goHand1_1_BType;
        case goMsg1_2: return lobby->goMsg1_2;
        case goMsg1_2B: return lobby->goMsg1_2B;
        case goMsg1_3a: return lobby->goMsg1_3a;
        case goMsg1_3aB: return lobby->goMsg1_3aB;
        case goMainTouchGroup: return lobby->goMainTouchGroup;
        case goSingleArrowGroup: return lobby->goSingleArrowGroup;
        case goSingleTapGroup: return lobby->goSingleTapGroup;
        case goLureSelectTapGroup: return lobby->goLureSelectTapGroup;
        case goLureSelectGroup: return lobby->goLureSelectGroup;
        case goEventListGroup: return lobby->goEventListGroup;
        case goFreeRewardGroup: return lobby->goFreeRewardGroup;
        case goBoosterGroup: return lobby->goBoosterGroup;
        case goBattleBtnGroup: return lobby->goBattleBtnGroup;
        case goBattleInactiveBtnGroup: return lobby->goBattleInactiveBtnGroup;
        default: return {};
    }
}

/// A hint of the fishing screen; unset before it has been made.
Ref<SceneObject> FishingHint(eHint hint) {
    const Ref<PanelSingleFishing> fishing = PanelRegistry::Instance().Find<PanelSingleFishing>();
    if (!fishing) return {};
    switch (hint) {
        case goPanelSingleMsgGroup: return fishing->goMsgGroup;
        case goMsg1_3: return fishing->goMsg1_3;
        case goMsg1_3B: return fishing->goMsg1_3B;
        case goMsg1_4: return fishing->goMsg1_4;
        case goMsg1_4B: return fishing->goMsg1_4B;
        case goArrow1_4: return fishing->goArrow1_4;
        case goMsg1_5: return fishing->goMsg1_5;
        case goArrow1_5: return fishing->goArrow1_5;
        default: return {};
    }
}

/// A hint of the top or the bottom bar; unset before the bar has been made.
Ref<SceneObject> BarHint(eHint hint) {
    if (hint == goRushBtnGroup || hint == goMasterBtnGroup) {
        const Ref<PanelTop> top = PanelRegistry::Instance().Find<PanelTop>();
        if (!top) return {};
        return hint == goRushBtnGroup ? top->goRushBtnGroup : top->goMasterBtnGroup;
    }
    const Ref<PanelBottom> bottom = PanelRegistry::Instance().Find<PanelBottom>();
    const int index = static_cast<int>(hint);
    const int groups = static_cast<int>(goClubAlertGroup), badges = static_cast<int>(goClubAlert);
    if (!bottom || index < groups || index >= badges + PanelBottom::kTabCount) return {};
    return index < badges ? bottom->AlertGroup(static_cast<eMainTabState>(index - groups))
                          : bottom->AlertBadge(static_cast<eMainTabState>(index - badges));
}

Ref<UIEventList> EventList() {
    const Ref<PanelMain> lobby = PanelRegistry::Instance().Find<PanelMain>();
    return lobby ? lobby->Object().GetComponentInChildren<UIEventList>() : Ref<UIEventList>();
}

void ShowHint(eHint hint, bool shown) {
    if (hint == EventListTutorialTap) {
        if (const Ref<UIEventList> list = EventList()) list->SetActiveTutorialTap(shown);
        return;
    }
    if (hint == goRushBtnGroup && shown) {
        // Open to the tutorial, the rush still waits for its level.
        if (const Ref<PanelTop> top = PanelRegistry::Instance().Find<PanelTop>()) top->RefreshFishRushActive();
        return;
    }
    if (hint == LurePopupTutorialTap) {
        if (const auto popup = PanelRegistry::Instance().Find<PanelPopupLure>()) popup->SetTutorialTapGroup(shown);
        return;
    }
    for (const Ref<SceneObject>& found : {LobbyHint(hint), FishingHint(hint), BarHint(hint)}) found->SetActive(shown);
}

/// Gives a screen made after the hints were switched what the tutorial shows.
void ShowKnownHints() {
    const TutorialHints& hints = Tutorial().Hints;
    for (int index = 0; index < TutorialHints::kHintCount; ++index) {
        const auto hint = static_cast<eHint>(index);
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
    ShowKnownHints();
}

void ReportSelectedLure(bool report) {
    const Ref<PanelPopupLure> popup = PanelRegistry::Instance().Find<PanelPopupLure>();
    if (!popup) return;
    popup->CallbackSelectLure = report ? Callback<int>(&Tutorial(), &TutorialManager::CallbackSelectLure) : nullptr;
}

}  // namespace

void WireTutorial() {
    TutorialManager& tutorial = Tutorial();
    tutorial.CurrentPage = [] {
        const Ref<PanelBottom> bottom = PanelRegistry::Instance().Find<PanelBottom>();
        return bottom ? bottom->TabState() : eMainTabState::Main;
    };
    tutorial.IsLureInUse = [](int fishID) -> std::optional<bool> {
        const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(fishID);
        return lure ? std::optional<bool>(lure->IsUsing) : std::nullopt;
    };
    tutorial.Hints.Changed.Add(&tutorial, &ShowHint);
    tutorial.Hints.AlertsUpdateWanted.Add(&tutorial, [] {
        if (const Ref<PanelBottom> bottom = PanelRegistry::Instance().Find<PanelBottom>()) bottom->UpdateAllAlert();
    });
    tutorial.ScreensLinkWanted.Add(&tutorial, &LinkScreens);
    tutorial.LobbyOpened.Add(&tutorial, &ShowKnownHints);
    tutorial.LureSelectReportWanted.Add(&tutorial, &ReportSelectedLure);
    tutorial.EventListChanged.Add(&tutorial, [] {
        if (const Ref<UIEventList> list = EventList()) list->UpdateAllEventSlot();
    });
    // A completed step may open entries of the event list: the beginner quests' first of all.
    tutorial.StepStarted.Add(&tutorial, [](int) {
        if (const Ref<UIEventList> list = EventList()) list->UpdateAllEventSlot();
    });
    tutorial.TutorialEntryChanged.Add(&tutorial, [] {
        if (const Ref<UIEventList> list = EventList()) list->RefreshTutorial();
    });
    tutorial.MastersQuestCompleted.Add(&tutorial, [] {
        if (const Ref<UIEventList> list = EventList()) list->RefreshMastersSlot();
    });
    tutorial.BeginnerEventCompleted.Add(&tutorial, [] {
        if (const Ref<PanelMain> lobby = PanelRegistry::Instance().Find<PanelMain>())
            lobby->UpdateTutorialFlagPackName();
    });
    tutorial.MastersButtonOpened.Add(&tutorial, [] {
        if (const Ref<PanelTop> top = PanelRegistry::Instance().Find<PanelTop>()) top->RefreshUIMasters();
    });
}
