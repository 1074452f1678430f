#include "engine/device/Input.h"

#include <algorithm>

void Input::Press(glm::vec2 position, int id) { m_pending.emplace_back(Touch{id, TouchPhase::Began, position}); }

void Input::Move(glm::vec2 position, int id) { m_pending.emplace_back(Touch{id, TouchPhase::Moved, position}); }

void Input::Release(int id) { m_pending.emplace_back(Touch{id, TouchPhase::Ended}); }

void Input::CancelTouches() { m_pending.emplace_back(Touch{.phase = TouchPhase::Cancelled}); }

void Input::TurnWheel(glm::vec2 notches) { m_pending.emplace_back(WheelTurn{notches}); }

void Input::PressKey(Key key) { m_pending.emplace_back(key); }

void Input::Type(std::string text) { m_pending.emplace_back(std::move(text)); }

void Input::BeginFrame() {
    std::erase_if(m_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : m_touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    m_key.reset();
    m_typed.clear();
    m_wheel = {};

    const auto apply = [this](const auto& report) { return Apply(report); };
    while (!m_pending.empty() && std::visit(apply, m_pending.front())) m_pending.pop_front();
}

bool Input::Apply(const Touch& report) {
    if (report.phase == TouchPhase::Cancelled) return ApplyCancel();

    const auto touch = std::ranges::find(m_touches, report.id, &Touch::id);
    if (touch == m_touches.end()) {
        if (report.phase == TouchPhase::Began) m_touches.push_back(report);
    } else if (touch->phase == TouchPhase::Began || touch->IsOver()) {
        return false;
    } else if (report.phase == TouchPhase::Ended) {
        // Whoever follows a drag sees its last position before the release.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = TouchPhase::Ended;
    } else if (report.position != touch->position) {
        *touch = {touch->id, TouchPhase::Moved, report.position, touch->delta + report.position - touch->position};
    }
    if (report.phase != TouchPhase::Ended) m_pointer = report.position;
    return true;
}

bool Input::ApplyCancel() {
    if (std::ranges::find(m_touches, TouchPhase::Began, &Touch::phase) != m_touches.end()) return false;
    for (Touch& touch : m_touches) {
        if (!touch.IsOver()) touch.phase = TouchPhase::Cancelled;
    }
    return true;
}

bool Input::Apply(const WheelTurn& turn) {
    m_wheel += turn.notches;
    return true;
}

// A frame has either one key or some text, so that a text field gets them in the order in which they were typed.
bool Input::Apply(Key key) {
    if (m_key || !m_typed.empty()) return false;
    m_key = key;
    return true;
}

bool Input::Apply(const std::string& text) {
    if (m_key) return false;
    m_typed += text;
    return true;
}
