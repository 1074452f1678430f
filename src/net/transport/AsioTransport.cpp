/*
 * Runs WebSockets and timers on one background thread that serves a single `io_context`. The
 * `Socket` and `Timer` given to callers are thin handles that post their work to that thread,
 * while the real state sits in a shared `Link` or `State` that pending operations keep alive.
 * Events go back through a `Gate`, which the handle shuts when it is destroyed. `Link` connects,
 * reports opened, reads until the end, and reports closed. Sockets refer to the worker's
 * `io_context`, so they must be destroyed before the transport.
 */
#include "net/transport/AsioTransport.h"

#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

#include "net/NetError.h"
#include "net/Uri.h"
#include "net/transport/MessagePipe.h"
#include "net/wire/CMessage.h"

namespace asio = boost::asio;
using asio::use_awaitable;
using asio::ip::tcp;

namespace {

using TlsStream = boost::beast::ssl_stream<tcp::socket>;

// A tick is 100 ns, so ten make a microsecond: 10 seconds are 100,000,000 ticks and become
// 10,000,000 microseconds.
auto ToDuration(TimeSpan span) { return std::chrono::microseconds(span.Ticks() / 10); }

/// Lets calls from the background thread reach an owner until that owner shuts it.
class Gate {
public:
    template <class Function, class... Args>
    bool Pass(const Function& function, const Args&... args) {
        // The lock is held during the call, so `Shut` on another thread waits for a running
        // callback and none starts after it returns. It is recursive because a callback may
        // destroy its own socket or timer. An owner must not shut the gate while holding a lock
        // that the callback needs.
        const std::scoped_lock lock(m_mutex);
        if (m_open && function) function(args...);
        // Read after the call, so a function that shuts the gate itself already yields false.
        return m_open;
    }
    void Shut() {
        const std::scoped_lock lock(m_mutex);
        m_open = false;
    }

private:
    std::recursive_mutex m_mutex;
    bool m_open = true;
};

/// The background thread's half of a socket, kept alive by whatever it has under way.
template <class NextLayer>
class Link : public std::enable_shared_from_this<Link<NextLayer>> {
public:
    template <class... Tls>
    Link(asio::io_context& io, Uri uri, TimeSpan openTimeout, WebSocket::Events events, Tls&... tls)
        : pipe(std::make_shared<MessagePipe<NextLayer>>(io, tls...)),
          m_uri(std::move(uri)),
          m_events(std::move(events)),
          m_openTimeout(openTimeout),
          m_deadline(io) {
        // A larger message is refused as it comes, before it is gathered, and fails the socket like any bad frame.
        pipe->stream.read_message_max(kLargestFrameSize);
    }

    void Open() {
        const auto self = this->shared_from_this();
        m_deadline.expires_after(ToDuration(m_openTimeout));
        // A cancelled wait arrives with an error code and is ignored; only a real expiry fails the
        // link.
        m_deadline.async_wait([self](boost::system::error_code cancelled) {
            if (!cancelled) self->Fail(NetError("The connection did not open in time"));
        });
        // `Run` works on a bare `this`, and the `self` in the completion handler keeps the link
        // alive until the coroutine finishes. The handler also calls `End` after a quiet return,
        // so closed is reported then too.
        asio::co_spawn(m_deadline.get_executor(), Run(), [self](std::exception_ptr) { self->End(); });
    }

    void End() {
        // Reached from the coroutine's completion, from `Fail` and from the socket's destructor;
        // the flag lets just the first one through, so closed is reported at most once.
        if (std::exchange(m_ended, true)) return;
        m_deadline.cancel();
        pipe->Abort();
        gate.Pass(m_events.closed);
    }

    Gate gate;
    const std::shared_ptr<MessagePipe<NextLayer>> pipe;

private:
    asio::awaitable<void> Run() {
        const std::function<void(ByteView)> receive = [this](ByteView message) {
            gate.Pass(m_events.received, message);
        };
        try {
            co_await Connect();
            // The time limit covers resolving, connecting and handshakes, not the reading that
            // follows.
            m_deadline.cancel();
            gate.Pass(m_events.opened);
            co_await pipe->ReadAll(receive);
        } catch (const boost::system::system_error& error) {
            // A regular WebSocket close also surfaces as an error from the read. It is no failure,
            // so only closed is reported for it.
            if (error.code() != boost::beast::websocket::error::closed) Fail(NetError(error.code().message()));
        } catch (const std::exception& error) {
            Fail(error);
        }
    }

    asio::awaitable<void> Connect() {
        if (m_uri.scheme != "ws" && m_uri.scheme != "wss") throw NetError("The address is not a WebSocket's");
        // Takes the brackets off an IPv6 address for the resolver: "[::1]" becomes "::1". The
        // authority below keeps them.
        const std::string host = m_uri.host.starts_with('[') ? m_uri.host.substr(1, m_uri.host.size() - 2) : m_uri.host;
        const std::string port = std::to_string(m_uri.port);
        tcp::resolver resolver(m_deadline.get_executor());
        const auto endpoints = co_await resolver.async_resolve(host, port, use_awaitable);
        // A name lookup cannot be interrupted, so it may come back after the end.
        if (m_ended) throw NetError("The open was given up");

        tcp::socket& socket = boost::beast::get_lowest_layer(pipe->stream);
        co_await asio::async_connect(socket, endpoints, use_awaitable);
        socket.set_option(tcp::no_delay(true));
        if constexpr (std::is_same_v<NextLayer, TlsStream>) {
            TlsStream& tls = pipe->stream.next_layer();
            // Tells the server which host name is wanted, so that it can choose its certificate.
            // It has to be set before the handshake.
            SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                     const_cast<char*>(host.c_str()));
            // `verify_peer` alone checks the chain of the certificate; this also requires that it
            // was issued for the host.
            tls.set_verify_callback(asio::ssl::host_name_verification(host));
            co_await tls.async_handshake(asio::ssl::stream_base::client, use_awaitable);
        }
        const std::string authority = fmt::format("{}:{}", m_uri.host, port);
        co_await pipe->stream.async_handshake(authority, m_uri.target, use_awaitable);
    }

