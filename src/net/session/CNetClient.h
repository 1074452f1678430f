#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "base/Callback.h"
#include "net/Transport.h"
#include "net/session/CMessageProcessor.h"
#include "net/session/CProtocolMethodManager.h"
#include "net/session/ServerClock.h"

/// The session with one game server: handshake, reliable delivery, resuming after a drop, and the server's clock.
///
/// Its calls and handlers belong to the main thread, and no failure escapes them: all go to `ExceptionHandler`, which
/// alone may run on any thread. Socket events and timer ticks only queue messages, send, and request states. No lock is
/// held while a handler runs or a socket or timer is destroyed, so a handler may call `Connect` or `Close`.
class CNetClient {
public:
    enum class EState {
        None,
        FirstConnecting,
        FirstConnect,
        Connected,
        Offline,
        ReConnecting,
        Rejected,
        Closing,
        Closed
    };

    CNetClient(Transport& transport, const Clock& clock, bool enablePingTimer, bool enableRecvedProtocolNoticeTimer,
               ECryptographicKeySize keySize);
    ~CNetClient();

    /// Prepares the dispatch tables from the game's declarations and the library's own. Comes before `Connect`.
    bool Initialize(ProtocolDeclarations game, std::string& errorString);
    const CProtocolMethodManager& Methods() const { return m_methods; }

    /// Starts a new session, in any state.
    void Connect(const std::string& uri);
    /// Makes at most one change of state, sends, receives, and watches the deadlines. Tells whether it changed the
    /// state, sent or handled anything, after which another `Update` may find more to do.
    bool Update();
    /// Once a frame: updates until nothing is left to do, so that an answer and what its handlers send in return
    /// do not each wait for a frame. A handshake and a login then cost a frame a round trip. Without bulks, at most
    /// 20 contents messages leave from one frame to the next; the rest wait for the next frame.
    void Pump();
    /// Between frames, as often as news comes: takes in and handles what has come, and sends only what the frame's
    /// allowance has left.
    void PumpWhileWaiting();
    void ForcedReConnect();
    void Close(bool isImmediately);

    /// A contents message waits for the next `Update` in `Connected`; a system message leaves at once.
    void SendProtocol(EncodedRecord record);
    void SendProtocol(EProtocolID id);
    void SendProtocol(std::vector<EncodedRecord> records);

    /// What the two timers do. Both are safe on any thread, and do nothing unless connected.
    void SendPing();
    void NotifyRecvedProtocolInfos();

    EState State() const { return m_state; }
    EPeerID PeerID() const { return m_peerID; }
    const std::string& SessionID() const { return m_sessionID; }
    std::string RemoteIP() const;
    int RemotePort() const;
    /// Empty until a handshake has made one.
    ByteView CryptoSharedKey() const { return m_cryptoKey ? ByteView(m_cryptoKey->SharedKey) : ByteView(); }

    DateTime ServerTime() const { return m_serverClock.Now(); }
    bool IsUtcServerTime() const { return m_isUtcServerTime; }
    DateTime LastSendPingTime() const { return m_serverClock.LastSendPingTime(); }
    int LastLatencyMs() const { return m_serverClock.LastLatencyMs(); }
    int AvgLatencyMs() { return m_serverClock.AvgLatencyMs(); }
    int LatencyStddevMs() const { return m_serverClock.LatencyStddevMs(); }

    int PingIntervalSec() const { return m_pingIntervalSec; }
    bool EnablePingTimer() const { return m_enablePingTimer; }
    bool EnableBulkSend() const { return m_enableBulkSend; }
    size_t MaxProtocolLength() const { return m_maxProtocolLength; }

    /// A handshake made a new session.
    Callback<> JoinServerHandler;
    /// The session is over.
    Callback<> LeaveServerHandler;
    Callback<> RejectServerHandler;
    /// Each contents message, once and in order.
    Callback<const CMessage&> RecvMessageHandler;
    Callback<> OfflineServerHandler;
    /// A handshake resumed the session.
    Callback<> OnlineServerHandler;
    Callback<const std::exception&> ExceptionHandler;
    Callback<const std::string&> InformationHandler;
    /// The client itself has nothing to say at this level.
    Callback<const std::string&> DebugHandler;
    /// Called whenever something waits for the next `Update`, on a socket's thread or on the main thread. Set before
    /// `Connect`.
    std::function<void()> NewsHandler;

private:
    using Deadline = std::optional<DateTime>;

    bool UpdateState();
    void StartSession();
    void StartHandshake(bool resume);
    void StartReConnecting();
    void ReConnect();
    void CloseSession();
    void CheckDeadlines();
    void CheckConnection();
    void ScheduleAttempt();
    bool HasPassed(const Deadline& deadline) const { return deadline && *deadline <= m_clock.UtcNow(); }

    void ReplaceSocket();
    void DisposeSocket();
    void OnSocketOpened();
    void OnSocketClosed();
    void OnSocketData(ByteView frame);
    void TellNews() const;

    ByteView KeyForSending() const;
    void Submit(CMessage message);
    bool UpdateSend();
    void SendMessage(CMessage message);
    bool UpdateRecv();
    void HandleReceived(CMessage message);

    void OnAuthAck(const S2CSystemProtocolData::CAuthAck& ack);
    void JoinSession(const S2CSystemProtocolData::CAuthAck& ack);
    void StartTimers();
    void OnNotifyReject();

    void Information(std::string_view text) const;
    /// Runs `step` and hands its failure to `ExceptionHandler`.
    template <class Step>
    void Guard(Step step) const;

    Transport& m_transport;
    const Clock& m_clock;
    const bool m_enablePingTimer;
    const bool m_enableRecvedProtocolNoticeTimer;
    const ECryptographicKeySize m_keySize;

    // Safe on any thread by themselves.
    CProtocolMethodManager m_methods;
    CMessageProcessor m_processor;
    ServerClock m_serverClock;
    std::atomic<EState> m_state = EState::None;
    /// The last request before an `Update` wins.
    std::atomic<EState> m_nextState = EState::None;
    std::atomic<EPeerID> m_peerID = EPeerID::None;

    // Under m_mutex. Only the main thread changes the socket, so it may look at it without.
    std::mutex m_mutex;
    std::unique_ptr<WebSocket> m_webSocket;
    std::vector<CMessage> m_waitingRecv;
    Deadline m_nextReConnectTime;

    // The main thread's.
    /// How many more contents messages may leave before the next frame, when they are not packed into bulks.
    int m_sendsLeftThisFrame = 0;
    std::string m_uri;
    std::string m_sessionID;
    std::optional<CCryptographicKey> m_cryptoKey;
    std::deque<CMessage> m_waitingSend;
    Deadline m_timeoutAuthTime;
    Deadline m_timeOutReConnectTime;
    /// `Connect` was called and its socket is not yet opened.
    bool m_isConnectPending = false;
    bool m_isResuming = false;
    std::unique_ptr<PeriodicTimer> m_pingTimer;
    std::unique_ptr<PeriodicTimer> m_recvedProtocolNoticeTimer;

    // What the server said in the handshake.
    int m_timeOutReConnectSec = 0;
    int m_pingIntervalSec = 0;
    bool m_isUtcServerTime = false;
    bool m_enableBulkSend = false;
    size_t m_maxProtocolLength = 8192;
};
