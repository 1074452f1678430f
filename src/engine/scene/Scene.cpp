/*
 * Drives the components of one object tree frame by frame and copies subtrees. Running components
 * sit in one list, which RunFrame walks to start newcomers and to call the hooks before and after
 * the scheduler's routines. Destroyed objects and components wait in two dead lists until EndFrame
 * frees them, so plain pointers taken during a frame stay valid until then. A copy is built on the
 * inactive shelf and wakes when it is moved to its parent.
 */
#include "engine/scene/Scene.h"

#include <unordered_map>

#include "base/Log.h"
#include "engine/scene/Binder.h"

namespace {

/// Which object or component of a copy stands for which of the original.
struct Counterparts {
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

// A target that was copied too gives way to its copy. One outside the copied tree has no entry, so
// the field goes on pointing at it.
void Remap(const FieldType& type, void* field, const Counterparts& copies) {
    if (type.kind == FieldType::Kind::Object) {
        const auto copy = copies.objects.find(type.targetObject(field));
        if (copy != copies.objects.end()) type.pointAt(field, *copy->second);
    } else if (type.kind == FieldType::Kind::Component) {
        const auto copy = copies.components.find(type.targetComponent(field));
        if (copy != copies.components.end()) type.setComponent(field, *copy->second);
    } else if (type.IsSequence()) {
        for (size_t i = 0; i < type.size(field); ++i) Remap(*type.element, type.at(field, i), copies);
    } else if (type.kind == FieldType::Kind::Record) {
        Binder record;
        type.bind(field, record);
        for (const BoundField& member : record.Fields()) Remap(*member.type, member.address, copies);
    }
}

// Both components come from the same factory, so their fields are paired by index. The value is
// copied first, because Remap looks up the original target that the field then holds.
void CopyFields(Component& original, Component& copy, const Counterparts& copies) {
    const Binder from(original);
    const Binder to(copy);
    for (size_t i = 0; i < to.Fields().size(); ++i) {
        const BoundField& field = to.Fields()[i];
        field.type->copy(field.address, from.Fields().at(i).address);
        Remap(*field.type, field.address, copies);
    }
}

}  // namespace

FrameClock& Time() { return Scene::Instance().Time(); }

SceneObject& MakeStandInObject() {
    Scene& scene = Scene::Instance();
    SceneObject& object = *scene.m_deadObjects.emplace_back(new SceneObject(scene, "", false));
    // Makes later calls such as SetActive, SetParent and Destroy return without effect.
    object.m_doomed = true;
    object.EndLifetime();
    return object;
}

Scene::Scene() : m_root(new SceneObject(*this, "", true)), m_shelf(new SceneObject(*this, "", false)) {
    m_root->RefreshActivity();
    World::Current().Closing.Add(this, &Scene::TearDown);
}

Scene::~Scene() { TearDown(); }

void Scene::TearDown() {
    // A leaving component may ask for a singleton that has already gone, and so bring it back.
    constexpr int kMostRounds = 8;
    // Hooks that run during the destruction can create new top-level objects, hence the rounds;
    // the cap ends the loop if they do so each time.
    for (int round = 0; round < kMostRounds && m_root->ChildCount() > 0; ++round) m_root->DestroyChildren();
    m_shelf->DestroyChildren();
    m_scheduler.Clear();
    EndFrame();
}

Ref<SceneObject> Scene::Instantiate(SceneObject& source, SceneObject& parent) {
    if (source.m_doomed || parent.m_doomed || !source.Parent()) return nullptr;

    Counterparts copies;
    // Lets the top copy find a parent. With A under P and B under A, P leads to the shelf, so A's
    // copy is created there and B's copy under A's.
    copies.objects[source.Parent()] = m_shelf.get();
    source.ForEachInTree([&](SceneObject& original) {
        SceneObject& copy = copies.objects.at(original.Parent())->CreateChild(original.Name(), original.ActiveSelf());
        copy.m_layer = original.m_layer;
        copy.m_position = original.m_position;
        copy.m_rotation = original.m_rotation;
        copy.m_scale = original.m_scale;
        copies.objects[&original] = &copy;
        for (const auto& component : original.Components()) {
            Component& added = copy.AddComponent(component->m_factory);
            added.m_enabled = component->m_enabled;
            copies.components[component.get()] = &added;
        }
    });
    // Otherwise a field that refers to the source's parent would be led to the shelf.
    copies.objects.erase(source.Parent());
    // Waits until the whole tree is copied, as a field may refer to an object that is visited
    // later.
    for (Component* original : source.ComponentsInTree())
        CopyFields(*original, *copies.components.at(original), copies);

    // A handle, since hooks run by SetParent may destroy the copy; the caller then gets an unset
    // one.
    const Ref<SceneObject> copy = copies.objects.at(&source);
    copy->SetParent(parent);
    return copy;
}

void Scene::RunFrame() {
    StartNewcomers();
    RunHook(&Component::OnFrame);
    m_scheduler.RunFrame();
    // Whatever the hooks and routines above switched on must start now to get this frame's late
    // hook.
    StartNewcomers();
    RunHook(&Component::OnLateFrame);
}

// Hooks add to the list while it is walked, hence the indexes.
void Scene::StartNewcomers() {
    for (size_t i = 0; i < m_listed.size(); ++i) {
        Component& component = *m_listed[i];
        // The mark is set before OnStart runs, so a start that throws is not repeated. A component
        // that is not running stays unmarked and starts later.
        if (!component.m_running || std::exchange(component.m_started, true)) continue;
        Guarded([&] {
            component.OnStart();
            if (component.IsAlive()) component.OnApplicationPause(m_paused);
        });
    }
}

void Scene::RunHook(void (Component::*hook)()) {
    // The count is fixed first, so components listed by a hook wait for the next walk.
    for (size_t i = 0, count = m_listed.size(); i < count; ++i) {
        Component* component = m_listed[i];
        if (component->m_running && component->m_started) Guarded([=] { (component->*hook)(); });
    }
}

void Scene::EndFrame() {
    m_scheduler.RunEndOfFrame();
    // Freeing a component may drop the last hold on an object tree, which destroys more.
    do {
        // Clears the flag of each entry it drops, so that Enlist can add the component again. It
        // must come before the freeing, or the list would keep dangling pointers.
        std::erase_if(m_listed, [](Component* component) { return !(component->m_listed = component->m_running); });
        const auto objects = std::exchange(m_deadObjects, {});
        const auto components = std::exchange(m_deadComponents, {});
    } while (!m_deadObjects.empty() || !m_deadComponents.empty());
}

void Scene::Step(float seconds) {
    BeginFrame(seconds);
    RunFrame();
    EndFrame();
}

void Scene::SetPaused(bool paused) {
    // The new state is stored before the hooks run; components not yet started learn it in
    // StartNewcomers.
    if (std::exchange(m_paused, paused) == paused) return;
    for (Component* component : m_root->ComponentsInTree()) {
        if (component->m_running && component->m_started) Guarded([=] { component->OnApplicationPause(paused); });
    }
}

void Scene::NotifyQuit() {
    for (Component* component : m_root->ComponentsInTree()) {
        if (component->m_stage == Component::Stage::Awake) Guarded([=] { component->OnApplicationQuit(); });
    }
}

void Scene::ReportFault(const std::string& message) {
    Log::Error("{}", message);
    Faulted(message);
}

void Scene::Enlist(Component& component) {
    // A component switched off and on within one frame is still listed; a second entry would run
    // its hooks twice.
    if (!std::exchange(component.m_listed, true)) m_listed.push_back(&component);
}

void Scene::Bury(std::unique_ptr<SceneObject> object) {
    m_deadObjects.push_back(std::move(object));
    NoteChange();
}

void Scene::Bury(std::unique_ptr<Component> component) {
    m_deadComponents.push_back(std::move(component));
    NoteChange();
}
