#include "app/wiring/QuestWiring.h"

#include "core/PhaseManager.h"
#include "core/popups/LoginPopupManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "fishing/GameController.h"
#include "quests/QuestManager.h"
#include "quests/screens/PanelPopupQuest.h"
#include "quests/screens/PanelPopupQuestProgress.h"
#include "quests/screens/PanelPopupQuestSeasonReward.h"

namespace {

/// The season-reward popup once it has been opened; a popup that never opened has nothing to refill or close.
Ref<PanelPopupQuestSeasonReward>& SeasonReward() {
    static Ref<PanelPopupQuestSeasonReward> popup;
    return popup;
}

/// Shows the next stored season reward, opening the popup for it, or closes the popup when none is left.
void ShowNextSeasonReward() {
    Ref<PanelPopupQuestSeasonReward>& popup = SeasonReward();
    const bool isOpen = popup && popup->ActiveSelf();
    if (!QuestManager::Instance().IsPrevSeasonReward()) {
        if (isOpen) popup->OutNow();
        return;
    }
    if (isOpen) return popup->SetSeasonReward();
    popup = PanelRegistry::Instance().Get<PanelPopupQuestSeasonReward>();
    UIPopupPanelManager::PlayPopup(popup);
}

/// Whether an event's ranking reward still waits for its claim popup.
bool IsRankingRewardWaiting() {
    return QuestManager::Instance().CanReceiveReward() || FishRushManager::Instance().CanReceiveReward() ||
           MastersManager::Instance().CanReceiveReward();
}

/// The popup as a step of the lobby's queue, after the claims of the ranking rewards, which come one after another;
/// a reward claimed meanwhile shows nothing.
void OfferSeasonReward(bool mayWait = true) {
    LoginPopupManager::Instance().Add([mayWait] {
        Ref<PanelPopupQuestSeasonReward>& popup = SeasonReward();
        if (!QuestManager::Instance().IsPrevSeasonReward() || (popup && popup->ActiveSelf()))
            return LoginPopupManager::Instance().Next();
        if (mayWait && IsRankingRewardWaiting()) {
            // Once behind the ranking rewards' next claims; a claim put aside does not hold it back again.
            OfferSeasonReward(false);
            return LoginPopupManager::Instance().Next();
        }
        popup = PanelRegistry::Instance().Get<PanelPopupQuestSeasonReward>();
        popup->PlayQueued();
    });
    LoginPopupManager::Instance().Play();
}

void ShowProgress(const std::vector<ProgressInfo>& entries) {
    const Ref<PanelPopupQuestProgress> popup = PanelRegistry::Instance().Get<PanelPopupQuestProgress>();
    if (!popup) return;
    if (!popup->ActiveSelf()) UIPopupPanelManager::PlayPopup(popup);
    popup->SetQuestListinfo(entries);
}

}  // namespace

void WireQuestScreens() {
    QuestManager& quests = QuestManager::Instance();
    quests.QuestPopupWanted.Add(
        [] { UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupQuest>()); });
    quests.ProgressPopupWanted.Add(&ShowProgress);
    quests.PrevSeasonRewardCleared.Add(&ShowNextSeasonReward);
    quests.PrevSeasonRewardOffered.Add([] { OfferSeasonReward(); });
    quests.PrevSeasonRewardRefused.Add([] {
        if (const Ref<PanelPopupQuestSeasonReward>& popup = SeasonReward(); popup && popup->ActiveSelf())
            popup->OutNow();
    });
    // Progress waits while the player fishes or battles, for the result screen.
    quests.IsInPlay = [] {
        const CommonDefine::Phase phase = PhaseManager::Instance().CurrentPhase();
        return GameController::Instance().IngameStart || phase == CommonDefine::Phase::Battle ||
               phase == CommonDefine::Phase::Single;
    };
}
