#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class Component;
class Scene;
class SceneObject;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> NewComponent() {
    return std::make_unique<T>();
}

/// What a camera draws and a ray hits is chosen by a mask of layers.
enum class Layer { Default, UI, Water, Preview };

constexpr uint32_t LayerMask(Layer layer) { return 1u << static_cast<int>(layer); }

/// What happens when an object is touched. The widget kit calls these.
struct PointerHandlers {
    Callback<SceneObject&> click;
    /// True when the finger goes down, false when it is lifted.
    Callback<SceneObject&, bool> press;
    Callback<SceneObject&, bool> hover;
};

/// A named node of the scene with a placement, children and components. Its parent owns it.
class SceneObject final : public Tracked {
public:
    ~SceneObject();

    Scene& GetScene() const { return m_scene; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down to here, for messages.
    std::string Path() const;
    Layer GetLayer() const { return m_layer; }
    /// Moves this object and all below it. A new child starts on its parent's layer.
    void SetLayer(Layer layer);

    /// Ends hooks, routines and handles of the whole subtree at once; the memory stays until the end of the frame.
    void Destroy();

    // Activity

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Tree

    SceneObject* Parent() const { return m_parent; }
    /// Makes this the last child of `parent` and keeps its local placement.
    void SetParent(SceneObject& parent);
    SceneObject& CreateChild(std::string name, bool active = true);
    /// Do not add, move or destroy children while walking this list.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<SceneObject> Child(int index) const;
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True also for the ancestor itself.
    bool IsInside(const SceneObject& ancestor) const;
    /// Follows "a/b/c", where each name is the nearest object so called at any depth below the last. "" is this object.
    Ref<SceneObject> Find(std::string_view path);

    /// Calls `visit` for this object and all below it, parents first.
    template <class Visit>
    void ForEachInTree(const Visit& visit) {
        visit(*this);
        for (const auto& child : m_children) child->ForEachInTree(visit);
    }

    // Placement

    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_rotation); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    /// Where a layout or a scroll view has put the object. It adds to the local position, so the two never fight.
    Vec2 LayoutOffset() const { return m_layoutOffset; }
    void SetLayoutOffset(Vec2 offset);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// The origin, when the object is scaled to nothing.
    Vec3 ToLocal(Vec3 world) const;

    // Components

    /// The component wakes inside this call when the object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&NewComponent<T>));
    }
    Component& AddComponent(ComponentFactory factory);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The first component that is a `T`, or null: for hot paths and interfaces.
    template <class T>
    T* TryComponent() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return TryComponent<T>();
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = TryComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    /// These three searches begin at this object and include objects that are switched off.
    template <class T>
    Ref<T> GetComponentInParent() const {
        T* found = TryComponent<T>();
        return found || !m_parent ? found : m_parent->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->GetComponentInChildren<T>();
        return found;
    }
    template <class T>
    Refs<T> GetComponentsInChildren() {
        Refs<T> found;
        for (Component* component : ComponentsInTree()) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }
    std::vector<Component*> ComponentsInTree();

    /// Calls every bound method of that name on this object's components. False when there is none.
    bool SendMessage(std::string_view method, std::string_view argument = {});

    // Touch. Each handler replaces the one before, and is made like a `Callback`: `OnClick(this, &Panel::OnClickOk)`.

    template <class... Handler>
    void OnClick(Handler... handler) {
        EditHandlers().click = Callback<SceneObject&>(std::move(handler)...);
    }
    template <class... Handler>
    void OnPress(Handler... handler) {
        EditHandlers().press = Callback<SceneObject&, bool>(std::move(handler)...);
    }
    template <class... Handler>
    void OnHover(Handler... handler) {
        EditHandlers().hover = Callback<SceneObject&, bool>(std::move(handler)...);
    }
    /// Null until a handler has been set.
    const PointerHandlers* Handlers() const { return m_handlers.get(); }

private:
    friend class Component;
    friend class Scene;
    friend SceneObject& MakeStandInObject();
    SceneObject(Scene& scene, std::string name, bool active);

    PointerHandlers& EditHandlers();
    void MarkMoved();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& changed);
    std::unique_ptr<SceneObject> Detach();

    Scene& m_scene;
    std::string m_name;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::unique_ptr<PointerHandlers> m_handlers;
    Layer m_layer = Layer::Default;
    bool m_activeSelf;
    bool m_activeInHierarchy = false;
    bool m_doomed = false;

    Vec3 m_position{0};
    Vec2 m_layoutOffset{0};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};
    mutable Mat4 m_localToWorld{1};
    mutable bool m_moved = true;
};

/// A blank, destroyed object that lasts until the end of the frame.
SceneObject& MakeStandInObject();

template <class T>
T& MakeStandIn() {
    if constexpr (std::same_as<T, SceneObject>) {
        return MakeStandInObject();
    } else if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>) {
        return MakeStandInObject().AddComponent<T>();
    } else {
        throw std::logic_error("An unset handle to an abstract class was used");
    }
}
