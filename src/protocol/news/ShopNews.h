#pragma once

#include <cstdint>

#include "base/Event.h"
#include "messages/ErrorCode.h"

/// News of the shop, packs and gifts. `FishingNetwork` raises them; a screen that listens includes only this header.
struct ShopNews {
    static ShopNews& Instance();

    Event<EErrorCode, int64_t> GiftPopupDelegateEvent;
    Event<> OnGiftReciveDelegateEvent;
    Event<> OnShopSyncDelegateEvent;
    Event<> OnShopRefreshDelegateEvent;
};
