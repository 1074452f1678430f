#pragma once

namespace sandbox {

class Session;
struct Account;
struct Player;

/// Tells the client what has changed since `before`; with null, everything. The parts go in the order in which
/// `Account` lists them, so the lures go last, as they end a login.
void SendNews(Session& session, const Player& player, const Account* before);

}  // namespace sandbox
