/*
 * Drives the session with a game server as a state machine that the main thread steps. Socket
 * events, handlers and deadlines request a next state; the following update enters it and does its
 * work, then sends what is queued, handles what has arrived and checks the deadlines. Outgoing
 * messages are numbered for resending on their way to the socket, and incoming ones are put in
 * order and unpacked before they reach the handler. A dropped session keeps its key, numbers and
 * queues, so that a later handshake can resume it, while a new session starts by clearing them.
 */
#include "net/session/CNetClient.h"

#include <utility>

#include <fmt/format.h>

#include "net/Uri.h"
#include "net/session/Bulk.h"

using S2CSystemProtocolData::CAuthAck;
using S2CSystemProtocolData::CNotifyPongInfo;

namespace {

constexpr TimeSpan kHandshakeTimeout = TimeSpan::FromSeconds(5);
constexpr TimeSpan kReConnectDelay = TimeSpan::FromSeconds(2);
constexpr TimeSpan kAcknowledgeInterval = TimeSpan::FromMilliseconds(200);
constexpr int kSendsPerFrame = 20;
/// Handlers that answer each other at once must not hold the frame for ever.
constexpr int kMostUpdatesAPump = 16;
constexpr int kSilentPingIntervals = 2;
constexpr size_t kLengthUnit = 1024;

}  // namespace

// Guards nest: an inner one ends only its own step, and the step around it goes on.
template <class Step>
void CNetClient::Guard(Step step) const {
    try {
        step();
    } catch (const std::exception& error) {
        ExceptionHandler(error);
    }
}

CNetClient::CNetClient(Transport& transport, const Clock& clock, bool enablePingTimer,
                       bool enableRecvedProtocolNoticeTimer, ECryptographicKeySize keySize)
    : m_transport(transport),
      m_clock(clock),
      m_enablePingTimer(enablePingTimer),
      m_enableRecvedProtocolNoticeTimer(enableRecvedProtocolNoticeTimer),
      m_keySize(keySize),
      m_processor(clock),
      m_serverClock(clock) {}

CNetClient::~CNetClient() {
    // The timers go before the socket, because their ticks send through it.
    m_pingTimer.reset();
    m_recvedProtocolNoticeTimer.reset();
    DisposeSocket();
}

bool CNetClient::Initialize(ProtocolDeclarations game, std::string& errorString) {
    ProtocolDeclarations library;
    library.names = {
        {C2SSystemProtocol::AuthReq, "C2SSystemProtocol.AuthReq"},
        {C2SSystemProtocol::NotifyRecvedProtocolInfos, "C2SSystemProtocol.NotifyRecvedProtocolInfos"},
        {C2SSystemProtocol::NotifyPingInfo, "C2SSystemProtocol.NotifyPingInfo"},
        {S2CSystemProtocol::AuthAck, "S2CSystemProtocol.AuthAck"},
        {S2CSystemProtocol::NotifyRecvedProtocolInfos, "S2CSystemProtocol.NotifyRecvedProtocolInfos"},
        {S2CSystemProtocol::NotifyPongInfo, "S2CSystemProtocol.NotifyPongInfo"},
        {S2CSystemProtocol::NotifyReject, "S2CSystemProtocol.NotifyReject"},
        {BulkProtocol::NotifyMessages, "BulkProtocol.NotifyMessages"},
    };
    library.systemMethods = {
        CProtocolMethod::For<CAuthAck>([this](const auto& ack) { OnAuthAck(ack); }),
        CProtocolMethod::For<S2CSystemProtocolData::CNotifyRecvedProtocolInfos>(
            [this](const auto& info) { m_processor.RemoveSendingMessages(info.RecvedSequenceNums); }),
        CProtocolMethod::For<CNotifyPongInfo>([this](const auto& pong) { m_serverClock.OnPong(pong); }),
        CProtocolMethod::For(S2CSystemProtocol::NotifyReject, [this] { OnNotifyReject(); }),
    };
    // Bulks are unpacked before the dispatch, so only a bulk inside a bulk gets here, and is ignored.
    library.contentsMethods = {CProtocolMethod::For(BulkProtocol::NotifyMessages, [] {})};
    return m_methods.Initialize({std::move(game), std::move(library)}, errorString);
}

std::string CNetClient::RemoteIP() const { return Uri::Parse(m_uri).value_or(Uri{}).host; }

int CNetClient::RemotePort() const { return Uri::Parse(m_uri).value_or(Uri{}).port; }

// States

