#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

/// Whether an object is shown, and where a finger would reach it through the same hit-testing as the player's.
class TouchPoint {
public:
    /// Switched on and, for a widget, visible; `why` says otherwise. It may still be covered.
    static bool IsShown(const SceneObject& object, std::string& why);
    /// Pixels of the screen at which a touch lands on `object`, on something inside it, or on the widget around it
    /// that takes its touches. None when it is hidden or covered, and `why` says so.
    static std::optional<Vec2> Find(SceneObject& object, std::string& why);
};
