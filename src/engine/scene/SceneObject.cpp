/*
 * Implements the tree node: ownership, activity, placement and components. A change of activity
 * first settles the flags of the whole subtree and then runs the hooks of the components it
 * touched. A change of placement just marks the subtree, and the world matrix is rebuilt when
 * somebody asks for it. Destroying a node marks it as doomed, runs the leaving hooks, ends the
 * handles and passes ownership to the scene, which frees it at the end of the frame.
 */
#include "engine/scene/SceneObject.h"

#include "base/text/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace {

// Searches level by level, so a direct child wins over a deeper object of the same name, and `top`
// itself is not considered. The queue is walked by index because it grows meanwhile.
SceneObject* FindNearest(const SceneObject& top, std::string_view name) {
    std::vector<const SceneObject*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (child->Name() == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name, bool active)
    : m_scene(scene), m_name(std::move(name)), m_activeSelf(active) {}

SceneObject::~SceneObject() = default;

// The nameless root is left out: for Ok under Panel under the root, Panel's parent has no parent,
// so the result is "Panel/Ok".
std::string SceneObject::Path() const {
    return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(Layer layer) {
    ForEachInTree([layer](SceneObject& object) { object.m_layer = layer; });
    m_scene.NoteChange();
}

void SceneObject::Destroy() {
    // The root and the shelf have no parent and so cannot be destroyed this way.
    if (m_doomed || !m_parent) return;
    // Comes before the hooks, so that none of them can switch the subtree on, move it or give it
    // real children.
    ForEachInTree([](SceneObject& object) { object.m_doomed = true; });
    RefreshActivity();
    for (Component* component : ComponentsInTree()) component->TakeLeave();

    // Handles end only after the hooks, which can therefore still reach the subtree through them.
    ForEachInTree([](SceneObject& object) {
        object.EndLifetime();
        for (const auto& component : object.m_components) component->EndLifetime();
    });
    m_scene.Bury(Detach());
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active || m_doomed) return;
    m_activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is settled before the first hook runs, since a hook may change anything.
    std::vector<Component*> changed;
    SpreadActivity(changed);
    m_scene.NoteChange();
    for (Component* component : changed) component->RunDueHooks();
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
    const bool active = m_activeSelf && !m_doomed && (!m_parent || m_parent->m_activeInHierarchy);
    // Descendants depend on this flag alone from above, so when it stays the same the branch below
    // needs no walk. A child that is itself switched off stays inactive when its parent goes on.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    for (const auto& component : m_components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : m_children) child->SpreadActivity(changed);
}

void SceneObject::SetParent(SceneObject& parent) {
    // Refuses a parent inside this subtree, or the object itself, as that would make a cycle.
    if (m_doomed || parent.m_doomed || !m_parent || parent.IsInside(*this)) return;
    auto self = Detach();
    m_parent = &parent;
    parent.m_children.push_back(std::move(self));
    MarkMoved();
    // Leaving the shelf for an active parent wakes the subtree here, so the new parent must
    // already be set.
    RefreshActivity();
}

// Needs a parent. The caller receives the ownership and must place the object again or bury it;
// activity and placement marks are left to the caller.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

SceneObject& SceneObject::CreateChild(std::string name, bool active) {
    if (m_doomed) return MakeStandInObject();
    SceneObject& child = *m_children.emplace_back(new SceneObject(m_scene, std::move(name), active));
    child.m_parent = this;
    child.m_layer = m_layer;
    // Needs m_parent, which decides whether the child is active.
    child.RefreshActivity();
    return child;
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

void SceneObject::DestroyChildren() {
    // Destroy takes children out of m_children, so the walk uses a copy. A child that a hook has
    // already destroyed is doomed, and its second Destroy returns at once.
    std::vector<SceneObject*> children;
    for (const auto& child : m_children) children.push_back(child.get());
    for (SceneObject* child : children) child->Destroy();
}

int SceneObject::SiblingIndex() const {
    int index = 0;
    while (m_parent && m_parent->m_children[index].get() != this) ++index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_parent) return;
    SceneObject& parent = *m_parent;
    auto self = Detach();
    m_parent = &parent;
    // The count is taken after Detach. Of three children two remain, so index 5 becomes 2, the
    // last place, and -1 becomes 0.
    parent.m_children.insert(parent.m_children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    m_scene.NoteChange();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* found = this;
    for (const std::string_view name : Split(path, "/")) {
        // Once a name is not found, the rest are skipped and the result is an unset handle.
        if (found && !name.empty()) found = FindNearest(*found, name);
    }
    return found;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale) MarkMoved();
}

void SceneObject::SetLayoutOffset(Vec2 offset) {
    if (std::exchange(m_layoutOffset, offset) != offset) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    // LocalToWorld adds the layout offset, so it is taken off here. With an unscaled, unturned
    // parent at x 10 and an offset of 3, world x 20 gives 10 - 3 = 7.
    SetLocalPosition((m_parent ? m_parent->ToLocal(position) : position) - Vec3(m_layoutOffset, 0));
}

void SceneObject::SetRotation(Quat rotation) {
    // Solves parent * local = rotation for the local part.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::MarkMoved() {
    // An object that is marked has no unmarked descendant.
    if (std::exchange(m_moved, true)) return;
    for (const auto& child : m_children) child->MarkMoved();
}

const Mat4& SceneObject::LocalToWorld() const {
    // The parent's matrix is brought up to date in the same call, so an unmarked object has no
    // marked ancestor and its cached matrix holds.
    if (std::exchange(m_moved, false)) {
        Mat4 local = glm::mat4_cast(m_rotation);
        // Scaling the columns applies the scale before the rotation. Without rotation, scale 2 and
        // position 10 take local x 3 to 16.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
        local[3] = Vec4(m_position + Vec3(m_layoutOffset, 0), 1);
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    }
    return m_localToWorld;
}

Vec3 SceneObject::ToLocal(Vec3 world) const {
    const glm::mat3 axes(LocalToWorld());
    // A determinant that is zero, subnormal, infinite or NaN has no usable inverse and gives the
    // origin.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (world - Position()) : Vec3(0);
}

Component& SceneObject::AddComponent(ComponentFactory factory) {
    Component& component = *m_components.emplace_back(factory());
    component.m_object = this;
    // Kept so that Scene::Instantiate can create the same class for a copy.
    component.m_factory = factory;
    if (m_doomed) component.EndLifetime();
    m_scene.NoteChange();
    component.RunDueHooks();
    return component;
}

std::vector<Component*> SceneObject::ComponentsInTree() {
    std::vector<Component*> components;
    ForEachInTree([&](SceneObject& object) {
        for (const auto& component : object.m_components) components.push_back(component.get());
    });
    return components;
}

bool SceneObject::SendMessage(std::string_view method, std::string_view argument) {
    Binder members;
    // All methods are gathered before the first call, so a method that adds components does not
    // disturb this walk.
    for (const auto& component : m_components) component->Bind(members);
    bool found = false;
    for (const NamedMethod& each : members.Methods()) {
        if (each.name != method) continue;
        found = true;
        each.call(argument);
    }
    return found;
}

PointerHandlers& SceneObject::EditHandlers() {
    if (!m_handlers) m_handlers = std::make_unique<PointerHandlers>();
    return *m_handlers;
}
