/*
 * Starts a program with one of its outputs on a pipe, reads that pipe line by line against
 * deadlines, and collects the exit code. ReadLine is the one place that reads the pipe; WaitFor,
 * Drain and Stop are loops around it, and m_ended tells them the end of the output from a mere
 * timeout. Wait is the one place that reaps the child, and m_exitCode, once set, marks the process
 * id as no longer the child's.
 */
#include "bench/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

/// A program asked to stop that is still there after this is killed.
constexpr std::chrono::seconds kStopTimeout{10};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

}  // namespace

std::string ChildProcess::Beside(std::string_view program) {
    // The link leads to the running bench itself, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

// An empty command throws at `at(0)`, before there is a pipe or a process to clean up.
ChildProcess::ChildProcess(const std::vector<std::string>& command, Stream read) : m_name(command.at(0)) {
    int pipe[2];
    // Both ends close by themselves when a child starts its program, this one or a later one. The
    // copies that dup2 makes below do not inherit the flag, so the child keeps just the output it
    // writes to.
    if (::pipe2(pipe, O_CLOEXEC) != 0) Fail("Cannot make a pipe");
    const int readSide = pipe[0];
    const int writeSide = pipe[1];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (read == Stream::Output) {
        posix_spawn_file_actions_adddup2(&actions, writeSide, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&actions, writeSide, STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> arguments;
    // The pointers borrow the strings of `command`, which outlive the spawn. The list must end in
    // a null.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    // Taken before the spawn, so that times counted from Started include the creation of the
    // process.
    m_started = Clock::now();
    // The child gets the bench's environment, including the video driver that main sets.
    const int error = posix_spawnp(&m_pid, m_name.c_str(), &actions, nullptr, arguments.data(), environ);
    // The bench's own write end must go too: while it is open, reading would never come to the end
    // of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeSide);
    if (error != 0) {
        ::close(readSide);
        // posix_spawnp returns its error instead of setting errno, which Fail reads. It is set
        // after the close, which could change it.
        errno = error;
        Fail("Cannot start " + m_name);
    }
    m_output = readSide;
}

ChildProcess::~ChildProcess() {
    // Without an exit code the child has not been reaped; killing alone would leave a zombie, so
    // it is waited for as well.
    if (!m_exitCode) {
        ::kill(m_pid, SIGKILL);
        Wait();
    }
    if (m_output >= 0) ::close(m_output);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const Clock::time_point end = Clock::now() + timeout;
    for (;;) {
        // One read may bring several lines, so what is left from the last one is used up before
        // the pipe is asked again.
        if (const size_t newline = m_pending.find('\n'); newline != std::string::npos) {
            std::string line = m_pending.substr(0, newline);
            m_pending.erase(0, newline + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd waiting{.fd = m_output, .events = POLLIN, .revents = 0};
        // A timeout or a signal only leads back to the deadline check above.
        if (::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t count = ::read(m_output, buffer, sizeof buffer);
        if (count <= 0) {
            m_ended = true;
            return std::nullopt;
        }
        m_pending.append(buffer, static_cast<size_t>(count));
    }
}

std::string ChildProcess::WaitFor(std::string_view text, std::chrono::milliseconds timeout) {
    const Clock::time_point end = Clock::now() + timeout;
    while (Clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        const std::optional<std::string> line = ReadLine(left);
        if (!line) break;
        if (line->find(text) != std::string::npos) return *line;
    }
    throw std::runtime_error(fmt::format("{} never said \"{}\"", m_name, text));
}

std::chrono::duration<double> ChildProcess::ProcessorTime() const {
    // After the name in brackets, which may hold spaces, come eleven fields from the state on, and then the user's and
    // the system's time in clock ticks.
    constexpr int kFieldsBeforeTimes = 11;
    std::ifstream stat(fmt::format("/proc/{}/stat", m_pid));
    std::string line;
    std::getline(stat, line);
    // The last bracket is sought because the name may hold brackets too. If the file could not be
    // read, rfind gives npos, npos + 1 wraps to 0, and the empty line fails at the extraction
    // below.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < kFieldsBeforeTimes; ++field) fields >> skipped;
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system)) Fail("Cannot read the processor time of " + m_name);
    // With 100 ticks a second, 250 user and 50 system ticks make 3 seconds.
    return std::chrono::duration<double>((user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK)));
}

void ChildProcess::Drain(std::chrono::milliseconds time) {
    const Clock::time_point end = Clock::now() + time;
    for (auto left = time; left.count() > 0 && !m_ended;
         left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now())) {
        ReadLine(left);
    }
    // When the output ends early, the rest of the time is slept through, so that the call still
    // lasts for `time`.
    std::this_thread::sleep_until(end);
}

int ChildProcess::Stop() {
    // A reaped child's id may belong to another process by now, so no signal is sent.
    if (m_exitCode) return *m_exitCode;
    ::kill(m_pid, SIGTERM);
    // What it still says is read, or a full pipe would hold it up on its way out.
    const Clock::time_point end = Clock::now() + kStopTimeout;
    while (!m_ended && Clock::now() < end) ReadLine(kStopTimeout);
    if (!m_ended) ::kill(m_pid, SIGKILL);
    return Wait();
}

int ChildProcess::Wait() {
    if (m_exitCode) return *m_exitCode;
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0) {
        if (errno != EINTR) Fail("Cannot wait for " + m_name);
    }
    // A death by signal is given as shells do: 128 + 15 = 143 for SIGTERM.
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *m_exitCode;
}
