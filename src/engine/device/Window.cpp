/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on Input and
 * Screen and into the window's own events. PumpEvents first applies what Input and Screen wish
 * for, then drains the queue into Handle, which sorts events by kind. Mouse and finger positions
 * both become fractions of the window and pass through ToScreen. Hints come before the video
 * starts and context attributes before the window is created, as SDL reads them at those moments.
 */
#include "engine/device/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/device/Input.h"
#include "engine/device/Screen.h"

namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};

// Call it right after the failed SDL call, since a later one may replace the message.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// The opening size, or less on a display that is too low for it.
glm::ivec2 OpeningSize() {
    constexpr int kTitleBar = 48;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return Screen::kOpeningSize;
    // With 800 usable pixels the height is 752, and the width 540 * 752 / 960 = 423. Multiplying
    // first matters, as the integer division would otherwise give 0.
    const int height = std::clamp(room.h - kTitleBar, kSmallestSize.y, Screen::kOpeningSize.y);
    return Screen::kOpeningSize * height / Screen::kOpeningSize.y;
}

/// The driver holds some memory for good. Were it unloaded with the window, a leak checker could not tell whose it is.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    // The names are gathered first, so that dlopen does not run inside the loader's walk over its
    // list.
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries) {
        if (!library.ends_with("_dri.so") && library.find("libEGL") == std::string::npos) continue;
        // RTLD_NOLOAD touches only what is loaded already, and RTLD_NODELETE then pins it for the
        // life of the process, so the handle is not needed.
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    Input& input = Input::Instance();
    const SDL_Keycode key = event.keysym.sym;
    // Handled before the repeat check, so that a held Backspace goes on deleting while the other
    // keys act once a press.
    if (key == SDLK_BACKSPACE) input.PressKey(Key::Backspace);
    if (event.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.PressKey(Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.PressKey(Key::Enter);
}

}  // namespace

Window::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the graphics");
}

// This shuts down all of SDL. The video member is declared before the window and the context, so
// it is destroyed after them.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(Visibility visibility, const std::string& title)
    : m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    const bool isShown = visibility == Visibility::Shown;
    if (!isShown) {
        // The override priority wins over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise a touch would also arrive as a mouse press and be counted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    m_video = std::make_unique<Video>();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // A hidden window is one pixel in size, as only its context is wanted.
    const glm::ivec2 size = isShown ? OpeningSize() : glm::ivec2(1);
    const Uint32 flags = isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_OPENGL));
    if (!m_window) Fail("Cannot open a window");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context) Fail("Cannot start OpenGL ES 3");
    // Runs once the context exists, because the driver's libraries are loaded by then.
    KeepDriverLoaded();
    if (!isShown) return;

    SDL_SetWindowMinimumSize(m_window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    // Screen gets its size here, without waiting for the first size event.
    Screen::Instance().FitInto(Size());
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    // Drawable pixels can outnumber the window's own units on a dense display.
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return size;
}

void Window::Swap() { SDL_GL_SwapWindow(m_window.get()); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(m_window.get(), m_context.get()); }

void Window::Release() { SDL_GL_MakeCurrent(m_window.get(), nullptr); }

void Window::PumpEvents() {
    FollowWishes();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::FollowWishes() {
    const bool wantsText = Input::Instance().WantsText;
    // SDL is called only when the wish and its present state differ.
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    Screen::Instance().NeverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Closed();
        case SDL_APP_WILLENTERBACKGROUND: return Backgrounded(true);
        case SDL_APP_DIDENTERFOREGROUND: return Backgrounded(false);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Instance().Type(event.text.text);
        case SDL_MOUSEWHEEL: return Input::Instance().TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Screen::Instance().FitInto(Size());
        // The release of a held button or finger may never arrive once the focus is gone.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Instance().CancelTouches();
        case SDL_WINDOWEVENT_MINIMIZED: return Backgrounded(!Screen::Instance().RunsInBackground);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Backgrounded(false);
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    glm::ivec2 points;
    // Mouse positions come in window units rather than pixels, so they are divided by the window's
    // size in the same units. The added half aims at the middle of the unit.
    SDL_GetWindowSize(m_window.get(), &points.x, &points.y);
    const auto at = [&](const auto& mouse) {
        return ToScreen((glm::vec2(mouse.x, mouse.y) + 0.5f) / glm::vec2(points));
    };

    Input& input = Input::Instance();
    if (event.type == SDL_MOUSEMOTION) return input.Move(at(event.motion));
    if (event.button.button != SDL_BUTTON_LEFT) return;
    event.type == SDL_MOUSEBUTTONDOWN ? input.Press(at(event.button)) : input.Release();
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but acts through the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (event.type == SDL_FINGERDOWN) {
        // A new finger takes the first vacant place, which keeps touch ids small. If fingers 0 and
        // 1 are down and 0 lifts, the next one becomes 0, while 1 keeps its id.
        const auto vacant = std::ranges::find(m_fingers, false, &std::optional<int64_t>::has_value);
        (vacant == m_fingers.end() ? m_fingers.emplace_back() : *vacant) = finger.fingerId;
    }
    const auto slot = std::find(m_fingers.begin(), m_fingers.end(), finger.fingerId);
    // Movement or release of a finger whose press was not noted is ignored.
    if (slot == m_fingers.end()) return;

    const auto id = static_cast<int>(slot - m_fingers.begin());
    Input& input = Input::Instance();
    if (event.type == SDL_FINGERDOWN) return input.Press(ToScreen({finger.x, finger.y}), id);
    if (event.type == SDL_FINGERMOTION) return input.Move(ToScreen({finger.x, finger.y}), id);
    input.Release(id);
    // The place is emptied but not removed, since removing it would shift the ids of the fingers
    // after it.
    slot->reset();
}

glm::vec2 Window::ToScreen(glm::vec2 fraction) const {
    const glm::ivec2 size = Size();
    // The height is flipped, then the bar on the left and at the bottom is taken off. In a 1000 by
    // 640 window with a 360 by 640 screen, the fraction (0.5, 0.25) becomes (500, 480) and then
    // (180, 480). A point on a bar falls outside the screen, with a negative x on the left one.
    return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(size) - glm::vec2((size - Screen::Instance().Size()) / 2);
}
