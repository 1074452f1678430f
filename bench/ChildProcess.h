#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

/// A program that the bench starts, reads line by line from one of its outputs, and ends.
///
/// Its errors are the bench's own when its output is read; its output goes nowhere when its errors are. A child still
/// running when its handle goes is killed.
class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;
    enum class Stream { Output, Error };

    /// A program of the build, in the folder of the bench's own.
    static std::string Beside(std::string_view program);

    /// Starts `command`, the program first, found on the path when it has no slash. Throws when it cannot.
    explicit ChildProcess(const std::vector<std::string>& command, Stream read = Stream::Output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line, or none at the end of the output or after `timeout`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    /// Reads until a line holds `text`, and gives that line. Throws at the end of the output or after `timeout`.
    std::string WaitFor(std::string_view text, std::chrono::milliseconds timeout);
    /// Asks the program to stop, as closing its window would, and waits for it.
    int Stop();
    /// Waits for the program's end, and gives its exit code.
    int Wait();

    Clock::time_point Started() const { return m_started; }
    /// The processor time that it has used so far, on all its threads.
    std::chrono::duration<double> ProcessorTime() const;
    /// Reads what it says, and drops it, for `time`.
    void Drain(std::chrono::milliseconds time);

private:
    std::string m_name;
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_pending;
    bool m_ended = false;
    std::optional<int> m_exitCode;
    Clock::time_point m_started;
};
