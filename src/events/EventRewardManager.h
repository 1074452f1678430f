#pragma once

#include <functional>

#include "common/EventRewardClaim.h"
#include "core/SingletonComponent.h"

/// Leads each event reward to the claim popup of its kind.
class EventRewardManager final : public SingletonComponent<EventRewardManager> {
public:
    /// True when a popup has taken the claim. A reward of a kind without a popup is claimed at once.
    bool ShowEventRankingRewardPopup(const EventRewardClaim& claim);
    void Clear();

    /// Opens the claim popup of the reward's event; false when that is open already.
    std::function<bool(const EventRewardClaim&)> OpenClaimPopup;

    /// While set, no reward check is sent.
    bool m_isPopupRoutine = false;
    /// The claim whose answer is awaited.
    EEventType CurrentProcessingEventType = EEventType::NONE;
    EEventRewardType CurrentProcessingEventRewardType = EEventRewardType::NONE;
};
