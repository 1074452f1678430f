#pragma once

#include <concepts>
#include <vector>

#include "base/Tracked.h"

template <class T>
T& MakeStandIn();

/// A handle to a scene object or a component, which reads as unset once that is destroyed.
///
/// `->` on an unset handle reaches a blank, already destroyed stand-in: setters change nothing that anybody sees and
/// getters give defaults, so screens need no null checks. Keep handles, never plain pointers, beyond the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_lifetime(target ? target->GetLifetime() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        return target ? *target : MakeStandIn<T>();
    }

    /// The same target as a derived class; unset when it is not one.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

/// A list of handles in which an index out of range gives an unset handle.
template <class T>
class Refs : public std::vector<Ref<T>> {
public:
    using std::vector<Ref<T>>::vector;

    int Count() const { return static_cast<int>(this->size()); }
    Ref<T> operator[](size_t index) const { return index < this->size() ? this->at(index) : nullptr; }

    void SetActive(bool active) const {
        for (size_t i = 0; i < this->size(); ++i) (*this)[i]->SetActive(active);
    }
};