void CNetClient::Connect(const std::string& uri) {
    m_uri = uri;
    // A new session: should its handshake fail, the one before must not be resumed, for it would never log in.
    m_peerID = EPeerID::None;
    m_sessionID.clear();
    ReplaceSocket();
    m_isConnectPending = true;
    // Requested after the old socket is gone, since its closing event could otherwise overwrite
    // this request. The new socket is not opened until the next update, so it cannot interfere
    // yet.
    m_nextState = EState::FirstConnecting;
    TellNews();
}

void CNetClient::ForcedReConnect() {
    // Skips Offline, so neither its handler nor its reset of the resend counts runs.
    if (m_state == EState::Connected) m_nextState = EState::ReConnecting;
}

void CNetClient::Close(bool isImmediately) {
    if (m_state == EState::Closing || m_state == EState::Closed) return;
    // The immediate close calls LeaveServerHandler before it returns; the other one leaves that to
    // a later update.
    if (isImmediately) return Guard([this] { CloseSession(); });
    m_nextState = EState::Closing;
}

bool CNetClient::Update() {
    bool changed = false;
    bool sent = false;
    Guard([&] { changed = UpdateState(); });
    Guard([&] { sent = UpdateSend(); });
    // Needs no guard around it, since each message is handled under its own.
    const bool received = UpdateRecv();
    // After a handler's Connect, the deadlines of the session that it left no longer count.
    if (!m_isConnectPending) Guard([this] { CheckDeadlines(); });
    return changed || sent || received;
}

void CNetClient::Pump() {
    // The allowance is renewed only here; PumpWhileWaiting spends what is left of it.
    m_sendsLeftThisFrame = kSendsPerFrame;
    PumpWhileWaiting();
}

void CNetClient::PumpWhileWaiting() {
    for (int updates = 0; updates < kMostUpdatesAPump && Update(); ++updates) {
    }
}

bool CNetClient::UpdateState() {
    const EState next = m_nextState;
    // A Connect during FirstConnecting changes no state, yet its socket has to be opened.
    const bool restart = std::exchange(m_isConnectPending, false) && next == EState::FirstConnecting;
    // The state is entered before its work starts: StartHandshake sends through SendMessage, which
    // lets a message out only in FirstConnect or Connected.
    const EState previous = m_state.exchange(next);
    if (next == previous && !restart) return false;

    switch (next) {
        case EState::None:
        case EState::Connected: break;
        case EState::FirstConnecting: StartSession(); break;
        // Coming from ReConnecting means that the handshake asks for the old session; coming from
        // FirstConnecting, it asks for a new one.
        case EState::FirstConnect: StartHandshake(previous == EState::ReConnecting); break;
        case EState::Offline:
            m_processor.ResetSendingMessageResendCnt();
            // Requested before the handler runs, so that a Connect or Close made in the handler
            // wins.
            m_nextState = EState::ReConnecting;
            OfflineServerHandler();
            break;
        case EState::ReConnecting: StartReConnecting(); break;
        case EState::Rejected:
            // The inner guard lets the session close even when the handler throws.
            Guard([this] { RejectServerHandler(); });
            CloseSession();
            break;
        case EState::Closing: CloseSession(); break;
        case EState::Closed:
            m_peerID = EPeerID::None;
            m_sessionID.clear();
            m_processor.Reset();
            break;
    }
    return true;
}

void CNetClient::StartSession() {
    // The key pair belongs to the session, not to the connection: reconnecting does not come
    // through here and keeps it.
    m_cryptoKey.emplace(m_keySize);
    // Whatever was queued before this step is dropped.
    m_waitingSend.clear();
    {
        const std::scoped_lock lock(m_mutex);
        m_waitingRecv.clear();
    }
    m_processor.Reset();
    // Opened last, because events may follow on another thread and must find the tables already
    // cleared.
    m_webSocket->Open();
}

void CNetClient::StartHandshake(bool resume) {
    // Remembered for the answer, because the server may begin a new session although the old one
    // was asked for.
    m_isResuming = resume;
    m_timeoutAuthTime = m_clock.UtcNow() + kHandshakeTimeout;
    SendProtocol(C2SSystemProtocolData::CAuthReq{.PrevPeerID = resume ? PeerID() : EPeerID::None,
                                                 .PrevSessionID = resume ? m_sessionID : "",
                                                 .MyPublicKey = m_cryptoKey->PublicKey(),
                                                 .KeySize = m_keySize});
}

