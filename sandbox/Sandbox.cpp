/*
 * Wires the scenarios, the resource server, the two game servers and the game together, then puts
 * the chosen scenarios in force and loads the tables.
 */
#include "sandbox/Sandbox.h"

#include "net/files/CFileCompressor.h"

namespace sandbox {

Sandbox::Sandbox(const SandboxOptions& options, const Settings& settings, const Clock& clock)
    : resources(options.contentFolder / "server", settings.Text(ResourceCheck::kPassPhraseSetting), scenarios),
      server(clock),
      battleServer(clock),
      game(server, scenarios, clock, options.dataFolder, options.seed, &battleServer) {
    // The game server's address ends in "/".
    game.SetBattleServerUrl([this] { return resources.GameUrl() + (kBattlePath + 1); });
    // Set throws on an undeclared name, so it waits until the members that take the scenarios are
    // built.
    scenarios.Set(options.scenarios);
    if (options.contentFolder.empty()) return;
    game.LoadTables(resources.TablesFile(), settings.Text(CFileCompressor::kPasswordSetting));
}

Sandbox::~Sandbox() = default;

}  // namespace sandbox
