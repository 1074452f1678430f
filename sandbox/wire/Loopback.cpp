/*
 * Plays the network between clients and servers inside one process, with latency and faults drawn
 * from a seeded generator. Nothing moves by itself: links and timers put actions with a due time
 * on `m_agenda`, and `Pump` runs those that are due around an update of the servers. A `Socket` is
 * the client's handle on a `Link`, which carries frames both ways and lives on until its pending
 * actions are done. HTTP requests are answered at once by `Fetch`; `Start` wraps the answer in a
 * `Transfer` that holds it back.
 */
#include "sandbox/wire/Loopback.h"

#include <utility>

#include <fmt/format.h>

#include "base/World.h"
#include "base/WorldVisit.h"
#include "net/Uri.h"

namespace sandbox {

namespace {

// Tells which frames `Carry` exempts from loss, duplicates, reordering and the frame count;
// latency still applies to them. The game server sends its handshake answers and rejections
// straight to the connection, outside the peer, so a lost one would not be sent again. An empty
// frame has no protocol id to read.
bool IsSpared(ByteView frame) {
    if (frame.empty()) return true;
    const EProtocolID id = CMessage(frame).ProtocolID();
    return id == C2SSystemProtocol::AuthReq || id == S2CSystemProtocol::AuthAck ||
           id == S2CSystemProtocol::NotifyReject;
}

bool Matches(const std::string& url, const std::string& part) {
    // An empty part means that the fault is off; `find` alone would match it in every address.
    return !part.empty() && url.find(part) != std::string::npos;
}

// Spoils both length and content: the bytes 00 01 02 03 become 55 54.
void Corrupt(Bytes& body) {
    body.resize(body.size() / 2);
    for (uint8_t& byte : body) byte ^= 0x55;
}

// Holds the only lasting reference to the tick. Scheduled ticks hold weak ones, so destroying the
// timer cancels them.
struct Timer final : PeriodicTimer {
    std::shared_ptr<std::function<void()>> tick;
};

/// Holds back a response until its time has come.
class Transfer final : public HttpTransfer {
public:
    Transfer(const Clock& clock, TimeSpan duration, HttpResponse response)
        : m_clock(clock), m_start(clock.Elapsed()), m_duration(duration), m_response(std::move(response)) {}

    bool IsDone() override { return Elapsed() >= m_duration; }
    float Progress() const override {
        if (Elapsed() >= m_duration) return 1;
        // With a duration of 200 ms this gives 0.25 after 50 ms. A duration of zero has already
        // returned 1 above, so it is never a divisor. A failed response shows no progress until
        // its time is up.
        return m_response.IsSuccess() ? static_cast<float>(Elapsed().TotalSeconds() / m_duration.TotalSeconds()) : 0;
    }
    HttpResponse& Response() override { return m_response; }

private:
    TimeSpan Elapsed() const { return m_clock.Elapsed() - m_start; }

    const Clock& m_clock;
    TimeSpan m_start;
    TimeSpan m_duration;
    HttpResponse m_response;
};

}  // namespace

/// One connection, both ends of it. What happens on it happens in the world of the client that opened it, since one
/// process may play several clients, each in a world of its own.
class Loopback::Link final : public Connection, public std::enable_shared_from_this<Link> {
public:
    Link(Loopback& network, GameServer& server, WebSocket::Events events)
        : m_network(network), m_server(server), m_events(std::move(events)), m_world(World::CurrentOrNone()) {}

    void Open(bool reachable) {
        Later(m_network.faults.latency, [this, reachable] {
            // Looked at on arrival, so a server that went away during the latency counts too. The
            // client then gets `closed` without ever getting `opened`.
            if (!reachable || m_network.faults.serverAway) return Cut();
            m_open = true;
            if (m_events.opened) m_events.opened();
        });
    }

    void SendToServer(Bytes frame) {
        Carry(std::move(frame), [this](ByteView arrived) {
            // Tested on arrival: frames under way when the server closes are dropped, while those
            // towards the client are still delivered until the cut.
            if (!m_closing) m_server.Receive(*this, arrived);
        });
    }
    void Send(Bytes frame) override {
        Carry(std::move(frame), [this](ByteView arrived) {
            if (m_events.received) m_events.received(arrived);
        });
    }

