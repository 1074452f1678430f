/*
 * Ties the network session to the player's account and prompts. A joined session logs in at once
 * with the kept identity; a successful answer goes on to `AccountManager`, and a refusal is shown
 * to the player. When a session is lost, `m_isDisconnectOwed` keeps the notice coming back in
 * `OnFrame` until the player confirms it or a new `Connect` begins. `OnAwake` sets the handlers
 * that all this depends on, so it must run before the first `Connect`.
 */
#include "protocol/FishingNetwork.h"

#include "base/Log.h"
#include "base/files/Settings.h"
#include "core/ClientVersion.h"
#include "engine/Engine.h"
#include "messages/AccountMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/PlayerPrompts.h"
#include "protocol/platform/push/GCMManager.h"

// Each of these gives the same `FishingNetwork` object as one of its interfaces, so a caller can
// use one without knowing the class behind it.
FishingNews& FishingNews::Instance() { return FishingNetwork::Instance(); }
TackleNews& TackleNews::Instance() { return FishingNetwork::Instance(); }
ShopNews& ShopNews::Instance() { return FishingNetwork::Instance(); }
QuestNews& QuestNews::Instance() { return FishingNetwork::Instance(); }
EventNews& EventNews::Instance() { return FishingNetwork::Instance(); }
PlayerNews& PlayerNews::Instance() { return FishingNetwork::Instance(); }
FishingRequests& FishingRequests::Instance() { return FishingNetwork::Instance(); }
TackleRequests& TackleRequests::Instance() { return FishingNetwork::Instance(); }
PlayerRequests& PlayerRequests::Instance() { return FishingNetwork::Instance(); }
BattleRequests& BattleRequests::Instance() { return FishingNetwork::Instance(); }
ShopRequests& ShopRequests::Instance() { return FishingNetwork::Instance(); }
EventRequests& EventRequests::Instance() { return FishingNetwork::Instance(); }

void FishingNetwork::OnAwake() {
    CNetworkManager& net = CNetworkManager::Instance();
    // Set before `Initialize`, which reports its own failures through it.
    net.ExceptionHandler = [](const std::exception& error) { Log::Debug("network: {}", error.what()); };
    net.Initialize(Service<Settings>().Text("network.resourceUrl"), EStoreType::AOS,
                   ClientVersion::Instance().BuildVersionDetailString());
    net.LoginAckEvent = {this, &FishingNetwork::OnLoginAckEvent};
    net.JoinServerHandler = {this, &FishingNetwork::OnJoinServer};
    net.LeaveServerHandler = {this, &FishingNetwork::OnLeaveServer};
    net.OnlineServerHandler = {this, &FishingNetwork::OnlineServer};
    net.OfflineServerHandler = {this, &FishingNetwork::OfflineServer};
    net.UnblockHandler = [] { Service<PlayerPrompts>().Unblock(); };
    // The server's answers are taken in while the frame waits, so that a login of several round trips costs no frame
    // for each.
    if (Engine* engine = World::Current().Find<Engine>()) {
        // Comes before the first `Connect`, as `WakeOnNews` requires. In a world without an
        // `Engine`, messages are taken in by `OnFrame` alone.
        net.WakeOnNews(engine->Waker());
        engine->Woken.Add(this, &FishingNetwork::OnWoken);
    }
}

void FishingNetwork::OnFrame() {
    CNetworkManager::Instance().Update();
    // A change of phase closes every popup, and another notice may take the place of this one: the player must still
    // find the way back to the title from a session that is over.
    if (m_isDisconnectOwed && !Service<PlayerPrompts>().IsDisconnectedShown()) OpenPopupDisconnect();
}

void FishingNetwork::OnWoken() { CNetworkManager::Instance().UpdateWhileWaiting(); }

DateTime FishingNetwork::ServerTime() const { return CNetworkManager::Instance().ServerTime(); }

void FishingNetwork::Connect(const std::string& serverUri, bool /*bIsChangeServer*/) {
    // Left set, this would make `OnFrame` raise the old session's notice over the new one.
    m_isDisconnectOwed = false;
    CNetworkManager::Instance().Connect(serverUri);
}

void FishingNetwork::Login() {
    const AccountManager& account = AccountManager::Instance();
    CNetworkManager::Instance().Login(account.PID(), account.AccessKey(), GCMManager::SaveRegisterId());
}

// Also serves a switch to another server: `Connect` leads to the join, and the login sent here
// carries the change flag.
void FishingNetwork::OnJoinServer() { Login(); }

void FishingNetwork::OnLoginAckEvent(const GS2CProtocol_LoginAck& ack) {
    m_bIsLeaveServer = ack.ErrorCode != EErrorCode::SUCCESS;
    if (m_bIsLeaveServer) {
        // The account is left untouched until the player confirms, which logs out.
        // `m_isDisconnectOwed` is not set here, so `OnFrame` does not bring this error back.
        Service<PlayerPrompts>().ShowError(ack.ErrorCode, {this, &FishingNetwork::OnDisconnectOk});
    } else {
        AccountManager::Instance().Login(ack);
    }
}

void FishingNetwork::OnLeaveServer() {
    m_bIsLeaveServer = true;
    OpenPopupDisconnect();
}

void FishingNetwork::OpenPopupDisconnect() {
    m_isDisconnectOwed = true;
    PlayerPrompts& prompts = Service<PlayerPrompts>();
    // The answer to a pending request may never come once the session is gone, so input is
    // released here and not left to that answer.
    prompts.Unblock();
    prompts.ShowDisconnected({this, &FishingNetwork::OnDisconnectOk});
}

void FishingNetwork::OnDisconnectOk() {
    // Cleared before the logout, so that `OnFrame` does not show again a notice that the player
    // has already confirmed.
    m_isDisconnectOwed = false;
    AccountManager::Instance().Logout();
}

void FishingNetwork::OnlineServer() { Service<PlayerPrompts>().ShowReconnecting(false); }

// Being offline only shows the reconnecting sign; the account and the owed notice stay as they are
// until the session is left for good.
void FishingNetwork::OfflineServer() { Service<PlayerPrompts>().ShowReconnecting(true); }
