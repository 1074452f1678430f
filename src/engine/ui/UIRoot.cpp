/*
 * Gives access to the root widget and converts between pixels and world units: on a screen 600
 * pixels high, y 600 becomes 1 and y 300 becomes 0.
 */
#include "engine/ui/UIRoot.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

UIRoot& UIRoot::Instance() { return UISystem::Instance().Root(); }

Ref<Camera> UIRoot::GetCamera() const { return Object().GetComponentInParent<Camera>(); }

Vec3 UIRoot::ScreenToWorld(Vec2 pixels) {
    const Vec2 half = Vec2(Screen::Instance().Size()) / 2.0f;
    return {(pixels - half) / half.y, 0};
}

Vec2 UIRoot::WorldToScreen(Vec3 world) {
    const Vec2 half = Vec2(Screen::Instance().Size()) / 2.0f;
    return half + Vec2(world) * half.y;
}