    void Close() override {
        m_closing = true;
        Later(m_network.faults.latency, [this] { Cut(); });
    }
    /// The client has let go of its socket.
    void Abandon() {
        // The callbacks go at once, since the client behind them may be gone; the server hears of
        // it one latency later.
        m_events = {};
        m_world = nullptr;
        Later(m_network.faults.latency, [this] { Cut(); });
    }
    void Cut() {
        // Several paths lead here, such as a close, an abandoned socket and a cut of the whole
        // network, but only the first has an effect.
        if (std::exchange(m_ended, true)) return;
        // The server is told first, so a client that reconnects from its `closed` callback finds
        // the old connection already detached.
        m_server.Disconnected(*this);
        const WorldVisit visit(m_world);
        if (m_events.closed) m_events.closed();
    }

    bool HasEnded() const { return m_ended; }

private:
    void Later(TimeSpan delay, std::function<void()> action) {
        // The shared pointer keeps the link alive until the action has run, which is why actions
        // may capture a bare `this`.
        m_network.Schedule(delay, [self = shared_from_this(), action = std::move(action)] {
            const WorldVisit visit(self->m_world);
            // Once the link has ended, frames still under way are lost.
            if (!self->m_ended) action();
        });
    }

    void Carry(Bytes frame, std::function<void(ByteView)> deliver) {
        if (!m_open) return;
        const Faults& faults = m_network.faults;
        Random& random = m_network.m_random;
        const bool spared = IsSpared(frame);
        // Counts both directions. With a limit of 3, the third frame that is not spared schedules
        // the cut, and frames due after it are lost. Cutting right here would call `Disconnected`
        // from inside `Send`, which `Connection` forbids.
        if (!spared && faults.cutAfterFrames > 0 && ++m_frames >= faults.cutAfterFrames) Later({}, [this] { Cut(); });
        if (!spared && random.Chance(faults.loss)) return;

        for (int copies = !spared && random.Chance(faults.duplicates) ? 2 : 1; copies > 0; --copies) {
            // Each copy draws its own detour. With 50 ms latency and 100 ms reordering, draws of
            // 0.8 and 0.1 give 130 ms and 60 ms, so the later frame overtakes the earlier one.
            const auto detour = TimeSpan::FromSeconds(spared ? 0 : faults.reordering.TotalSeconds() * random.Value());
            Later(faults.latency + detour, [frame, deliver] { deliver(frame); });
        }
    }

    Loopback& m_network;
    GameServer& m_server;
    WebSocket::Events m_events;
    World* m_world;
    int m_frames = 0;
    bool m_open = false;
    bool m_closing = false;
    bool m_ended = false;
};

class Loopback::Socket final : public WebSocket {
public:
    Socket(Loopback& network, const std::string& url, Events events)
        : m_network(network), m_link(std::make_shared<Link>(network, network.ServerOf(url), std::move(events))) {
        const auto uri = Uri::Parse(url);
        m_reachable = uri && (uri->scheme == "ws" || uri->scheme == "wss");
    }
    // Schedules an action on the network, which must therefore outlive its sockets.
    ~Socket() override { m_link->Abandon(); }

