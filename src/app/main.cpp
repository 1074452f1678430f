/*
 * Reads the command line, fills a world with the desktop's services and runs the game in it until
 * the engine's loop ends. Failures that arrive as standard exceptions are shown to the player and
 * give exit code 1.
 */
#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/WorkerThread.h"
#include "base/files/Settings.h"
#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "engine/Engine.h"
#include "engine/device/FatalMessage.h"
#include "net/transport/AsioTransport.h"
#include "net/transport/CurlHttpClient.h"

namespace {

/// What the desktop calls the game: its folders, its keyring entries and its window.
const ProgramName kProgram{.id = "fishing", .title = "Fishing"};

void Play(const GameOptions& options, const std::filesystem::path& dataDir) {
    World world;
    // The folders come first because the settings are loaded from the data folder, after Prepare
    // has run.
    const UserFolders& folders = world.Emplace<UserFolders>(UserFolders::Locate(kProgram.id, dataDir));
    folders.Prepare();
    world.Emplace<Clock, SystemClock>();
    world.Emplace<Random>(Random::FreshSeed());
    world.Emplace<WorkQueue, WorkerThread>();
    world.Emplace<Settings>(Settings::Load(folders.data));
    world.Emplace<Transport, AsioTransport>();
    world.Emplace<HttpClient, CurlHttpClient>();
    Engine& engine = world.Emplace<Engine>(Engine::Mode::Window, kProgram);
    // Everything that StartGame expects to find in the world must be in place by now.
    StartGame(world, options);
    engine.Run();
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    std::filesystem::path dataDir;
    bool verbose = false;

    CLI::App app("The fishing game.");
    app.add_option("--resource-url", options.resourceUrl,
                   "The resource server's check address; by default the one in the settings");
    app.add_option("--data-dir", dataDir, "Where the game keeps its preferences, account and downloads");
    app.add_flag("--verbose", verbose, "Tell more on standard error");
    // This macro returns from main itself on a bad argument or a request for help, so no world is
    // built then.
    CLI11_PARSE(app, argc, argv);
    Log::SetVerbose(verbose);

    try {
        Play(options, dataDir);
        return 0;
    } catch (const std::exception& error) {
        // The world is local to Play, so it is already destroyed when the message appears.
        ShowFatalMessage(error.what());
        return 1;
    }
}
