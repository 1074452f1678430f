#pragma once

#include <string_view>

#include "base/Callback.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class Binder;
class Scheduler;

/// A method under a name, made by `METHOD(Name)`. Its argument, if it takes one, is read from a text.
struct NamedMethod {
    std::string_view name;
    Callback<std::string_view> call;
};

/// Behaviour on a scene object, which owns it. Any hook may switch off or destroy any object, its own included.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    /// Not available in the constructor.
    SceneObject& Object() const { return *m_object; }

    /// Lists what layouts set, what a copy takes over, and what can be called by name.
    virtual void Bind(Binder&) {}

    /// What made this component, and makes another of its class.
    ComponentFactory Factory() const { return m_factory; }

    /// Switches the whole object.
    virtual void SetActive(bool active) { m_object->SetActive(active); }
    bool ActiveSelf() const { return m_object->ActiveSelf(); }
    bool ActiveInHierarchy() const { return m_object->ActiveInHierarchy(); }

    /// A disabled component gets no per-frame hooks; its routines go on.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_running; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }

    /// Removes this component and leaves its object.
    void DestroyComponent();

    /// Runs the routine's first step now. It ends for good when the object is switched off; on an inactive object it
    /// does not start.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(RoutineHandle handle) { handle.Stop(); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// `Invoke(METHOD(Close), 2)` calls after that much scaled time, even when the object is switched off meanwhile.
    void Invoke(const NamedMethod& method, float seconds);
    void InvokeRepeating(const NamedMethod& method, float seconds, float interval);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    /// Once, when the object is first active, enabled or not. Its tree exists whole; parents wake before children.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// After every `OnFrame` and the routines.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// Also once straight after `OnStart`, with the present state.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    enum class Stage : uint8_t { Asleep, Waking, Awake, Leaving };

    void RunDueHooks();
    void TakeLeave();
    Scheduler& GetScheduler() const;

    SceneObject* m_object = nullptr;
    ComponentFactory m_factory = nullptr;
    Stage m_stage = Stage::Asleep;
    bool m_enabled = true;
    bool m_running = false;
    bool m_started = false;
    bool m_listed = false;
    bool m_hasRoutines = false;
};