    void Open() override {
        m_network.m_links.push_back(m_link);
        m_link->Open(m_reachable);
    }
    void Send(Bytes message) override { m_link->SendToServer(std::move(message)); }

private:
    Loopback& m_network;
    std::shared_ptr<Link> m_link;
    bool m_reachable;
};

Loopback::Loopback(GameServer& server, ResourceServer& resources, const Clock& clock, uint64_t seed)
    : m_server(server), m_resources(resources), m_clock(clock), m_random(seed) {
    // The `.invalid` domain is reserved and never resolves, so a request that slips past this
    // object reaches no real host.
    resources.SetAuthority("sandbox.invalid");
}

// Makes the servers forget the links, whose addresses they hold; the servers must still exist at
// this point.
Loopback::~Loopback() { Cut(); }

void Loopback::AddServer(std::string path, GameServer& server) {
    m_otherServers.emplace_back(std::move(path), &server);
}

// The first added path that fits wins. An address that cannot be parsed goes to the main server.
GameServer& Loopback::ServerOf(const std::string& url) {
    const auto uri = Uri::Parse(url);
    for (const auto& [path, server] : m_otherServers) {
        if (uri && uri->target.starts_with(path)) return *server;
    }
    return m_server;
}

void Loopback::Pump() {
    if (faults.serverAway) Cut();
    // Runs before the updates so that the servers see what has arrived, and again after them so
    // that answers without latency arrive in the same call.
    RunDue();
    m_server.Update();
    for (const auto& [path, server] : m_otherServers) server->Update();
    RunDue();
    std::erase_if(m_links, [](const auto& link) { return link->HasEnded(); });
}

void Loopback::Cut() {
    // The list is emptied first, because a `closed` callback may open a new socket and so add to
    // `m_links`.
    for (const auto& link : std::exchange(m_links, {})) link->Cut();
}

void Loopback::Schedule(TimeSpan delay, std::function<void()> action) {
    m_agenda.emplace(m_clock.Elapsed() + delay, std::move(action));
}

void Loopback::RunDue() {
    while (!m_agenda.empty() && m_agenda.begin()->first <= m_clock.Elapsed()) {
        // Taken off the agenda before it is called, since the action may schedule more. What it
        // adds without delay still runs in this loop.
        m_agenda.extract(m_agenda.begin()).mapped()();
    }
}

std::unique_ptr<WebSocket> Loopback::CreateSocket(const std::string& url, WebSocket::Events events) {
    return std::make_unique<Socket>(*this, url, std::move(events));
}

std::unique_ptr<PeriodicTimer> Loopback::StartTimer(TimeSpan first, TimeSpan period, std::function<void()> tick) {
    auto timer = std::make_unique<Timer>();
    // A timer ticks in the world of the client that started it.
    timer->tick = std::make_shared<std::function<void()>>([world = World::CurrentOrNone(), tick = std::move(tick)] {
        const WorldVisit visit(world);
        tick();
    });
    ScheduleTick(first, period, timer->tick);
    return timer;
}

void Loopback::ScheduleTick(TimeSpan delay, TimeSpan period, std::weak_ptr<std::function<void()>> tick) {
    Schedule(delay, [this, period, tick] {
        // Keeps the function alive during its own call, even if the tick destroys its timer.
        const auto alive = tick.lock();
        if (!alive) return;
        (*alive)();
        // Counts from the moment the tick ran: with a period of 1 s, one due at 5.0 but run at 5.3
        // is followed by one at 6.3. A period of zero means a single tick; repeated, it would keep
        // `RunDue` looping while the clock stands still.
        if (period > TimeSpan()) ScheduleTick(period, period, tick);
    });
}

HttpResponse Loopback::Fetch(const HttpRequest& request) {
    Requested(request);
    const auto uri = Uri::Parse(request.url);
    if (!uri || !IsHttpUrl(request.url)) return {.error = "The address is not an HTTP one"};
    if (faults.serverAway || Matches(request.url, faults.failDownloads)) return {.error = "Could not connect"};
    if (Matches(request.url, faults.stallDownloads)) return {.error = "The time ran out"};

    // The presence of a body alone decides between POST and GET.
    auto reply = request.body ? m_resources.Post(uri->target, AsText(*request.body)) : m_resources.Get(uri->target);
    if (Matches(request.url, faults.corruptDownloads)) Corrupt(reply.body);
    return {.status = reply.status,
            .error = reply.status / 100 == 2 ? "" : fmt::format("HTTP status {}", reply.status),
            .body = std::move(reply.body)};
}

std::unique_ptr<HttpTransfer> Loopback::Start(const HttpRequest& request) {
    const bool stalls = Matches(request.url, faults.stallDownloads);
    // One latency for each way, so 50 ms makes 100 ms. A stalled request lasts as long as its own
    // timeout.
    const TimeSpan duration = stalls ? request.timeout : faults.latency + faults.latency;
    // The server handles the request now; only the response waits, so later changes to the faults
    // do not affect it.
    return std::make_unique<Transfer>(m_clock, duration, Fetch(request));
}

}  // namespace sandbox
