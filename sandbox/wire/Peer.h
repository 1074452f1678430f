#pragma once

#include <deque>

#include "net/session/CMessageProcessor.h"
#include "sandbox/wire/Connection.h"
#include "sandbox/wire/GameServer.h"

namespace sandbox {

/// The server's side of one session: its key, its counters, and the connection that it has for now.
class Peer final : public Session {
public:
    Peer(EPeerID id, Bytes sharedKey, const Clock& clock, const GameServer::Options& options);

    EPeerID PeerID() const override { return m_id; }
    void Send(EncodedRecord record) override;
    void Reject() override { m_rejected = true; }

    /// Secret: whoever knows it may resume the session.
    const std::string& SessionID() const { return m_sessionID; }
    ByteView SharedKey() const { return m_sharedKey; }
    bool IsRejected() const { return m_rejected; }
    /// The client has been away for longer than it would try to come back.
    bool IsAbandoned() const;

    /// Null while the client is away.
    Connection* GetConnection() const { return m_connection; }
    /// Closes the connection that it had.
    void Attach(Connection& connection);
    void Detach() { m_connection = nullptr; }
    void CloseConnection();

    /// Takes one frame and gives the requests whose turn has come. Throws `NetError` on a malformed one.
    std::vector<CMessage> Receive(CMessage message);
    /// Acknowledges, sends and resends; closes a connection that seems dead.
    void Flush();

private:
    void HandleSystemMessage(const CMessage& message);
    void SendNow(EncodedRecord record);

    const EPeerID m_id;
    const std::string m_sessionID;
    const Bytes m_sharedKey;
    const Clock& m_clock;
    const GameServer::Options m_options;
    CMessageProcessor m_processor;
    std::deque<CMessage> m_outbox;
    Connection* m_connection = nullptr;
    TimeSpan m_lastHeard;
    bool m_rejected = false;
};

/// The record of a message that must have one; throws `NetError` otherwise.
template <ProtocolData Record>
Record RequireRecord(const CMessage& message) {
    if (auto record = message.ToProtocolData<Record>()) return std::move(*record);
    throw NetError("the message has no record");
}

}  // namespace sandbox