void CNetClient::StartReConnecting() {
    ScheduleAttempt();
    // Set only once per drop, so that the deadline spans all attempts. An attempt that fails its
    // handshake comes back here and must not extend it; an accepted handshake clears it.
    if (!m_timeOutReConnectTime) m_timeOutReConnectTime = m_clock.UtcNow().AddSeconds(m_timeOutReConnectSec);
}

void CNetClient::ScheduleAttempt() {
    const std::scoped_lock lock(m_mutex);
    m_nextReConnectTime = m_clock.UtcNow() + kReConnectDelay;
}

void CNetClient::ReConnect() {
    {
        const std::scoped_lock lock(m_mutex);
        // The lock ends with this block, because ReplaceSocket takes the same mutex, which is not
        // recursive.
        if (!HasPassed(m_nextReConnectTime)) return;
    }
    // This also clears the scheduled time, so that later updates do not start another attempt
    // while this one is under way. OnSocketClosed schedules the next.
    ReplaceSocket();
    m_webSocket->Open();
}

void CNetClient::CloseSession() {
    DisposeSocket();
    m_timeoutAuthTime.reset();
    m_timeOutReConnectTime.reset();
    m_pingTimer.reset();
    m_recvedProtocolNoticeTimer.reset();
    // The handler comes last, when everything is torn down and Closed is requested, so that a
    // Connect made in it replaces that request.
    m_nextState = EState::Closed;
    LeaveServerHandler();
}

void CNetClient::CheckDeadlines() {
    if (!m_webSocket) return;
    if (m_state == EState::FirstConnect) {
        // An answer that this very update accepted came in time, however long the frame was.
        if (HasPassed(m_timeoutAuthTime) && m_nextState != EState::Connected) m_nextState = EState::Closing;
    } else if (m_state == EState::Connected) {
        CheckConnection();
    } else if (m_state == EState::ReConnecting) {
        if (!HasPassed(m_timeOutReConnectTime)) return ReConnect();
        m_nextState = EState::Closing;
    }
}

void CNetClient::CheckConnection() {
    const DateTime lastPing = m_serverClock.LastSendPingTime();
    const DateTime lastHeard = m_serverClock.UpdateTime();
    // With a ping interval of 10 seconds, the connection counts as dead once the last ping left 20
    // seconds or more after the last update time.
    if (lastPing >= lastHeard.AddSeconds(static_cast<double>(m_pingIntervalSec) * kSilentPingIntervals)) {
        m_nextState = EState::Offline;
        return Information(fmt::format("Forced Offline By Ping - LastSendPingTime({}) UpdateServerTime({})",
                                       lastPing.ToString(), lastHeard.ToString()));
    }

    auto check = m_processor.CheckSendingMessages();
    if (check.exceedProtocolID) {
        m_nextState = EState::Offline;
        Information("Forced Offline By Exceed ReSendCnt - " + m_methods.FindProtocolName(*check.exceedProtocolID));
    }
    // Resends already have a number, so SendMessage does not number them again. They leave in the
    // send step of a later update. When a message has exceeded its limit, this list is empty.
    std::move(check.reSendMessages.begin(), check.reSendMessages.end(), std::back_inserter(m_waitingSend));
}

void CNetClient::Information(std::string_view text) const {
    InformationHandler(fmt::format("[{}] {}", ServerTime().ToString(), text));
}

// The socket

void CNetClient::ReplaceSocket() {
    DisposeSocket();
    WebSocket::Events events{
        .opened = [this] { OnSocketOpened(); },
        .closed = [this] { OnSocketClosed(); },
        .received = [this](ByteView frame) { Guard([&] { OnSocketData(frame); }); },
        .failed = [this](const std::exception& error) { ExceptionHandler(error); },
    };
    auto socket = m_transport.CreateSocket(m_uri, std::move(events));
    // Only the handover is locked: a timer tick may look at the pointer in SendMessage at the same
    // moment.
    const std::scoped_lock lock(m_mutex);
    m_webSocket = std::move(socket);
}

void CNetClient::DisposeSocket() {
    std::unique_lock lock(m_mutex);
    auto socket = std::move(m_webSocket);
    // Destroying it waits for a running event, which may need the lock.
    lock.unlock();
    socket.reset();
    // Done once the old socket is gone, so that a late pong from it cannot count for the next
    // connection.
    m_serverClock.ForgetConnection();
    lock.lock();
    // Cleared last, because a closing event that ran during the destruction may have scheduled an
    // attempt.
    m_nextReConnectTime.reset();
}

