#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Routine.h"

class Component;
class Scene;

/// Runs a scene's routines and delayed calls. Components are its only callers.
class Scheduler {
public:
    explicit Scheduler(Scene& scene) : m_scene(scene) {}

    RoutineHandle Start(const Component& owner, std::string_view name, Routine routine);
    /// Stops the owner's routines of that name, or all of them.
    void Stop(const Component& owner, std::optional<std::string_view> name = {});

    /// With an `interval` the call repeats until it is cancelled.
    void Delay(const Component& owner, std::string_view name, Callback<> call, float seconds,
               std::optional<float> interval = {});
    void Cancel(const Component& owner, std::optional<std::string_view> name = {});
    bool IsPending(const Component& owner, std::string_view name) const;

    void RunFrame();
    void RunEndOfFrame();
    void Clear();

private:
    struct DelayedCall {
        const Component* owner;
        std::string name;
        Callback<> call;
        double due;
        std::optional<float> interval;
    };

    void RunDelayedCalls();
    void ResumeDue(bool endOfFrame);
    void Step(RunningRoutine& routine);

    Scene& m_scene;
    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
    std::vector<DelayedCall> m_calls;
};
