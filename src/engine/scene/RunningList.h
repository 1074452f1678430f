#pragma once

#include <vector>

#include "base/World.h"

/// The world's running components of one class, in the order in which they were switched on. The class keeps the list
/// from its `OnEnable` and `OnDisable`.
template <class T>
class RunningList : public Singleton<RunningList<T>> {
public:
    static void Add(T& component) { RunningList::Instance().m_components.push_back(&component); }
    static void Remove(T& component) { std::erase(RunningList::Instance().m_components, &component); }
    /// Switch nothing on or off while walking it.
    static const std::vector<T*>& All() { return RunningList::Instance().m_components; }

private:
    std::vector<T*> m_components;
};
