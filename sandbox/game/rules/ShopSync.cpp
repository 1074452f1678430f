#include "messages/ProtocolIDs.h"
#include "sandbox/game/ShopOffers.h"
#include "sandbox/game/rules/Rules.h"
#include "sandbox/wire/GameServer.h"

namespace sandbox {

void AddShopSync(GameServer& server, const Clock& clock) {
    // The client asks when its offers have run out; it waits for them before it shows the shop.
    server.On(C2GSProtocol::NotifySyncShop, [&clock](Session& session) { SendShopOffers(session, clock.UtcNow()); });
}

}  // namespace sandbox
