#pragma once

#include <map>

#include "base/Random.h"
#include "net/HttpClient.h"
#include "net/Transport.h"
#include "sandbox/wire/GameServer.h"
#include "sandbox/wire/ResourceServer.h"

namespace sandbox {

/// A simulated network between clients and servers in one thread. Given to a client as its `Transport` and its
/// `HttpClient`, it makes a whole run follow the clock and the seed. Every address leads to the same servers.
///
/// It must outlive its sockets and transfers, and the servers must outlive it.
class Loopback final : public Transport, public HttpClient {
public:
    /// What goes wrong. Each may be changed at any time.
    struct Faults {
        /// Each way.
        TimeSpan latency;
        /// Chances for each frame. They spare the handshake and the rejection, which the protocol does not repeat.
        double loss = 0;
        double duplicates = 0;
        /// A frame takes up to this much longer, so that later ones overtake it.
        TimeSpan reordering;
        /// A connection is cut after this many frames; 0 for never.
        int cutAfterFrames = 0;
        /// Every connection is cut, and every open and request fails.
        bool serverAway = false;
        /// When not empty: a download whose address contains the text fails, comes damaged, or stalls until it times
        /// out.
        std::string failDownloads;
        std::string corruptDownloads;
        std::string stallDownloads;
    };

    Loopback(GameServer& server, ResourceServer& resources, const Clock& clock, uint64_t seed = 0);
    ~Loopback() override;

    /// Connections to addresses whose path begins with `path` go to `server` instead, which `Pump` updates too. The
    /// server must outlive the loopback.
    void AddServer(std::string path, GameServer& server);
    /// Once a frame: runs the timers and deliveries that are due, and updates the game servers.
    void Pump();
    /// Cuts every connection; what is on its way is lost.
    void Cut();

    std::unique_ptr<WebSocket> CreateSocket(const std::string& url, WebSocket::Events events) override;
    std::unique_ptr<PeriodicTimer> StartTimer(TimeSpan first, TimeSpan period, std::function<void()> tick) override;
    HttpResponse Fetch(const HttpRequest& request) override;
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;

    Faults faults;
    /// Raised for every HTTP request.
    Event<const HttpRequest&> Requested;

private:
    class Link;
    class Socket;

    void Schedule(TimeSpan delay, std::function<void()> action);
    void ScheduleTick(TimeSpan delay, TimeSpan period, std::weak_ptr<std::function<void()>> tick);
    void RunDue();

    /// The server that serves an address.
    GameServer& ServerOf(const std::string& url);

    GameServer& m_server;
    std::vector<std::pair<std::string, GameServer*>> m_otherServers;
    ResourceServer& m_resources;
    const Clock& m_clock;
    Random m_random;
    std::multimap<TimeSpan, std::function<void()>> m_agenda;
    std::vector<std::shared_ptr<Link>> m_links;
};

}  // namespace sandbox
