#include "sandbox/game/ShopOffers.h"

#include "messages/ShopMessages.h"
#include "sandbox/game/Account.h"
#include "sandbox/wire/Session.h"

namespace sandbox {

void SendShopOffers(Session& session, DateTime now, const Account* account) {
    const DateTime reset = now.Date().AddDays(1);
    // The curation comes last: the client counts the shop in step from it.
    session.Send(
        GS2CProtocol_NotifyDailyOfferInfo{std::make_shared<CPlayerDailyOfferInfo>(CPlayerDailyOfferInfo{reset, {}})});
    auto curation = std::make_shared<CPlayerCurationInfo>(CPlayerCurationInfo{reset, {}});
    if (account) {
        for (const auto& [slot, offer] : account->curation)
            curation->SlotInfos.emplace_back(
                new CCurationSlotInfo{slot, offer.costType, offer.lure, offer.cards, offer.purchased});
    }
    session.Send(GS2CProtocol_NotifyCurationInfo{curation});
}

}  // namespace sandbox
