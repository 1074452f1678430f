#pragma once

#include "base/time/DateTime.h"

namespace sandbox {

class Session;
struct Account;

/// Tells the client that the shop is in step until tomorrow: the daily offer, then the lure curation of the account's
/// slots (none without an account). There is no daily offer yet.
void SendShopOffers(Session& session, DateTime now, const Account* account = nullptr);

}  // namespace sandbox
