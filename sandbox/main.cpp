/*
 * Reads the command line, then serves the sandbox on one loopback port until a signal stops it.
 * `main` fills the options and turns an exception from `Serve` into a logged error and exit code
 * 1, while `Serve` builds the objects and blocks in the listener.
 */
#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/Random.h"
#include "base/files/Files.h"
#include "base/files/UserFolders.h"
#include "sandbox/Sandbox.h"
#include "sandbox/wire/Listener.h"

namespace {

/// The port of the check address in the shipped settings.
constexpr uint16_t kDefaultPort = 7350;

void Serve(sandbox::SandboxOptions options, uint16_t port) {
    const UserFolders folders = UserFolders::Locate("fishing-sandbox", options.dataFolder);
    folders.Prepare();
    options.dataFolder = folders.data;

    const SystemClock clock;
    const Settings settings = Settings::Load(folders.data);
    // The order of declaration matters: the listener refers to the servers inside `box` and
    // reports its open connections to them when it is destroyed, so it has to go first.
    sandbox::Sandbox box(options, settings, clock);
    sandbox::Listener listener(box.server, box.resources, port);
    listener.AddServer(sandbox::Sandbox::kBattlePath, box.battleServer);
    listener.StopOnSignal();
    fmt::print("listening on {}\n", box.resources.CheckUrl());
    // Output to a pipe is buffered in blocks, so without this a program waiting for the line would
    // not see it while the server runs.
    std::fflush(stdout);
    listener.Run();
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::SandboxOptions options{.contentFolder = ContentFolder(), .seed = Random::FreshSeed()};
    uint16_t port = kDefaultPort;
    bool verbose = false;

    CLI::App app("A local stand-in for the game's resource server and game server.");
    app.add_option("--port", port, "The port on the loopback interface; 0 picks a free one")->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Where the accounts are kept");
    app.add_option("--seed", options.seed, "Makes the draws repeatable");
    app.add_option("--scenario", options.scenarios, "Scenarios to put in force, joined by commas");
    app.add_flag("--verbose", verbose, "Tell every file request on standard error");
    CLI11_PARSE(app, argc, argv);
    Log::SetVerbose(verbose);

    try {
        Serve(std::move(options), port);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
