/*
 * Each frame turns the distance to the target into a scale between `targetScale` and `farScale`,
 * and into a widget alpha that falls over a much shorter range.
 */
#include "core/effects/ScaleObjectFromDistance.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"

void ScaleObjectFromDistance::Bind(Binder& bind) {
    bind(FIELD(targetTransform), FIELD(m_widget), FIELD(isParentTarget), FIELD(m_name), FIELD(minDistance),
         FIELD(maxDistance), FIELD(targetScale), FIELD(farScale));
}

void ScaleObjectFromDistance::OnFrame() {
    constexpr float kFadePerUnit = 5, kOpaqueFrom = 0.92f, kFaintest = 0.2f;
    const float distance = isParentTarget ? glm::distance(-targetTransform->LocalPosition(), LocalPosition())
                                          : glm::distance(targetTransform->Position(), Position());
    // With limits of 0 and 100, a distance of 50 gives 0.5, halfway between the two scales.
    const float t = Clamp01((distance - minDistance) / (maxDistance - minDistance));
    const float scale = targetScale + t * (farScale - targetScale);
    Object().SetLocalScale({scale, 1, 1});
    // A distance of 0.1 gives 0.5. Below 0.016 the widget is fully opaque, and from 0.16 on it
    // stays at 0.2.
    float alpha = 1 - kFadePerUnit * distance;
    if (alpha > kOpaqueFrom) alpha = 1;
    m_widget->SetAlpha(std::max(alpha, kFaintest));
    m_name->Object().SetLocalScale({1, scale, 1});
}
