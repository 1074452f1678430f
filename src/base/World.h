#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "base/Event.h"

/// Owns every singleton and injected service of one run of the game, and ends them in reverse order of creation.
///
/// The newest world is the current one. It belongs to the main thread.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    /// The current world, or none on a thread that has none, such as a tool's or a worker's.
    static World* CurrentOrNone();

    /// Makes `service` the world's `T`. The pointer may be shared with a test, which then controls the service.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        return *static_cast<T*>(Insert(SlotOf<T>(), std::move(service)));
    }
    /// Constructs the world's `T`: `Emplace<Clock, SteppedClock>()`, `Emplace<Random>(seed)`.
    template <class T, class Implementation = T, class... Args>
    Implementation& Emplace(Args&&... args) {
        return static_cast<Implementation&>(Provide<T>(std::make_shared<Implementation>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < m_slots.size() ? static_cast<T*>(m_slots[slot]) : nullptr;
    }
    /// The world's `T`, default-constructed on first use.
    template <class T>
    T& Get() {
        T* found = Find<T>();
        return found ? *found : Emplace<T>();
    }
    /// The world's `T`, which must have been provided.
    template <class T>
    T& Require() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// Raised before the world ends, while everything in it still lives.
    Event<> Closing;

private:
    struct Entry {
        size_t slot;
        std::shared_ptr<void> service;
    };

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    static size_t NewSlot();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void* Insert(size_t slot, std::shared_ptr<void> service);

    std::vector<void*> m_slots;
    std::vector<Entry> m_entries;
    World* m_previous;
};

/// An injected service of the current world.
template <class T>
T& Service() {
    return World::Current().Require<T>();
}

/// Base of the plain objects of which a world has one, made on first use.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() { return World::Current().Get<T>(); }
    static T* Instance_noneCreate() { return World::Current().Find<T>(); }
};
