#pragma once

#include <cstdint>
#include <memory>

#include "messages/Enums.h"
#include "messages/Fwd.h"

/// The requests of gifts, packs and the shop. `FishingNetwork` sends them, with the blocker that the catalogue gives
/// each; a caller includes only this header.
class ShopRequests {
public:
    static ShopRequests& Instance();

    void SendReceivePopUpGiftReq(int64_t giftID);
    void SendRequestRewardReq(int rewardID);
    void SendUnlockWinningPackReq(uint8_t slot);
    void SendOpenPackReq(EPackType packType, uint8_t slot);
    void SendImmediateOpenWinningPackReq(uint8_t slot);
    void SendCheckIAPReq(int productID);
    void SendBuyProductReq(int productID, const std::shared_ptr<CInAppPurchaseInfo>& purchaseInfo);
    void SendNotifySyncShop();
    void SendBuyCurationReq(uint8_t slot);
    void SendBuyDailyOfferReq(EDailyOfferSlot slot);
};
