/*
 * Runs a scene's coroutines and timed calls. A routine runs inside Start up to its first wait;
 * RunFrame or RunEndOfFrame resumes it once that wait is due. An awaited child goes onto the same
 * stack, and only the innermost coroutine is resumed. Stop and Cancel merely mark entries, which
 * are erased after the walks in RunEndOfFrame and RunDelayedCalls, so running code may stop or
 * cancel others and itself.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Scene.h"

struct RunningRoutine {
    enum class Wait { Nothing, NextFrame, EndOfFrame, ScaledTime, RealTime };

    const Component* owner;
    std::string name;
    const FrameClock& clock;
    /// The started routine, then each child that it awaits.
    std::vector<Routine> stack;
    Wait wait = Wait::Nothing;
    uint64_t waitFrame = 0;
    double due = 0;
    bool ended = false;

    ~RunningRoutine() {
        // A child may refer to its parent's locals, so it goes first.
        while (!stack.empty()) stack.pop_back();
    }

    // Keeps the frame number so that a routine that starts to wait in this frame is not resumed by
    // RunFrame before the next one.
    std::suspend_always WaitFor(Wait kind, double until = 0) {
        wait = kind;
        waitFrame = clock.Frame();
        due = until;
        return {};
    }

    bool IsDue(bool endOfFrame) const {
        if (ended) return false;
        // The end-of-frame round serves this kind of wait and no other. It ignores waitFrame, so a
        // routine can still reach the end of the frame in which it began to wait.
        if (endOfFrame || wait == Wait::EndOfFrame) return endOfFrame && wait == Wait::EndOfFrame;
        if (clock.Frame() == waitFrame) return false;
        return (wait == Wait::RealTime ? clock.UnscaledNow() : clock.Now()) >= due;
    }
};

using Wait = RunningRoutine::Wait;

std::suspend_always Routine::promise_type::await_transform(NextFrame) { return running->WaitFor(Wait::NextFrame); }

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) { return running->WaitFor(Wait::EndOfFrame); }

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    // Two seconds awaited at 10.0 are due at 12.0. Zero or less gives 0, which leaves just the
    // wait for another frame.
    return running->WaitFor(Wait::ScaledTime, seconds.count > 0 ? running->clock.Now() + seconds.count : 0);
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds seconds) {
    return running->WaitFor(Wait::RealTime, seconds.count > 0 ? running->clock.UnscaledNow() + seconds.count : 0);
}

std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
    // The wait stays at Nothing, so the loop in Step goes straight on with the child in the same
    // frame.
    running->stack.push_back(std::move(child));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = m_routine.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() {
    if (const auto routine = m_routine.lock()) routine->ended = true;
}

RoutineHandle Scheduler::Start(const Component& owner, std::string_view name, Routine routine) {
    const std::shared_ptr<RunningRoutine> running(new RunningRoutine{&owner, std::string(name), m_scene.Time()});
    running->stack.push_back(std::move(routine));
    // Listed before its first step, so that a Stop called from within that step finds it.
    m_routines.push_back(running);
    Step(*running);
    return RoutineHandle(running);
}

void Scheduler::Step(RunningRoutine& routine) {
    routine.wait = Wait::Nothing;
    const bool sound = m_scene.Guarded([&] {
        while (routine.wait == Wait::Nothing && !routine.ended) {
            // The handle is copied because awaiting a child grows the stack while this coroutine
            // runs.
            const Routine::Coroutine innermost = routine.stack.back().m_coroutine;
            innermost.promise().running = &routine;
            innermost.resume();
            // A finished coroutine is still on top, since awaiting a child would have suspended
            // it. Once it is popped, the loop resumes its parent without waiting for a frame.
            if (innermost.done()) routine.stack.pop_back();
            if (routine.stack.empty()) routine.ended = true;
        }
    });
    if (!sound) routine.ended = true;
}

// A routine that stops itself in this way still runs on to its next suspension.
void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& routine : m_routines) {
        if (routine->owner == &owner && (!name || routine->name == *name)) routine->ended = true;
    }
}

void Scheduler::Delay(const Component& owner, std::string_view name, Callback<> call, float seconds,
                      std::optional<float> interval) {
    const double due = m_scene.Time().Now() + (seconds > 0 ? seconds : 0);
    m_calls.push_back({&owner, std::string(name), std::move(call), due, interval});
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& each : m_calls) {
        if (each.owner == &owner && (!name || each.name == *name)) each.call = nullptr;
    }
}

// Already false inside a call that does not repeat, because its callback is emptied before it
// runs.
bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const DelayedCall& each) { return each.call && each.owner == &owner && each.name == name; });
}

void Scheduler::RunFrame() {
    // Calls go first, so a routine that one of them stops is not resumed in this frame.
    RunDelayedCalls();
    ResumeDue(false);
}

void Scheduler::RunEndOfFrame() {
    ResumeDue(true);
    std::erase_if(m_routines, [](const auto& routine) { return routine->ended; });
}

void Scheduler::Clear() {
    m_routines.clear();
    m_calls.clear();
}

// Both lists grow while they are walked, hence the indexes; what is added waits for the next round.
void Scheduler::RunDelayedCalls() {
    const double now = m_scene.Time().Now();
    for (size_t i = 0, count = m_calls.size(); i < count; ++i) {
        DelayedCall& delayed = m_calls[i];
        if (!delayed.call || delayed.due > now) continue;
        // Copied, and the entry updated beforehand, because the call may add others and so move
        // the elements; `delayed` must not be used after it.
        const Callback<> call = delayed.call;
        if (delayed.interval) {
            // With an interval of 2, a call due at 10 and run at 10.5 is next due at 12, which
            // keeps the beat. Run at 15 it is due at 15 again, so one call in the next round
            // stands for all the missed ones.
            delayed.due = std::max(delayed.due + *delayed.interval, now);
        } else {
            delayed.call = nullptr;
        }
        m_scene.Guarded(call);
    }
    std::erase_if(m_calls, [](const DelayedCall& each) { return !each.call; });
}

void Scheduler::ResumeDue(bool endOfFrame) {
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        if (m_routines[i]->IsDue(endOfFrame)) Step(*m_routines[i]);
    }
}
