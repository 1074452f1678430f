/*
 * Turns a time left into text, measures the time to a moment by the server's clock and picks the
 * icon of a currency.
 */
#include "shop/screens/packs/PackCountdown.h"

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Sprite.h"
#include "messages/Enums.h"
#include "protocol/CNetworkManager.h"

namespace PackCountdown {

std::string Text(TimeSpan left) {
    // The largest unit above zero picks the format, and seconds are dropped from an hour up: 2 h 5
    // min 40 s is written with 2 and 5.
    if (left.Days() > 0) return LocalizeFormat("PublicTimeDH", left.Days(), left.Hours(), left.Minutes());
    if (left.Hours() > 0) return LocalizeFormat("PublicTimeHM", left.Hours(), left.Minutes());
    return LocalizeFormat("PublicTimeMS", left.Minutes(), left.Seconds());
}

// The result is negative once the moment has passed.
double SecondsUntil(DateTime stamp) { return (stamp - CNetworkManager::Instance().ServerTime()).TotalSeconds(); }

void SetCostImage(Ref<Sprite> icon, uint8_t costType) {
    switch (static_cast<ECostType>(costType)) {
        case ECostType::COIN: icon->SetSpriteName("Icon_CoinSmall"); break;
        case ECostType::GOLDBAR: icon->SetSpriteName("Icon_CashSmall"); break;
        case ECostType::IAP: icon->SetSpriteName(""); break;
        default: break;
    }
}

}  // namespace PackCountdown
