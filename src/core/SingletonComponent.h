#pragma once

#include "base/text/TypeName.h"
#include "engine/scene/Scene.h"

/// Base of the components of which a scene has one. The first to wake is kept; a second destroys its object.
template <class T>
class SingletonComponent : public Component {
public:
    /// The kept one, else the first in the scene, else a new one on an object of its own.
    static T& Instance() {
        if (T* found = Instance_noneCreate()) return *found;
        return Scene::Instance().CreateObject("_" + TypeName<T>()).template AddComponent<T>();
    }
    static T* Instance_noneCreate() {
        Ref<T>& kept = Kept();
        if (!kept) kept = Scene::Instance().FindComponent<T>();
        return kept.Get();
    }

protected:
    /// One-time set-up, which a duplicate never runs.
    virtual void OnAwake() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Kept() { return World::Current().Get<Slot>().instance; }

    void OnWake() final {
        Ref<T>& kept = Kept();
        if (kept && kept.Get() != this) return Object().Destroy();
        kept = static_cast<T*>(this);
        OnAwake();
    }
};
