#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "base/Event.h"

struct SDL_Window;
union SDL_Event;

/// The game's window with its graphics context. It reports what happens in it to `Input` and `Screen`.
class Window {
public:
    /// A hidden one needs no display, and is there only for the context.
    enum class Visibility { Shown, Hidden };

    /// Throws when there is no display or no OpenGL ES 3.
    Window(Visibility visibility, const std::string& title);
    ~Window();

    void PumpEvents();
    /// In pixels.
    glm::ivec2 Size() const;
    void Swap();
    /// Makes its drawing context the thread's, where one process draws several windows.
    void MakeCurrent();
    /// Leaves the thread without a context, so that another thread can make it its own.
    void Release();

    Event<> Closed;
    /// True when the game goes to the background, false when it comes back.
    Event<bool> Backgrounded;

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void FollowWishes();
    /// From fractions of the window, counted from its top left.
    glm::vec2 ToScreen(glm::vec2 fraction) const;

    std::unique_ptr<Video> m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    /// The system's id of each finger that is down, at the place of its touch id.
    std::vector<std::optional<int64_t>> m_fingers;
};
