/*
 * Moves a component through its life. Each change of state sets a flag and then calls
 * `RunDueHooks`, which compares the flags with the state last reported and calls the hooks that
 * are owed. Removal takes the same path, so a running component gets `OnDisable` before
 * `OnDestroy`. Routines and delayed calls go to the scene's scheduler, with this component as
 * their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled) return;
    m_object->GetScene().NoteChange();
    RunDueHooks();
}

void Component::RunDueHooks() {
    Scene& scene = m_object->GetScene();
    if (m_stage == Stage::Asleep && ActiveInHierarchy()) {
        m_stage = Stage::Waking;
        scene.Guarded([this] { OnWake(); });
        // `OnWake` may have destroyed this component; the check keeps the stage at `Leaving`
        // instead of reviving it.
        if (m_stage == Stage::Waking) m_stage = Stage::Awake;
    }
    // During `OnWake` the stage is still `Waking`, so switching `m_enabled` off there just means
    // that `OnEnable` does not follow.
    const bool running = m_stage == Stage::Awake && m_enabled && ActiveInHierarchy();
    // The new state is stored before the hook runs, so a nested call from inside the hook does not
    // repeat it.
    if (std::exchange(m_running, running) == running) return;
    if (running) scene.Enlist(*this);
    scene.Guarded([this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::TakeLeave() {
    const Stage stage = std::exchange(m_stage, Stage::Leaving);
    if (stage == Stage::Leaving) return;
    StopAllRoutines();
    // With the stage at `Leaving`, nothing counts as running any more, so this call delivers the
    // outstanding `OnDisable`.
    RunDueHooks();
    if (stage != Stage::Asleep) m_object->GetScene().Guarded([this] { OnDestroy(); });
}

void Component::DestroyComponent() {
    if (m_stage == Stage::Leaving) return;
    TakeLeave();
    EndLifetime();
    auto& components = m_object->m_components;
    const auto place =
        std::find_if(components.begin(), components.end(), [&](auto& each) { return each.get() == this; });
    m_object->GetScene().Bury(std::move(*place));
    components.erase(place);
}

Scheduler& Component::GetScheduler() const { return m_object->GetScene().m_scheduler; }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!ActiveInHierarchy() || m_stage == Stage::Leaving) return {};
    // Set before the start, because the first step runs at once and may itself call
    // `StopAllRoutines`.
    m_hasRoutines = true;
    return GetScheduler().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { GetScheduler().Stop(*this, name); }

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) GetScheduler().Stop(*this);
}

void Component::Invoke(const NamedMethod& method, float seconds) {
    GetScheduler().Delay(*this, method.name, {this, std::bind_front(method.call, "")}, seconds);
}

void Component::InvokeRepeating(const NamedMethod& method, float seconds, float interval) {
    GetScheduler().Delay(*this, method.name, {this, std::bind_front(method.call, "")}, seconds, interval);
}

void Component::CancelInvoke(std::string_view name) { GetScheduler().Cancel(*this, name); }

void Component::CancelInvoke() { GetScheduler().Cancel(*this); }

bool Component::IsInvoking(std::string_view name) const { return GetScheduler().IsPending(*this, name); }
