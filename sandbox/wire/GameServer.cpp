/*
 * Ties connections to sessions and hands each decoded request to the handler registered for its
 * protocol id. `Receive` takes the first message of an unknown connection as a handshake, which
 * resumes a session or starts one; later frames go through the `Peer`, and the requests it gives
 * back go to `Dispatch`. `Update` has to be called regularly: it flushes the peers, ends sessions
 * that are over and closes connections whose linger time has passed.
 */
#include "sandbox/wire/GameServer.h"

#include "base/Log.h"
#include "sandbox/wire/Peer.h"

using C2SSystemProtocolData::CAuthReq;
using S2CSystemProtocolData::CAuthAck;

namespace sandbox {

namespace {

/// A client that saw its socket close before it had acted on the rejection would try to resume.
constexpr TimeSpan kRejectedLinger = TimeSpan::FromSeconds(1);

}  // namespace

GameServer::GameServer(const Clock& clock) : m_clock(clock) {}

GameServer::~GameServer() = default;

void GameServer::On(EProtocolID id, std::function<void(Session&)> handler) {
    m_handlers[id] = [handler](Session& session, const CMessage&, ByteView) { handler(session); };
}

std::vector<Session*> GameServer::Sessions() const {
    std::vector<Session*> sessions;
    for (const auto& [id, peer] : m_peers) sessions.push_back(peer.get());
    return sessions;
}

void GameServer::Receive(Connection& connection, ByteView frame) {
    // The session of a lingering connection is already gone, so a late frame would otherwise be
    // taken for a handshake.
    if (m_lingering.contains(&connection)) return;
    Peer* peer = FindPeer(connection);
    try {
        if (!peer) return Handshake(connection, CMessage(frame));
        for (const CMessage& request : peer->Receive(CMessage(frame))) {
            // A handler may have rejected the peer earlier in this batch; the rest of the batch is
            // then dropped.
            if (!peer->IsRejected()) Dispatch(*peer, request);
        }
    } catch (const std::exception& error) {
        Log::Warning("sandbox: closing a connection: {}", error.what());
        // A session that has lost a request cannot go on.
        peer ? peer->Reject() : connection.Close();
    }
}

void GameServer::Dispatch(Peer& peer, const CMessage& message) {
    RequestReceived(peer, message);
    const auto handler = m_handlers.find(message.ProtocolID());
    if (handler == m_handlers.end()) return Log::Debug("sandbox: no rule for {}", ToString(message.ProtocolID()));
    handler->second(peer, message, peer.SharedKey());
}

void GameServer::Handshake(Connection& connection, const CMessage& message) {
    if (message.ProtocolID() != C2SSystemProtocol::AuthReq) throw NetError("the first message is not a handshake");
    const auto request = RequireRecord<CAuthReq>(message);
    CAuthAck ack{.TimeOutReConnectSec = options.reconnectSeconds,
                 .PingIntervalSec = options.pingSeconds,
                 .IsUtcServerTime = true,
                 .EnableBulkSend = options.bulkSend,
                 .MaxProtocolLength = options.bulkKilobytes,
                 .ServerTime = m_clock.UtcNow(),
                 .ReSendCnt = options.resendCount};

    const auto previous = m_peers.find(request.PrevPeerID);
    // Peer ids count up from 1 in each server object, so after a restart a client's old id 3 may
    // belong to somebody else. The session id has to match as well.
    ack.IsReConnect = previous != m_peers.end() && previous->second->SessionID() == request.PrevSessionID;
    if (!ack.IsReConnect && request.PrevPeerID != EPeerID::None && !options.replaceLostSessions) {
        // The connection stays open without a peer, so the client may send a second handshake on
        // it.
        const CAuthAck refusal{.ErrorCode = ESystemErrorCode::FAILED_RECONNECT};
        return connection.Send(CMessage::FromProtocolData(refusal).ToArray());
    }

    Peer& peer = ack.IsReConnect ? *previous->second : StartSession(request, ack);
    peer.Attach(connection);
    ack.PeerID = peer.PeerID();
    ack.SessionID = peer.SessionID();
    connection.Send(CMessage::FromProtocolData(ack).ToArray());
    // Raised after the acknowledgement has been sent, so that anything a subscriber sends follows
    // the handshake.
    if (!ack.IsReConnect) SessionStarted(peer);
}

// The shared key comes from the client's public key and a fresh key of the server, whose public
// half goes back in `ack`. A resumed session skips this and keeps the key it has.
Peer& GameServer::StartSession(const CAuthReq& request, CAuthAck& ack) {
    CCryptographicKey key(request.KeySize);
    key.GenerateSharedKey(request.MyPublicKey);
    ack.OpponentPublicKey = key.PublicKey();
    const EPeerID id{++m_lastPeerID};
    return *(m_peers[id] = std::make_unique<Peer>(id, key.SharedKey, m_clock, options));
}

Peer* GameServer::FindPeer(const Connection& connection) const {
    for (const auto& [id, peer] : m_peers) {
        if (peer->GetConnection() == &connection) return peer.get();
    }
    return nullptr;
}

void GameServer::Disconnected(Connection& connection) {
    // The map is keyed by address, so the entry must go before the connection does, or `Update`
    // would close a dangling pointer.
    m_lingering.erase(&connection);
    if (Peer* peer = FindPeer(connection)) peer->Detach();
}

void GameServer::Update() {
    Updating();
    // Collected first, because `EndSession` removes entries from the map being walked.
    std::vector<EPeerID> over;
    for (const auto& [id, peer] : m_peers) {
        peer->Flush();
        if (peer->IsRejected() || peer->IsAbandoned()) over.push_back(id);
    }
    for (const EPeerID id : over) EndSession(id);

    std::erase_if(m_lingering, [this](const auto& entry) {
        const bool due = entry.second <= m_clock.Elapsed();
        // Relies on `Close` not reaching back into the server: a nested `Disconnected` would
        // change `m_lingering` in the middle of this pass.
        if (due) entry.first->Close();
        return due;
    });
}

void GameServer::DropSessions() {
    while (!m_peers.empty()) {
        m_peers.begin()->second->CloseConnection();
        EndSession(m_peers.begin()->first);
    }
}

void GameServer::EndSession(EPeerID id) {
    // The id must be in the map. The peer leaves it before `SessionEnded`, so subscribers no
    // longer find it in `Sessions`, yet their reference holds until this method returns.
    const std::unique_ptr<Peer> peer = std::move(m_peers.extract(id).mapped());
    if (Connection* connection = peer->GetConnection()) {
        connection->Send(CMessage(S2CSystemProtocol::NotifyReject).ToArray());
        m_lingering[connection] = m_clock.Elapsed() + kRejectedLinger;
    }
    SessionEnded(*peer);
}

}  // namespace sandbox
