#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

/// The world's one tree of objects, with its clock and its frame.
class Scene : public Singleton<Scene> {
public:
    Scene();
    ~Scene();

    /// The parent of the top-level objects.
    SceneObject& Root() { return *m_root; }
    /// A parent outside the scene under which nothing wakes: trees are built and kept there.
    SceneObject& Shelf() { return *m_shelf; }
    SceneObject& CreateObject(std::string name, bool active = true) {
        return m_root->CreateChild(std::move(name), active);
    }

    /// Copies a subtree under `parent`, where it wakes once it is whole. Bound fields are copied; references into the
    /// subtree lead to their copies. Touch handlers are not copied.
    Ref<SceneObject> Instantiate(SceneObject& source, SceneObject& parent);
    /// Copies the component's object and gives the copy's component.
    template <class T>
    Ref<T> Instantiate(const Ref<T>& source, SceneObject& parent) {
        if constexpr (std::same_as<T, SceneObject>) {
            return Instantiate(*source, parent);
        } else {
            return Instantiate(source->Object(), parent)->template GetComponent<T>();
        }
    }

    /// The first `T` on an active object.
    template <class T>
    Ref<T> FindComponent() {
        for (const Ref<T>& each : m_root->GetComponentsInChildren<T>()) {
            if (each->ActiveInHierarchy()) return each;
        }
        return nullptr;
    }

    FrameClock& Time() { return m_clock; }

    // A frame is BeginFrame, input, RunFrame, drawing, EndFrame.
    void BeginFrame(float seconds) { m_clock.Advance(seconds); }
    /// Start hooks, per-frame hooks, delayed calls, routines, late hooks.
    void RunFrame();
    /// Resumes the routines that wait for it, and frees what was destroyed.
    void EndFrame();
    /// A whole frame without input or drawing.
    void Step(float seconds = FrameClock::kNominalFrame);

    bool IsPaused() const { return m_paused; }
    void SetPaused(bool paused);
    /// Tells every awake component that the application quits.
    void NotifyQuit();

    /// Rises whenever objects or components come, go, are switched or change order, so that lists of them can be
    /// cached.
    uint64_t Revision() const { return m_revision; }

    /// Runs game code so that an exception ends that code only, and is reported. False when one was thrown.
    template <class Code>
    bool Guarded(const Code& code) {
        try {
            code();
            return true;
        } catch (const std::exception& error) {
            ReportFault(error.what());
            return false;
        }
    }
    /// Logs a fault of the program or its content, which the game survives.
    void ReportFault(const std::string& message);
    /// Tests listen here, so that no fault goes unnoticed.
    Event<const std::string&> Faulted;

private:
    friend class Component;
    friend class SceneObject;
    friend SceneObject& MakeStandInObject();

    void NoteChange() { ++m_revision; }
    void Enlist(Component& component);
    void Bury(std::unique_ptr<SceneObject> object);
    void Bury(std::unique_ptr<Component> component);
    void RunHook(void (Component::*hook)());
    void StartNewcomers();
    void TearDown();

    FrameClock m_clock;
    std::unique_ptr<SceneObject> m_root;
    std::unique_ptr<SceneObject> m_shelf;
    std::vector<std::unique_ptr<SceneObject>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    /// Every running component, and those that stopped in this frame.
    std::vector<Component*> m_listed;
    Scheduler m_scheduler{*this};
    uint64_t m_revision = 0;
    bool m_paused = false;
};