void CNetClient::OnSocketOpened() {
    m_nextState = EState::FirstConnect;
    TellNews();
}

void CNetClient::OnSocketClosed() {
    switch (m_state.load()) {
        // A failed attempt leads to the next one, two seconds from now.
        case EState::ReConnecting: ScheduleAttempt(); break;
        case EState::Connected: m_nextState = EState::Offline; break;
        case EState::FirstConnect:
            // A peer ID means that there is a session to resume. Connect clears it, so a first
            // handshake that breaks off ends in closing instead.
            m_nextState = m_peerID != EPeerID::None ? EState::ReConnecting : EState::Closing;
            break;
        case EState::Closing:
        case EState::Closed: break;
        default: m_nextState = EState::Closing;
    }
    TellNews();
}

void CNetClient::OnSocketData(ByteView frame) {
    if (frame.empty()) return;
    CMessage message(frame);
    // A pong does not wait for the next frame, or that wait would count as latency.
    if (message.ProtocolID() == S2CSystemProtocol::NotifyPongInfo) return m_methods.Dispatch(message);

    // Noted on arrival, before any check for duplicates, since a repeated message may mean that
    // the earlier acknowledgement was lost.
    if (!IsUnReSendableProtocol(message.ProtocolID())) m_processor.AddRecvedProtocolSequenceNum(message.SequenceNum());
    {
        const std::scoped_lock lock(m_mutex);
        m_waitingRecv.push_back(std::move(message));
    }
    TellNews();
}

void CNetClient::TellNews() const {
    if (NewsHandler) NewsHandler();
}

// Sending

void CNetClient::SendProtocol(EncodedRecord record) {
    Guard([&] { Submit(CMessage::FromProtocolData(std::move(record), KeyForSending())); });
}

void CNetClient::SendProtocol(EProtocolID id) {
    Guard([&] { Submit(CMessage(id)); });
}

void CNetClient::SendProtocol(std::vector<EncodedRecord> records) {
    // The send step packs whatever waits by the same size rule, and keeps the order among all that was queued.
    for (EncodedRecord& record : records) SendProtocol(std::move(record));
}

ByteView CNetClient::KeyForSending() const {
    // Thrown inside the guard of SendProtocol, so the message is dropped and the error goes to
    // ExceptionHandler.
    if (!m_cryptoKey) throw NetError("Nothing can be sent before the first session has started");
    return m_cryptoKey->SharedKey;
}

void CNetClient::Submit(CMessage message) {
    // System messages pass the queue by, because the queue is sent only in Connected while the
    // handshake request has to leave before that.
    if (IsSystemProtocol(message.ProtocolID())) return SendMessage(std::move(message));
    m_waitingSend.push_back(std::move(message));
    TellNews();
}

bool CNetClient::UpdateSend() {
    if (m_state != EState::Connected || m_waitingSend.empty()) return false;
    if (m_enableBulkSend) {
        // Bulks do not count against the frame's allowance; the whole queue leaves at once.
        for (CMessage& message : PackIntoBulks(std::exchange(m_waitingSend, {}), m_maxProtocolLength)) {
            SendMessage(std::move(message));
        }
        return true;
    }
    // Reporting that nothing was sent lets the pump loop end although messages still wait. With 50
    // waiting, three frames send 20, 20 and 10.
    if (m_sendsLeftThisFrame <= 0) return false;
    for (; m_sendsLeftThisFrame > 0 && !m_waitingSend.empty(); --m_sendsLeftThisFrame) {
        SendMessage(std::move(m_waitingSend.front()));
        m_waitingSend.pop_front();
    }
    return true;
}

void CNetClient::SendMessage(CMessage message) {
    // Read once, so that both tests judge the same state even if it changes meanwhile on another
    // thread. In the states that neither test names, the message is dropped.
    const EState state = m_state;
    if (state == EState::FirstConnect || state == EState::Connected) {
        // A resendable message is recorded before it is sent, so it can be resent even if there is
        // no socket now. One that already has a number is a resend and keeps it.
        if (message.SequenceNum() == 0) m_processor.AddSendingMessage(message);
        const std::scoped_lock lock(m_mutex);
        if (m_webSocket) m_webSocket->Send(message.ToArray());
    } else if (state == EState::Offline || state == EState::ReConnecting) {
        m_processor.AddPendingSendMessage(std::move(message));
    }
}

void CNetClient::SendPing() {
    if (m_state != EState::Connected) return;
    Guard([this] { SendMessage(CMessage::FromProtocolData(m_serverClock.MakePing())); });
}

