/*
 * Turns a tap on an event button into at most one action, checked in a fixed order: claim a
 * reward, wait for a new season, or open the popup. Event types other than the masters' two and
 * the rush do nothing.
 */
#include "views/events/EventButtonTap.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"

namespace {

void Open(std::string_view screen, const Callback<>& beforeOpening) {
    // Runs only on the paths that do open a popup, not when a reward is claimed or the tap is
    // ignored.
    beforeOpening();
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(screen));
}

}  // namespace

void OnTapEventButton(EEventType eventType, const Callback<>& beforeOpening) {
    using enum EEventType;
    if (eventType == MASTERS || eventType == BEGINNER_MASTERS) {
        MastersManager& masters = MastersManager::Instance();
        // Only the beginner round's reward is claimed from the button; the season's waits for the lobby's offer.
        if (masters.CanReceiveReward() && masters.IsBeginner()) return masters.SendReceiveEventRewardReq();
        // A new season that is still being settled does not stop here and opens the popup.
        if (masters.IsRunning() && masters.IsNewSeason() && !masters.IsSettlemneting()) return;
        Open("PanelMasters", beforeOpening);
    } else if (eventType == RUSH) {
        FishRushManager& rush = FishRushManager::Instance();
        if (rush.CanReceiveReward()) return rush.SendReceiveEventRewardReq();
        // A round in play opens the popup even in a new season.
        if (!rush.IsPlayingRound() && rush.IsRunning() && rush.IsNewSeason()) return;
        Open("PanelRush", beforeOpening);
    }
}
