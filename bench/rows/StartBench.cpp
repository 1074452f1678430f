/*
 * Times the game from its process start until its log says that the lobby is in, against a sandbox
 * process on the same machine. One untimed start fills the data folder, then five timed ones reuse
 * it, and their median becomes the row.
 */
#include "bench/rows/StartBench.h"

#include <stdexcept>

#include "base/files/TemporaryFolder.h"
#include "bench/ChildProcess.h"
#include "bench/Plays.h"

namespace {

constexpr double kWindows = 4;
constexpr int kStarts = 5;
constexpr std::chrono::seconds kTimeout{60};
constexpr std::string_view kGreeting = "listening on ";
/// What a verbose game says once its lobby is in.
constexpr std::string_view kInLobby = "phase: MainMenu";

}  // namespace

std::vector<BenchRow> MeasureStart(const References& references) {
    // Declared before the sandbox, so that the folder is removed only after the sandbox's process
    // object is gone.
    const TemporaryFolder folder;
    // Port 0 lets the system choose a free port, so the address has to be read from the greeting.
    ChildProcess sandbox({ChildProcess::Beside("fishing-sandbox"), "--port", "0", "--scenario",
                          std::string(Plays::kPlayer), "--data-dir", folder.Path() / "sandbox"});
    const std::string greeting = sandbox.WaitFor(kGreeting, kTimeout);
    const std::string url = greeting.substr(greeting.find(kGreeting) + kGreeting.size());

    const auto start = [&] {
        ChildProcess game(
            {ChildProcess::Beside("fishing"), "--resource-url", url, "--data-dir", folder.Path() / "game", "--verbose"},
            ChildProcess::Stream::Error);
        game.WaitFor(kInLobby, kTimeout);
        // Taken before the game is stopped, so that shutting down does not count.
        const double seconds = std::chrono::duration<double>(ChildProcess::Clock::now() - game.Started()).count();
        if (game.Stop() != 0) throw std::runtime_error("The game did not end well when asked to");
        return seconds;
    };
    // The first start is a new player's, who downloads what the later ones find kept.
    start();
    std::vector<double> starts;
    for (int count = 0; count < kStarts; ++count) starts.push_back(start());
    sandbox.Stop();
    return {{"process start to lobby, warm cache (s)", Percentile(starts, 0.5), references.windowSeconds, kWindows}};
}
