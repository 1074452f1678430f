/*
 * Follows one touch from press to release and turns it into widget callbacks and handler calls.
 * Begin keeps the widget hit and those around it in m_pressed, Move picks the dragged one among
 * them, and End clears this state and decides whether it was a tap. Move and End need m_touch to
 * be set, which Begin does only when something was hit. The wheel and hovering follow after the
 * touches and use the pointer's position.
 */
#include "engine/ui/UIInput.h"

#include <utility>

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace {

/// In layout units.
constexpr float kDragThreshold = 12;

// Moves the origin to the centre of the screen: at a scale of 2 on 800 by 600 pixels, (500, 300)
// becomes (50, 0).
Vec2 ToLayout(Vec2 pixels) {
    const Screen& screen = Screen::Instance();
    return (pixels - Vec2(screen.Size()) / 2.0f) / screen.Scale();
}

/// The widget at `pixels`, then those around it.
Refs<Widget> WidgetsAt(Vec2 pixels) {
    Refs<Widget> widgets;
    const Ref<Widget> hit = UISystem::Instance().HitTest(pixels);
    for (SceneObject* object = hit ? &hit->Object() : nullptr; object; object = object->Parent()) {
        if (Widget* widget = object->TryComponent<Widget>()) widgets.push_back(widget);
    }
    return widgets;
}

template <class Handler, class... Args>
void Send(const Ref<Widget>& widget, Handler PointerHandlers::*handler, Args... args) {
    // An empty `widget` is normal here: Hover sends one when the pointer enters or leaves bare
    // ground.
    if (!widget || !widget->Object().Handlers()) return;
    SceneObject& object = widget->Object();
    Scene::Instance().Guarded([&] { (object.Handlers()->*handler)(object, args...); });
}

}  // namespace

void UIInput::Run() {
    const auto current = Input::Instance().Touches();
    const std::vector<Touch> touches(current.begin(), current.end());
    // Frames may have stopped while the finger was lifted.
    const auto isMine = [&](const Touch& touch) { return touch.id == m_touch->id && touch.phase != TouchPhase::Began; };
    // Cancels a followed touch that has vanished or whose id begins anew, so that the loop below
    // can take up the new one in the same frame.
    if (m_touch && std::none_of(touches.begin(), touches.end(), isMine)) End({.phase = TouchPhase::Cancelled});

    for (const Touch& touch : touches) {
        if (!m_touch && touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (m_touch && m_touch->id == touch.id) {
            m_touch->delta = ToLayout(touch.position) - m_touch->position;
            m_touch->position = ToLayout(touch.position);
            m_touch->world = UIRoot::ScreenToWorld(touch.position);
            if (m_touch->delta != Vec2(0)) Move();
            // Comes after Move, so that a movement reported together with the lift can still turn
            // a tap into a drag.
            if (touch.IsOver()) End(touch);
        }
    }
    TurnWheel();
    Hover();
}

void UIInput::Begin(const Touch& touch) {
    m_pressed = WidgetsAt(touch.position);
    if (m_pressed.empty()) return;
    const Vec2 position = ToLayout(touch.position);
    m_touch = {.id = touch.id, .start = position, .position = position, .world = UIRoot::ScreenToWorld(touch.position)};
    for (const Ref<Widget>& widget : m_pressed) widget->OnTouch(*m_touch, true, widget == m_pressed[0]);
    // Remembered for End, so that the release is sent exactly when the press was, even if Responds
    // has changed in between.
    m_pressWasSent = m_pressed[0]->Responds();
    if (m_pressWasSent) Send(m_pressed[0], &PointerHandlers::press, true);
}

void UIInput::Move() {
    // Measured from the start, not along the path. If nobody takes the drag, the widgets are asked
    // again at the next movement.
    if (!m_dragged && glm::distance(m_touch->position, m_touch->start) >= kDragThreshold) {
        const auto taker = std::find_if(m_pressed.begin(), m_pressed.end(), [&](const Ref<Widget>& widget) {
            return widget->ActiveInHierarchy() && widget->TakesDrag(*m_touch);
        });
        if (taker == m_pressed.end()) return;
        m_dragged = *taker;
        // The first delta covers the whole way, so the widget catches up with the finger: after
        // steps of 5, 5 and 3 units it gets 13, not 3.
        m_touch->delta = m_touch->position - m_touch->start;
    }
    if (m_dragged) m_dragged->OnDrag(*m_touch);
}

void UIInput::End(const Touch& touch) {
    // The state is emptied first and the rest works on local copies, so the callbacks below find
    // no touch in progress.
    const UITouch last = *std::exchange(m_touch, std::nullopt);
    const Refs<Widget> pressed = std::exchange(m_pressed, {});
    const Ref<Widget> target = pressed[0];
    const bool wasDragged = static_cast<bool>(std::exchange(m_dragged, nullptr));
    // Movement that no widget took as a drag does not spoil a tap, as long as the finger lifts
    // over the same widget.
    const bool isTap = touch.phase == TouchPhase::Ended && !wasDragged && target &&
                       UISystem::Instance().HitTest(touch.position) == target;

    for (const Ref<Widget>& widget : pressed) widget->OnTouch(last, false, widget == target);
    if (m_pressWasSent) Send(target, &PointerHandlers::press, false);
    if (!isTap || !target->Responds()) return;
    target->OnTap();
    Send(target, &PointerHandlers::click);
}

void UIInput::TurnWheel() {
    const Input& input = Input::Instance();
    if (input.Wheel() == Vec2(0)) return;
    for (const Ref<Widget>& widget : WidgetsAt(input.PointerPosition())) {
        if (widget->OnWheel(input.Wheel())) return;
    }
}

void UIInput::Hover() {
    const Vec2 pointer = Input::Instance().PointerPosition();
    // Without pointer movement nothing is tested, so a widget that slides under a resting pointer
    // is noticed at the next movement.
    if (std::exchange(m_pointer, pointer) == pointer) return;
    const Ref<Widget> hovered = UISystem::Instance().HitTest(pointer);
    if (hovered == m_hovered) return;
    Send(std::exchange(m_hovered, hovered), &PointerHandlers::hover, false);
    Send(hovered, &PointerHandlers::hover, true);
}
