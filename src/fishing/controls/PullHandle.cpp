/*
 * Converts finger movement into handle height, using positions measured once in world space.
 */
#include "fishing/controls/PullHandle.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRoot.h"
#include "fishing/controls/InputManager.h"

void PullHandle::Measure(const SceneObject& handle, const Ref<SceneObject>& end) {
    m_StartPos = handle.Position();
    if (end) m_EndPos = end->Position();
    m_TouchDistance = m_StartPos.y - m_EndPos.y;
    m_isInit = true;
}

float PullHandle::Follow(float fingerY) const {
    // Keeps the gap between finger and handle from the press: with rest 2, press 1.8 and finger
    // 1.3, the handle goes to 1.5.
    return std::min(m_StartPos.y, fingerY - (m_TouchStartPos.y - m_StartPos.y));
}

float PullHandle::FingerY() {
    const Vec3 pixels = InputManager::Instance().DragLastPos;
    return UIRoot::ScreenToWorld(Vec2(pixels.x, pixels.y)).y;
}

void PullHandle::PlaceAt(SceneObject& handle, float y) { handle.SetPosition(Vec3(handle.Position().x, y, 0)); }
