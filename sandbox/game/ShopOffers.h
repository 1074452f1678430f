#pragma once

#include <memory>

#include "base/time/DateTime.h"
#include "messages/ShopMessages.h"

namespace sandbox {

class Session;
struct Account;

/// The offers reset at the next midnight, server time.
DateTime NextShopReset(DateTime now);
std::shared_ptr<CPlayerDailyOfferInfo> DescribeDailyOffer(const Account& account, DateTime now);
std::shared_ptr<CPlayerCurationInfo> DescribeCuration(const Account& account, DateTime now);

/// What a login tells of the shop and its packs, in the order that the client reads it: the purchase history, the
/// starter offer, the daily offer, then the curation, from which the client counts the shop in step.
void SendShopLogin(Session& session, const Account& account, DateTime now);

}  // namespace sandbox
