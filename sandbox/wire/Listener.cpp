/*
 * Runs coroutines on one `io_context` that accept connections, answer HTTP requests and update the
 * game servers every few milliseconds. Each accepted socket gets its own `Serve`, which loops over
 * plain requests until one asks for a WebSocket; `ServeGame` then wraps the socket in a
 * `SocketConnection` and passes its frames to the server chosen by path. All of this happens on
 * the thread that calls `Run`, which keeps the game servers on a single thread.
 */
#include "sandbox/wire/Listener.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "base/Log.h"
#include "net/transport/MessagePipe.h"

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;

namespace sandbox {

namespace {

constexpr std::chrono::milliseconds kUpdateInterval(10);
constexpr size_t kLargestMessage = 1 << 20;

using Request = http::request<http::string_body>;
using Response = http::response<http::vector_body<uint8_t>>;

/// Tells the game server when it ends, however that comes about.
class SocketConnection final : public Connection {
public:
    SocketConnection(GameServer& server, tcp::socket socket)
        : pipe(std::make_shared<MessagePipe<tcp::socket>>(std::move(socket))), m_server(server) {
        pipe->stream.read_message_max(kLargestMessage);
    }
    // Runs when `ServeGame` ends or throws, and also when the loop is destroyed with the coroutine
    // still suspended. The game server must therefore outlive the listener.
    ~SocketConnection() {
        m_server.Disconnected(*this);
        pipe->Abort();
    }

    void Send(Bytes frame) override { pipe->Send(std::move(frame)); }
    void Close() override { pipe->Close(); }

    const std::shared_ptr<MessagePipe<tcp::socket>> pipe;

private:
    GameServer& m_server;
};

}  // namespace

class Listener::Loop {
public:
    Loop(GameServer& server, ResourceServer& resources, uint16_t port)
        : m_server(server), m_resources(resources), m_acceptor(io, {asio::ip::address_v4::loopback(), port}) {
        resources.SetAuthority(fmt::format("127.0.0.1:{}", m_acceptor.local_endpoint().port()));
        // Lets a failure in either endless coroutine leave `io.run()` and so reach the caller of
        // `Run`, where it would otherwise go unnoticed.
        const auto rethrow = [](std::exception_ptr failure) {
            if (failure) std::rethrow_exception(failure);
        };
        // Neither coroutine starts before `Run`, which leaves time for `AddServer` to fill
        // `otherServers`.
        asio::co_spawn(io, AcceptAll(), rethrow);
        asio::co_spawn(io, UpdateForever(), rethrow);
    }

    // Declared before the signal set and the acceptor, which refer to it and so must be built
    // later and destroyed earlier.
    asio::io_context io;
    asio::signal_set signals{io};
    std::vector<std::pair<std::string, GameServer*>> otherServers;

private:
    asio::awaitable<void> AcceptAll() {
        for (boost::system::error_code error;;) {
            tcp::socket socket(io);
            // A failed accept lands in `error` and the loop goes on; thrown, it would end `Run`.
            co_await m_acceptor.async_accept(socket, asio::redirect_error(use_awaitable, error));
            // Whatever goes wrong with one connection ends its coroutine, and nothing else.
            if (!error) asio::co_spawn(io, Serve(std::move(socket)), asio::detached);
        }
    }

    asio::awaitable<void> UpdateForever() {
        for (asio::steady_timer timer(io);;) {
            m_server.Update();
            for (const auto& [path, server] : otherServers) server->Update();
            // Counted from the end of the updates, so slow ones stretch the interval and never
            // pile up.
            timer.expires_after(kUpdateInterval);
            co_await timer.async_wait(use_awaitable);
        }
    }

    asio::awaitable<void> Serve(tcp::socket socket) {
        socket.set_option(tcp::no_delay(true));
        // Kept across requests, since one read may already take in the start of the next request.
        boost::beast::flat_buffer buffer;
        for (bool keepAlive = true; keepAlive;) {
            Request request;
            co_await http::async_read(socket, buffer, request, use_awaitable);
            // Awaited here so that `socket` and `request`, which `ServeGame` takes by reference,
            // stay alive in this frame.
            if (boost::beast::websocket::is_upgrade(request)) co_return co_await ServeGame(socket, request);

            Response response = Respond(request);
            keepAlive = response.keep_alive();
            co_await http::async_write(socket, response, use_awaitable);
        }
    }

    asio::awaitable<void> ServeGame(tcp::socket& socket, const Request& upgrade) {
        GameServer* server = &m_server;
        for (const auto& [path, other] : otherServers) {
            // The loop does not stop at a match, so the last added of several fitting paths wins;
            // with none, the main server is used.
            if (std::string_view(upgrade.target()).starts_with(path)) server = other;
        }
        SocketConnection connection(*server, std::move(socket));
        const std::function<void(ByteView)> receive = [&](ByteView frame) {
            // Frames can still come in while the pipe is closing, and `Connection` promises that
            // none is received after `Close`.
            if (!connection.pipe->IsClosing()) server->Receive(connection, frame);
        };
        co_await connection.pipe->stream.async_accept(upgrade, use_awaitable);
        co_await connection.pipe->ReadAll(receive);
    }

    Response Respond(const Request& request) const {
        const std::string_view target = request.target();
        // Stands for every method except GET and POST, so a HEAD request gets a 405.
        ResourceServer::Reply reply{static_cast<int>(http::status::method_not_allowed)};
        if (request.method() == http::verb::get) reply = m_resources.Get(target);
        if (request.method() == http::verb::post) reply = m_resources.Post(target, request.body());
        Log::Debug("sandbox: {} {}", reply.status, target);

        Response response(static_cast<http::status>(reply.status), request.version(), std::move(reply.body));
        if (!reply.type.empty()) response.set(http::field::content_type, reply.type);
        response.keep_alive(request.keep_alive());
        // Sets the length header from the body, so it has to come after the body is in place.
        response.prepare_payload();
        return response;
    }

    GameServer& m_server;
    ResourceServer& m_resources;
    tcp::acceptor m_acceptor;
};

Listener::Listener(GameServer& server, ResourceServer& resources, uint16_t port) {
    try {
        m_loop = std::make_unique<Loop>(server, resources, port);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
    }
}

Listener::~Listener() = default;

void Listener::AddServer(std::string path, GameServer& server) {
    m_loop->otherServers.emplace_back(std::move(path), &server);
}

void Listener::Run() { m_loop->io.run(); }

// Does not finish suspended coroutines: they are destroyed together with the loop.
void Listener::Stop() { m_loop->io.stop(); }

void Listener::StopOnSignal() {
    m_loop->signals.add(SIGINT);
    m_loop->signals.add(SIGTERM);
    // Capturing `this` holds because the pending wait belongs to the loop, which the listener
    // owns.
    m_loop->signals.async_wait([this](boost::system::error_code, int) { Stop(); });
}

}  // namespace sandbox
