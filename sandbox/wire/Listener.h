#pragma once

#include <memory>
#include <string>

#include "sandbox/wire/GameServer.h"
#include "sandbox/wire/ResourceServer.h"

namespace sandbox {

/// Puts both servers on one real port of the loopback interface: WebSocket for the game, plain HTTP for the rest.
class Listener {
public:
    /// Port 0 picks a free one. Throws when the port cannot be had.
    Listener(GameServer& server, ResourceServer& resources, uint16_t port);
    ~Listener();

    /// WebSocket connections to a path that begins with `path` go to `server` instead. Before `Run`; the server must
    /// outlive the listener.
    void AddServer(std::string path, GameServer& server);
    /// Serves on the calling thread until it is stopped.
    void Run();
    /// From any thread.
    void Stop();
    /// Makes SIGINT and SIGTERM stop it.
    void StopOnSignal();

private:
    class Loop;

    std::unique_ptr<Loop> m_loop;
};

}  // namespace sandbox
