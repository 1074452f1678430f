/*
 * Keeps one session going over whatever connection it has at the moment. Incoming frames pass
 * through Receive, which answers system messages itself and lets the message processor decide
 * which requests come out and when. Outgoing records wait in the outbox until Flush, which first
 * decides whether the connection is still worth using, then sends acknowledgements, resends and
 * new messages in that order. The outbox and the processor belong to the session, so both survive
 * a change of connection.
 */
#include "sandbox/wire/Peer.h"

#include <utility>

#include "net/TextEncoding.h"
#include "net/session/Bulk.h"
#include "net/wire/CEncryptor.h"

namespace sandbox {

namespace {

// A multiple of three, so the Base64 text has no padding: 18 bytes give 24 characters.
constexpr size_t kSessionIDBytes = 18;
/// One more than a client needs to notice the silence itself.
constexpr int kSilentPingIntervals = 4;

}  // namespace

Peer::Peer(EPeerID id, Bytes sharedKey, const Clock& clock, const GameServer::Options& options)
    : m_id(id),
      m_sessionID(ToBase64(CEncryptor::RandomBytes(kSessionIDBytes))),
      m_sharedKey(std::move(sharedKey)),
      m_clock(clock),
      m_options(options),
      m_processor(clock) {
    m_processor.SetMaxReSendCnt(options.resendCount);
}

// After a rejection new records are dropped, but those already queued stay in the outbox for
// Flush.
void Peer::Send(EncodedRecord record) {
    if (!m_rejected) m_outbox.push_back(CMessage::FromProtocolData(std::move(record), m_sharedKey));
}

// With 30 seconds to reconnect and a ping every 5, the session is given up after more than 30 + 4
// * 5 = 50 seconds without a connection.
bool Peer::IsAbandoned() const {
    const int patience = m_options.reconnectSeconds + kSilentPingIntervals * m_options.pingSeconds;
    return !m_connection && m_clock.Elapsed() - m_lastHeard > TimeSpan::FromSeconds(patience);
}

void Peer::Attach(Connection& connection) {
    CloseConnection();
    m_connection = &connection;
    m_lastHeard = m_clock.Elapsed();
    m_processor.ResetSendingMessageResendCnt();
}

void Peer::CloseConnection() {
    // The pointer is cleared before Close runs, so anything that Close reaches already finds the
    // session without a connection.
    if (m_connection) std::exchange(m_connection, nullptr)->Close();
    // The client's time to come back runs from when it notices.
    m_lastHeard = m_clock.Elapsed();
}

std::vector<CMessage> Peer::Receive(CMessage message) {
    m_lastHeard = m_clock.Elapsed();
    std::vector<CMessage> requests;
    if (IsSystemProtocol(message.ProtocolID())) {
        HandleSystemMessage(message);
        return requests;
    }
    if (message.SequenceNum() < 1) throw NetError("a request has no sequence number");

    // The number is noted for acknowledgement even when the processor releases nothing for this
    // frame yet.
    m_processor.AddRecvedProtocolSequenceNum(message.SequenceNum());
    for (CMessage& released : m_processor.ProcessableRecvMessages(std::move(message))) {
        for (CMessage& request : UnpackBulk(std::move(released))) requests.push_back(std::move(request));
    }
    return requests;
}

void Peer::HandleSystemMessage(const CMessage& message) {
    using namespace C2SSystemProtocolData;
    if (message.ProtocolID() == CNotifyPingInfo::Protocol.id) {
        const DateTime sent = RequireRecord<CNotifyPingInfo>(message).PingSendTime;
        SendNow(S2CSystemProtocolData::CNotifyPongInfo{.ServerTime = m_clock.UtcNow(), .PingSentTime = sent});
    } else if (message.ProtocolID() == CNotifyRecvedProtocolInfos::Protocol.id) {
        m_processor.RemoveSendingMessages(RequireRecord<CNotifyRecvedProtocolInfos>(message).RecvedSequenceNums);
    } else {
        throw NetError("Invalid Protocol : " + ToString(message.ProtocolID()));
    }
}

void Peer::Flush() {
    if (!m_connection) return;
    const auto check = m_processor.CheckSendingMessages();
    const bool silent =
        m_clock.Elapsed() - m_lastHeard > TimeSpan::FromSeconds(kSilentPingIntervals * m_options.pingSeconds);
    // Leaving here keeps the outbox untouched, so queued records wait for the next connection.
    if (check.exceedProtocolID || silent) return CloseConnection();

    if (auto numbers = m_processor.GetRecvedProtocolSequenceNums(); !numbers.empty()) {
        SendNow(S2CSystemProtocolData::CNotifyRecvedProtocolInfos{std::move(numbers)});
    }
    for (const CMessage& message : check.reSendMessages) m_connection->Send(message.ToArray());

    auto outbox = std::exchange(m_outbox, {});
    auto messages = m_options.bulkSend ? PackIntoBulks(std::move(outbox), m_options.bulkKilobytes * size_t{1024})
                                       : std::vector<CMessage>(outbox.begin(), outbox.end());
    // Bulks are packed before they are registered, so each is tracked as one message.
    for (CMessage& message : messages) {
        m_processor.AddSendingMessage(message);
        m_connection->Send(message.ToArray());
    }
}

// Bypasses the outbox, the shared key and the resend bookkeeping. It needs a connection.
void Peer::SendNow(EncodedRecord record) {
    m_connection->Send(CMessage::FromProtocolData(std::move(record)).ToArray());
}

}  // namespace sandbox
