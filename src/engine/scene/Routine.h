#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

// What a routine can `co_await`, besides another routine. A time of 0 or less means the next frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float count;
};
struct RealSeconds {
    float count;
};

struct RunningRoutine;

/// Work that spans frames, written as a coroutine. It does nothing until a component starts it or a routine awaits it.
///
/// Take parameters by value: a reference would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(RealSeconds seconds);
    /// Runs the child at once and goes on when it ends.
    std::suspend_always await_transform(Routine&& child);

    RunningRoutine* running = nullptr;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Ends the routine and the children that it awaits. One that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> m_routine;
};
