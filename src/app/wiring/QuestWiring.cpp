#include "app/wiring/QuestWiring.h"

#include "core/CommonDefine.h"
#include "core/PhaseManager.h"
#include "core/popups/LoginPopupManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "fishing/GameController.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "quests/screens/PanelPopupQuest.h"
#include "quests/screens/PanelPopupQuestProgress.h"
#include "quests/screens/PanelPopupQuestSeasonReward.h"
#include "quests/screens/tutorial/PanelPopupTutorialFeedback.h"
#include "quests/screens/tutorial/PanelTutorialQuest.h"
#include "shop/screens/PanelPopupPackResult.h"

namespace {

/// Whether an event's ranking reward still waits for its claim popup.
bool IsRankingRewardWaiting() {
    return QuestManager::Instance().CanReceiveReward() || FishRushManager::Instance().CanReceiveReward() ||
           MastersManager::Instance().CanReceiveReward();
}

/// The popup as a step of the lobby's queue, after the claims of the ranking rewards, which come one after another;
/// a reward claimed meanwhile shows nothing.
void OfferSeasonReward(bool mayWait = true) {
    LoginPopupManager::Instance().Add([mayWait] {
        const Ref<PanelPopupQuestSeasonReward> open = PanelRegistry::Instance().Find<PanelPopupQuestSeasonReward>();
        if (!QuestManager::Instance().IsPrevSeasonReward() || (open && open->ActiveSelf()))
            return LoginPopupManager::Instance().Next();
        if (mayWait && IsRankingRewardWaiting()) {
            // Once behind the ranking rewards' next claims; a claim put aside does not hold it back again.
            OfferSeasonReward(false);
            return LoginPopupManager::Instance().Next();
        }
        PanelRegistry::Instance().Get<PanelPopupQuestSeasonReward>()->PlayQueued();
    });
    LoginPopupManager::Instance().Play();
}

/// The cards of the season just claimed follow its answer: the popup closes a frame later, once they wait in the
/// queue before the next season's turn, so that no season's rewards read as another's.
Routine GiveWayToTheCards(Ref<PanelPopupQuestSeasonReward> popup) {
    co_await NextFrame{};
    popup->OutNow();
}

/// Shows the next stored season reward, opening the popup for it or offering it after the open one, or closes the
/// popup when none is left.
void ShowNextSeasonReward() {
    // A popup that was never made has nothing to refill or close.
    const Ref<PanelPopupQuestSeasonReward> popup = PanelRegistry::Instance().Find<PanelPopupQuestSeasonReward>();
    const bool isOpen = popup && popup->ActiveSelf();
    if (!QuestManager::Instance().IsPrevSeasonReward()) {
        if (isOpen) popup->OutNow();
        return;
    }
    if (isOpen) {
        popup->StartRoutine(GiveWayToTheCards(popup));
        return OfferSeasonReward();
    }
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupQuestSeasonReward>());
}

void ShowProgress(const std::vector<ProgressInfo>& entries) {
    const Ref<PanelPopupQuestProgress> popup = PanelRegistry::Instance().Get<PanelPopupQuestProgress>();
    if (!popup) return;
    if (!popup->ActiveSelf()) UIPopupPanelManager::PlayPopup(popup);
    popup->SetQuestListinfo(entries);
}

/// The beginner-quest popup and the feedback popup that the tutorial asks for. The feedback waits for the end of a
/// pack's presentation after the beginner event; the tutorial itself lets only the first one count.
void WireTutorialPopups() {
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.TutorialPopupWanted.Add(
        [] { UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelTutorialQuest>()); });
    tutorial.FeedbackPopupWanted.Add(
        [] { UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupTutorialFeedback>()); });
    tutorial.BeginnerEventCompleted.Add([] {
        if (!CommonDefine::Values().FeedbackPopUP) return;
        TutorialManager& manager = TutorialManager::Instance();
        PanelRegistry::Instance().Get<PanelPopupPackResult>()->AddCallbackNotifyFinish(
            {&manager, &TutorialManager::CallbackPackFinishResult});
    });
}

}  // namespace

void WireQuestScreens() {
    WireTutorialPopups();
    QuestManager& quests = QuestManager::Instance();
    quests.QuestPopupWanted.Add(
        [] { UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupQuest>()); });
    quests.ProgressPopupWanted.Add(&ShowProgress);
    quests.PrevSeasonRewardCleared.Add(&ShowNextSeasonReward);
    quests.PrevSeasonRewardOffered.Add([] { OfferSeasonReward(); });
    quests.PrevSeasonRewardRefused.Add([] {
        if (const auto popup = PanelRegistry::Instance().Find<PanelPopupQuestSeasonReward>();
            popup && popup->ActiveSelf())
            popup->OutNow();
    });
    // Progress waits while the player fishes or battles, for the result screen.
    quests.IsInPlay = [] {
        const CommonDefine::Phase phase = PhaseManager::Instance().CurrentPhase();
        return GameController::Instance().IngameStart || phase == CommonDefine::Phase::Battle ||
               phase == CommonDefine::Phase::Single;
    };
}
