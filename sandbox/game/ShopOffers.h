#pragma once

#include "base/time/DateTime.h"

namespace sandbox {

class Session;

/// Tells the client that the shop is in step until tomorrow: no lures on offer and no daily offer, until the shop's
/// screens have offers to show.
void SendShopOffers(Session& session, DateTime now);

}  // namespace sandbox
