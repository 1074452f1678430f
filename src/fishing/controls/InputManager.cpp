/*
 * Keeps one manager for each world and tracks a press through it. SetCatch opens the press and
 * records its start, OnFrame moves the last point while the finger is down, and Reset closes it
 * and clears both points.
 */
#include "fishing/controls/InputManager.h"

#include "core/util/InputHelper.h"
#include "engine/scene/Scene.h"

namespace {

struct Kept {
    Ref<InputManager> manager;
};

}  // namespace

InputManager& InputManager::Instance() {
    Ref<InputManager>& kept = World::Current().Get<Kept>().manager;
    if (!kept) kept = Scene::Instance().FindComponent<InputManager>();
    if (!kept) kept = Scene::Instance().CreateObject("InputManager").AddComponent<InputManager>();
    return *kept;
}

// A manager that wakes replaces the kept one, so Instance need not search the scene.
void InputManager::OnWake() { World::Current().Get<Kept>().manager = this; }

void InputManager::SetDragState(DragStates value) {
    if (value == m_DragState) return;
    // A state set from inside the callback does not last, because the assignment below overwrites
    // it.
    if (m_OnChageDragStates) m_OnChageDragStates(value);
    m_DragState = value;
}

void InputManager::SetCatch() {
    m_isActivated = true;
    DragStartPos = DragLastPos = InputHelper::TouchPos();
    if (m_DragState == DragStates::None) {
        m_DragState = DragStates::Catch;
    } else if (m_DragState == DragStates::Hook || m_DragState == DragStates::FightStop) {
        m_DragState = DragStates::FightReady;
    }
}

void InputManager::Reset() {
    m_isActivated = false;
    if (m_DragState == DragStates::Catch) m_DragState = DragStates::None;
    DragStartPos = DragLastPos = Vec3(0);
}

void InputManager::OnFrame() {
    if (!m_isActivated || !InputHelper::IsPress()) return;
    // In the other states, such as Hook, the last point stays frozen.
    if (m_DragState == DragStates::Catch || m_DragState == DragStates::FightReady || m_DragState == DragStates::Fight) {
        DragLastPos = InputHelper::TouchPos();
    }
}