void CNetClient::NotifyRecvedProtocolInfos() {
    // Returns before the numbers are taken out, so that they stay noted until the session is
    // connected again.
    if (m_state != EState::Connected) return;
    const C2SSystemProtocolData::CNotifyRecvedProtocolInfos info{m_processor.GetRecvedProtocolSequenceNums()};
    if (!info.RecvedSequenceNums.empty()) Guard([&] { SendMessage(CMessage::FromProtocolData(info)); });
}

// Receiving

bool CNetClient::UpdateRecv() {
    std::vector<CMessage> received;
    {
        const std::scoped_lock lock(m_mutex);
        // Swapped out so that the handlers run without the lock and the socket can go on queueing.
        received.swap(m_waitingRecv);
    }
    for (CMessage& message : received) Guard([&] { HandleReceived(std::move(message)); });
    return !received.empty();
}

void CNetClient::HandleReceived(CMessage message) {
    if (IsSystemProtocol(message.ProtocolID())) return m_methods.Dispatch(message);
    // A message that comes too early yields nothing here; a later call releases it, together with
    // the one that filled the gap.
    for (CMessage& released : m_processor.ProcessableRecvMessages(std::move(message))) {
        // Released messages have already left the tables, so a failure in one of them, or in one
        // frame of a bulk, must not cost the others.
        Guard([&] {
            for (const CMessage& frame : UnpackBulk(std::move(released))) Guard([&] { RecvMessageHandler(frame); });
        });
    }
}

void CNetClient::OnAuthAck(const CAuthAck& ack) {
    // A refusal is left to the handshake's deadline. An answer that comes after that must not revive the session.
    if (ack.ErrorCode != ESystemErrorCode::SUCCESS || m_state != EState::FirstConnect || !m_webSocket) return;

    m_peerID = ack.PeerID;
    m_sessionID = ack.SessionID;
    m_timeOutReConnectSec = ack.TimeOutReConnectSec;
    m_pingIntervalSec = ack.PingIntervalSec;
    m_enableBulkSend = ack.EnableBulkSend;
    // The server counts in units of 1024 bytes, so 8 gives 8192.
    m_maxProtocolLength = ack.MaxProtocolLength * kLengthUnit;
    m_serverClock.Set(ack.ServerTime);
    m_processor.SetMaxReSendCnt(ack.ReSendCnt);
    m_timeOutReConnectTime.reset();

    if (ack.IsReConnect) {
        // At most twenty parked messages rejoin the queue for each resume; the rest stay parked.
        for (CMessage& parked : m_processor.ProcessablePendingSendMessages())
            m_waitingSend.push_back(std::move(parked));
    } else {
        JoinSession(ack);
    }
    // Requested before the handlers below, so that a Connect or Close made in them wins.
    m_nextState = EState::Connected;
    StartTimers();
    ack.IsReConnect ? OnlineServerHandler() : JoinServerHandler();
}

void CNetClient::JoinSession(const CAuthAck& ack) {
    // A new session needs a new shared key. A resumed one does not come here and goes on with the
    // key it has.
    m_cryptoKey->DeriveSharedKey(ack.OpponentPublicKey);
    m_isUtcServerTime = ack.IsUtcServerTime;
    if (!m_isResuming) return;
    // The server began a new session in place of the old one, whose numbers mean nothing there.
    m_processor.Reset();
    // Those with a number are resends from the old session. Those without one still wait for their
    // first sending and may go out in the new session.
    std::erase_if(m_waitingSend, [](const CMessage& message) { return message.SequenceNum() != 0; });
}

void CNetClient::StartTimers() {
    // The timers run on through Offline and ReConnecting, where their ticks do nothing, and the
    // next accepted handshake replaces them, with the ping interval it brought.
    if (m_enablePingTimer) {
        m_pingTimer = m_transport.StartTimer({}, TimeSpan::FromSeconds(m_pingIntervalSec), [this] { SendPing(); });
    }
    if (m_enableRecvedProtocolNoticeTimer) {
        m_recvedProtocolNoticeTimer =
            m_transport.StartTimer(kAcknowledgeInterval, kAcknowledgeInterval, [this] { NotifyRecvedProtocolInfos(); });
    }
}

void CNetClient::OnNotifyReject() {
    // Not for a session that is closed already, or that a handler has just left for another server.
    if (m_webSocket && !m_isConnectPending) m_nextState = EState::Rejected;
}
