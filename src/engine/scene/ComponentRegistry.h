#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/World.h"
#include "base/text/TypeName.h"
#include "engine/scene/Component.h"

/// The component classes that layouts and script data can name.
class ComponentRegistry : public Singleton<ComponentRegistry> {
public:
    /// Adds each class under its own name.
    template <class... Classes>
    void Add() {
        (AddAs<Classes>(TypeName<Classes>()), ...);
    }
    template <class Class>
    void AddAs(std::string name) {
        m_factories[std::move(name)] = &NewComponent<Class>;
    }

    /// Null for an unknown name.
    ComponentFactory Find(std::string_view name) const {
        const auto found = m_factories.find(name);
        return found == m_factories.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, ComponentFactory, std::less<>> m_factories;
};
