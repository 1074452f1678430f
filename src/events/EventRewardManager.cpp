/*
 * Sends a claim either to the bound popup opener or straight to the server, by its event type.
 */
#include "events/EventRewardManager.h"

#include "protocol/requests/EventRequests.h"

bool EventRewardManager::ShowEventRankingRewardPopup(const EventRewardClaim& claim) {
    // The range test relies on the order of the enum's values.
    if (claim.eventType >= EEventType::NORMALQUEST && claim.eventType <= EEventType::BEGINNER_MASTERS) {
        return OpenClaimPopup && OpenClaimPopup(claim);
    }
    EventRequests::Instance().SendReceiveEventRewardReq(claim.eventType, claim.eventRewardType, claim.roundID);
    // Only the direct path calls onClose here.
    claim.onClose();
    return false;
}

void EventRewardManager::Clear() {
    StopAllRoutines();
    m_isPopupRoutine = false;
    CurrentProcessingEventType = EEventType::NONE;
    CurrentProcessingEventRewardType = EEventRewardType::NONE;
}
