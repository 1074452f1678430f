#include "sandbox/game/ShopOffers.h"

#include "messages/ShopMessages.h"
#include "sandbox/wire/Session.h"

namespace sandbox {

void SendShopOffers(Session& session, DateTime now) {
    const DateTime reset = now.Date().AddDays(1);
    session.Send(
        GS2CProtocol_NotifyCurationInfo{std::make_shared<CPlayerCurationInfo>(CPlayerCurationInfo{reset, {}})});
    session.Send(
        GS2CProtocol_NotifyDailyOfferInfo{std::make_shared<CPlayerDailyOfferInfo>(CPlayerDailyOfferInfo{reset, {}})});
}

}  // namespace sandbox
