#pragma once

#include <functional>
#include <map>
#include <memory>

#include "base/Event.h"
#include "base/time/Clock.h"
#include "net/NetError.h"
#include "sandbox/wire/Connection.h"
#include "sandbox/wire/Session.h"

namespace sandbox {

class Peer;

/// The game server's end of the wire: handshakes, sessions and dispatch. It knows no transport and no game rule, and
/// belongs to one thread.
class GameServer {
public:
    /// Read at every handshake.
    struct Options {
        int reconnectSeconds = 30;
        int pingSeconds = 5;
        int resendCount = 10;
        bool bulkSend = true;
        uint8_t bulkKilobytes = 16;
        /// A client that comes back to a session which is gone gets a new one instead of a refusal.
        bool replaceLostSessions = false;
    };

    explicit GameServer(const Clock& clock);
    ~GameServer();

    /// Sets the handler of a request: `On<C2GSProtocol_UseLureReq>([](Session& session, const auto& request) {...})`.
    /// A request without a handler is ignored; one that is malformed, or whose handler throws, is rejected.
    template <ProtocolData Request>
    void On(std::function<void(Session&, const Request&)> handler) {
        m_handlers[Request::Protocol.id] = [handler](Session& session, const CMessage& message, ByteView key) {
            const auto request = message.ToProtocolData<Request>(key);
            if (!request) throw NetError("the request has no record");
            handler(session, *request);
        };
    }
    /// The same for a request that has no record.
    void On(EProtocolID id, std::function<void(Session&)> handler);

    Event<Session&> SessionStarted;
    /// The last moment at which a reference to the session is good. Not raised when the server itself is destroyed.
    Event<Session&> SessionEnded;
    /// Raised by every `Update`, for rules that run on the clock.
    Event<> Updating;

    /// Raised before a request's handler, also where it has none.
    Event<Session&, const CMessage&> RequestReceived;

    /// Oldest first, with those whose client is away.
    std::vector<Session*> Sessions() const;

    Options options;

    /// For transports: a binary message came in. A connection stays valid until it is reported as disconnected.
    void Receive(Connection& connection, ByteView frame);
    void Disconnected(Connection& connection);
    /// Sends, acknowledges, resends, and ends the sessions that are over.
    void Update();
    /// Ends every session without a word, as a restart would.
    void DropSessions();

private:
    using Handler = std::function<void(Session&, const CMessage&, ByteView sharedKey)>;

    void Handshake(Connection& connection, const CMessage& message);
    Peer& StartSession(const C2SSystemProtocolData::CAuthReq& request, S2CSystemProtocolData::CAuthAck& ack);
    Peer* FindPeer(const Connection& connection) const;
    void Dispatch(Peer& peer, const CMessage& message);
    void EndSession(EPeerID id);

    const Clock& m_clock;
    std::map<EProtocolID, Handler> m_handlers;
    std::map<EPeerID, std::unique_ptr<Peer>> m_peers;
    /// The connections of rejected clients, and when to close them.
    std::map<Connection*, TimeSpan> m_lingering;
    int32_t m_lastPeerID = 0;
};

}  // namespace sandbox
