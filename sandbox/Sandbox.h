#pragma once

#include <filesystem>
#include <string>

#include "base/files/Settings.h"
#include "sandbox/Scenarios.h"
#include "sandbox/game/Game.h"
#include "sandbox/wire/GameServer.h"
#include "sandbox/wire/ResourceServer.h"

namespace sandbox {

struct SandboxOptions {
    /// The packed content; its `server` folder is served. Without one the rules have empty tables.
    std::filesystem::path contentFolder;
    /// Where the accounts are kept. Without one they last as long as the sandbox.
    std::filesystem::path dataFolder;
    uint64_t seed = 0;
    /// Such as "veteran,gdpr".
    std::string scenarios;
};

/// The whole stand-in server, without a transport: a `Listener` or a `Loopback` gives it one.
class Sandbox {
public:
    Sandbox(const SandboxOptions& options, const Settings& settings, const Clock& clock);
    ~Sandbox();

    /// Where on the game server's address the battle server answers.
    static constexpr const char* kBattlePath = "/battle";

    Scenarios scenarios;
    ResourceServer resources;
    GameServer server;
    /// A second game server of the same game, where battles may be sent: give it a transport beside `server`'s.
    GameServer battleServer;
    Game game;
};

}  // namespace sandbox
