#pragma once

#include "core/SceneComponent.h"

class Label;
class Widget;

/// Stretches its object along x by its distance to a target, and fades a widget and stretches a name label with it.
class ScaleObjectFromDistance final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    Ref<SceneObject> targetTransform;
    Ref<Widget> m_widget;
    /// Measures between local positions, the target's negated, as for a target that is the parent.
    bool isParentTarget = false;
    Ref<Label> m_name;
    /// They must differ.
    float minDistance = 0;
    float maxDistance = 100;
    /// The scales at or below the near distance and at or beyond the far one.
    float targetScale = 1;
    float farScale = 1;

private:
    void OnFrame() override;
};