    void Fail(const std::exception& error) {
        // Ending the link makes the operation under way in `Run` fail as well, and the flag keeps
        // that second error from being reported. The failed event comes before closed.
        if (!m_ended) gate.Pass(m_events.failed, error);
        End();
    }

    Uri m_uri;
    WebSocket::Events m_events;
    TimeSpan m_openTimeout;
    asio::steady_timer m_deadline;
    bool m_ended = false;
};

template <class NextLayer>
class Socket final : public WebSocket {
public:
    template <class... Args>
    explicit Socket(asio::io_context& io, Args&&... args)
        : m_io(io), m_link(std::make_shared<Link<NextLayer>>(io, std::forward<Args>(args)...)) {}
    ~Socket() override {
        // Shut first, so that the owner hears nothing more, not even closed. The link itself is
        // used on the background thread, so its end is posted there along with the last reference
        // of this handle.
        m_link->gate.Shut();
        asio::post(m_io, [link = std::move(m_link)] { link->End(); });
    }

    void Open() override {
        asio::post(m_io, [link = m_link] { link->Open(); });
    }
    void Send(Bytes message) override {
        asio::post(m_io,
                   [link = m_link, message = std::move(message)]() mutable { link->pipe->Send(std::move(message)); });
    }

private:
    asio::io_context& m_io;
    std::shared_ptr<Link<NextLayer>> m_link;
};

class Timer final : public PeriodicTimer {
public:
    Timer(asio::io_context& io, TimeSpan first, TimeSpan period, std::function<void()> tick)
        : m_state(std::make_shared<State>(io, period, std::move(tick))) {
        asio::post(io, [state = m_state, first] { Wait(state, first); });
    }
    ~Timer() override { m_state->gate.Shut(); }

private:
    struct State {
        State(asio::io_context& io, TimeSpan period, std::function<void()> tick)
            : timer(io), period(period), tick(std::move(tick)) {}

        asio::steady_timer timer;
        TimeSpan period;
        std::function<void()> tick;
        Gate gate;
    };

    static void Wait(std::shared_ptr<State> state, TimeSpan delay) {
        state->timer.expires_after(ToDuration(delay));
        // The error code is not needed, since nothing cancels this timer: after the gate is shut,
        // the pending wait runs out and is not renewed.
        state->timer.async_wait([state](boost::system::error_code) {
            // A period of zero or less makes a single tick. The next wait starts when the tick has
            // returned, so the time that it takes adds to the period.
            if (state->gate.Pass(state->tick) && state->period > TimeSpan()) Wait(state, state->period);
        });
    }

    std::shared_ptr<State> m_state;
};

}  // namespace

struct AsioTransport::Worker {
    explicit Worker(Options options) : options(std::move(options)) {}
    ~Worker() {
        // Stopping leaves queued work undone. The join needs another thread than the worker's own,
        // so the transport must not be destroyed from inside a callback.
        io.stop();
        thread.join();
    }

    /// Made on first use, since loading the authorities takes a while.
    asio::ssl::context& Tls() {
        if (tls) return *tls;
        tls.emplace(asio::ssl::context::tls_client);
        tls->set_verify_mode(asio::ssl::verify_peer);
        // With nothing loaded, every certificate is refused and the open reports that.
        boost::system::error_code ignored;
        if (options.certificateFile.empty()) {
            tls->set_default_verify_paths(ignored);
        } else {
            tls->load_verify_file(options.certificateFile, ignored);
        }
        return *tls;
    }

    Options options;
    std::optional<asio::ssl::context> tls;
    asio::io_context io;
    // Without this guard `run` would return at once, as there is no work yet when the thread
    // starts.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    // Has to stay the last member: the thread starts during construction and uses `io`, which must
    // exist by then.
    std::thread thread{[this] { io.run(); }};
};

AsioTransport::AsioTransport() : AsioTransport(Options{}) {}

AsioTransport::AsioTransport(Options options) : m_worker(std::make_unique<Worker>(std::move(options))) {}

AsioTransport::~AsioTransport() = default;

std::unique_ptr<WebSocket> AsioTransport::CreateSocket(const std::string& url, WebSocket::Events events) {
    // The scheme is checked in `Link::Connect`, so an unusable address shows up as a failed event
    // after `Open`, not as an exception here.
    const Uri uri = Uri::Parse(url).value_or(Uri{});
    const TimeSpan timeout = m_worker->options.openTimeout;
    if (!uri.IsSecure()) return std::make_unique<Socket<tcp::socket>>(m_worker->io, uri, timeout, std::move(events));
    return std::make_unique<Socket<TlsStream>>(m_worker->io, uri, timeout, std::move(events), m_worker->Tls());
}

std::unique_ptr<PeriodicTimer> AsioTransport::StartTimer(TimeSpan first, TimeSpan period, std::function<void()> tick) {
    return std::make_unique<Timer>(m_worker->io, first, period, std::move(tick));
}
