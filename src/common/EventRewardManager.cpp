/*
 * Routes a claim by its event type: one range of the enum goes to the popup handler, the rest
 * straight to the server.
 */
#include "common/EventRewardManager.h"

#include "protocol/FishingNetwork.h"

bool EventRewardManager::ShowEventRankingRewardPopup(const EventRewardClaim& claim) {
    // The range depends on the order of the enum.
    if (claim.eventType >= EEventType::NORMALQUEST && claim.eventType <= EEventType::BEGINNER_MASTERS) {
        return OpenClaimPopup && OpenClaimPopup(claim);
    }
    FishingNetwork::Instance().SendReceiveEventRewardReq(claim.eventType, claim.eventRewardType, claim.roundID);
    claim.onClose();
    // No popup opened, so false lets the popup queue move on.
    return false;
}

void EventRewardManager::Clear() {
    StopAllRoutines();
    m_isPopupRoutine = false;
    CurrentProcessingEventType = EEventType::NONE;
    CurrentProcessingEventRewardType = EEventRewardType::NONE;
}
