#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A component with values that clips and tweens can drive, such as "color", "alpha" and "fill".
class Animatable {
public:
    /// A single number arrives in `value.x`. False when the component has no such property.
    virtual bool Animate(std::string_view property, const Vec4& value) = 0;

    /// Sets the property on the first of the object's components that has it.
    static void Drive(const SceneObject& object, std::string_view property, const Vec4& value) {
        for (const auto& component : object.Components()) {
            auto* animatable = dynamic_cast<Animatable*>(component.get());
            if (animatable && animatable->Animate(property, value)) return;
        }
    }

protected:
    ~Animatable() = default;
};
