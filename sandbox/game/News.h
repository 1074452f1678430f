#pragma once

namespace sandbox {

class Session;
struct Account;
struct Player;

/// Tells the client what has changed since `before`; with null, everything. The lures go last, since they end a login.
void SendNews(Session& session, const Player& player, const Account* before);

}  // namespace sandbox
