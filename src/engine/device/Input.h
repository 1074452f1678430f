#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "base/World.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    /// The mouse, with its first button down, is touch 0.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In pixels of the `Screen`: from its bottom left, y up.
    glm::vec2 position{0};
    /// Movement since the last frame.
    glm::vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// `Back` is the phone's back key, and Escape.
enum class Key { Back, Enter, Backspace };

/// What the player does in this frame.
///
/// The window, or a test in its place, reports events at any time, and they show from the next frame on. A touch has
/// one phase a frame, so a press and a release that come together take two frames.
class Input : public Singleton<Input> {
public:
    /// In the order in which they began. One that has ended is still listed in that frame.
    std::span<const Touch> Touches() const { return m_touches; }
    /// Where the mouse, or the latest touch, is or last was.
    glm::vec2 PointerPosition() const { return m_pointer; }
    /// Notches of the wheel; y is positive away from the player.
    glm::vec2 Wheel() const { return m_wheel; }
    bool WasPressed(Key key) const { return m_key == key; }
    /// UTF-8.
    const std::string& TypedText() const { return m_typed; }

    /// Set by a text field while it has the focus: a phone then shows its keyboard.
    bool WantsText = false;
    /// In units of gravity; zero on a device that cannot tell.
    glm::vec3 Acceleration{0};

    void Press(glm::vec2 position, int id = 0);
    /// Moves a touch, or just the pointer when that touch is not down.
    void Move(glm::vec2 position, int id = 0);
    void Release(int id = 0);
    /// Ends every touch without a click, as when the window loses the focus.
    void CancelTouches();
    void TurnWheel(glm::vec2 notches);
    void PressKey(Key key);
    void Type(std::string text);

    /// Whether some reported event has yet to show.
    bool HasPendingEvents() const { return !m_pending.empty(); }
    /// Takes in the reported events. The engine calls it first in each frame.
    void BeginFrame();

private:
    struct WheelTurn {
        glm::vec2 notches;
    };
    using Report = std::variant<Touch, WheelTurn, Key, std::string>;

    /// These answer false when the event has to wait for the next frame.
    bool Apply(const Touch& report);
    bool Apply(const WheelTurn& turn);
    bool Apply(Key key);
    bool Apply(const std::string& text);
    bool ApplyCancel();

    std::deque<Report> m_pending;
    std::vector<Touch> m_touches;
    std::optional<Key> m_key;
    std::string m_typed;
    glm::vec2 m_pointer{0};
    glm::vec2 m_wheel{0};
};
