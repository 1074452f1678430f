#pragma once

#include <functional>
#include <memory>

#include "base/Callback.h"
#include "base/World.h"
#include "messages/Enums.h"

struct CRewardItemInfo;

/// A reward that the player is about to claim.
struct EventRewardClaim {
    int rank = 0;
    std::shared_ptr<CRewardItemInfo> rewardItem;
    EEventType eventType{};
    EEventRewardType eventRewardType{};
    int64_t roundID = 0;
    Callback<> onClose;
};

/// Where a queued ranking reward goes to be claimed: the queues of quests and events share it, and the game binds it to
/// the event rewards.
struct EventRewardClaims : Singleton<EventRewardClaims> {
    /// True when a popup has taken the claim; unbound, none takes it.
    std::function<bool(const EventRewardClaim&)> ShowEventRankingRewardPopup;
};
