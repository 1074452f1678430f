#pragma once

#include <algorithm>
#include <vector>

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Math.h"

/// The touch and back-key questions of the present frame.
namespace InputHelper {

/// A touch began in this frame.
inline bool IsPressed() {
    const auto touches = Input::Instance().Touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}
/// A touch was lifted in this frame.
inline bool IsPressUp() {
    const auto touches = Input::Instance().Touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
}
/// A touch is on the screen.
inline bool IsPress() { return !Input::Instance().Touches().empty(); }
inline bool IsPressedBackButton() { return Input::Instance().WasPressed(Key::Back); }

/// The first touch in pixels; zero without one.
inline Vec3 TouchPos() { return IsPress() ? Vec3(Input::Instance().Touches().front().position, 0) : Vec3(0); }
inline Vec3 TouchPos01() { return TouchPos() / Vec3(Screen::Instance().Size(), 1); }
inline Vec3 MousePos() { return {Input::Instance().PointerPosition(), 0}; }
inline Vec3 MousePos01() { return MousePos() / Vec3(Screen::Instance().Size(), 1); }
/// Every touch in pixels, in the order they began.
inline std::vector<Vec3> TouchPosArray() {
    std::vector<Vec3> positions;
    for (const Touch& touch : Input::Instance().Touches()) positions.emplace_back(touch.position, 0);
    return positions;
}
/// The device's acceleration in units of gravity; zero where it cannot tell.
inline Vec3 tilt() { return Input::Instance().Acceleration; }

}  // namespace InputHelper
