#include "bench/rows/IdleBench.h"

#include <cstdlib>
#include <optional>

#include "base/files/TemporaryFolder.h"
#include "bench/ChildProcess.h"
#include "bench/Plays.h"

namespace {

constexpr double kEmptyWindows = 4;
constexpr std::chrono::seconds kMeasured{10};
/// The lobby's opening has played out by then.
constexpr std::chrono::seconds kSettling{3};
constexpr std::chrono::seconds kTimeout{60};
constexpr std::string_view kGreeting = "listening on ";
constexpr std::string_view kInLobby = "phase: MainMenu";
constexpr std::string_view kReady = "ready";

/// The processor time that `program` takes in `kMeasured`, once it has settled.
double IdleSeconds(ChildProcess& program) {
    program.Drain(kSettling);
    const auto before = program.ProcessorTime();
    program.Drain(kMeasured);
    return (program.ProcessorTime() - before).count();
}

double LobbySeconds() {
    const TemporaryFolder folder;
    ChildProcess sandbox({ChildProcess::Beside("fishing-sandbox"), "--port", "0", "--scenario",
                          std::string(Plays::kPlayer), "--data-dir", folder.Path() / "sandbox"});
    const std::string greeting = sandbox.WaitFor(kGreeting, kTimeout);
    const std::string url = greeting.substr(greeting.find(kGreeting) + kGreeting.size());
    ChildProcess game(
        {ChildProcess::Beside("fishing"), "--resource-url", url, "--data-dir", folder.Path() / "game", "--verbose"},
        ChildProcess::Stream::Error);
    game.WaitFor(kInLobby, kTimeout);
    const double seconds = IdleSeconds(game);
    game.Stop();
    sandbox.Stop();
    return seconds;
}

double EmptyWindowSeconds() {
    ChildProcess window({ChildProcess::Beside("fishing-bench-reference"), "present"});
    window.WaitFor(kReady, kTimeout);
    const double seconds = IdleSeconds(window);
    window.Stop();
    return seconds;
}

/// Showing a frame costs nothing on the renderer with no display, so the windows open on a virtual display, where it
/// costs what it does on a desktop. Without one they stay where they are, and the row says so.
class VirtualDisplay {
public:
    VirtualDisplay() {
        try {
            m_server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                                      "1080x1920x24"});
        } catch (const std::exception&) {
            return;
        }
        const std::optional<std::string> number = m_server->ReadLine(kTimeout);
        if (!number || number->empty()) return;
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        m_driver = driver ? driver : "";
        setenv("DISPLAY", (":" + *number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        m_isOpen = true;
    }
    ~VirtualDisplay() {
        if (m_isOpen) setenv("SDL_VIDEODRIVER", m_driver.c_str(), 1);
        if (m_server) m_server->Stop();
    }

    bool IsOpen() const { return m_isOpen; }

private:
    std::optional<ChildProcess> m_server;
    std::string m_driver;
    bool m_isOpen = false;
};

}  // namespace

std::vector<BenchRow> MeasureIdle() {
    const VirtualDisplay display;
    const double window = EmptyWindowSeconds();
    const double lobby = LobbySeconds();
    return {{display.IsOpen() ? "processor time of 10 s in the idle lobby (s)"
                              : "processor time of 10 s in the idle lobby, no display (s)",
             lobby, window, kEmptyWindows}};
}
