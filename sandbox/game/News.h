#pragma once

#include <cstdint>
#include <memory>

#include "messages/AccountMessages.h"
#include "messages/Fwd.h"

namespace sandbox {

class Session;
struct Account;
struct LicenceAddOn;
struct Player;

/// The player's standing, battle rank and battle state, as the top bar and the lobby read them.
GS2CProtocol_NotifyPlayerInfo DescribeStanding(const Player& player);

/// The record of an add-on in a licence's slot, or of a draw's choice for one.
std::shared_ptr<CPlayerLicenseAddOnInfo> DescribeAddOn(uint8_t licence, uint8_t slot, const LicenceAddOn& addOn);

/// Whether news goes before a request's answer or after it.
enum class Moment { BeforeAnswer, AfterAnswer };

/// Tells the client what has changed since `before`; with null, everything. The parts go in the order in which
/// `Account` lists them, so the lures go last, as they end a login, unless the request's rule set another order.
void SendNews(Session& session, const Player& player, const Account* before, Moment moment = Moment::BeforeAnswer);

}  // namespace sandbox
