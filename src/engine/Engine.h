#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "base/World.h"
#include "base/time/DateTime.h"
#include "engine/device/ProgramName.h"
#include "engine/render/Image.h"

class AudioOutput;
class Canvas;
class FrameChanges;
class FrameRecorder;
class GlRenderer;
class Window;

/// What the last frame cost. The last three are those of the last frame that was drawn; a frame that changed nothing on
/// the screen costs no drawing, and one drawn over a kept picture costs one draw call for all that the picture holds.
struct FrameCost {
    using Duration = std::chrono::duration<double, std::milli>;

    /// Input, hooks, routines and layout.
    Duration logic{};
    /// Making the draw list.
    Duration geometry{};
    /// Off screen this includes waiting for the last pixel.
    Duration drawing{};
    int drawCalls = 0;
};

/// Runs the frame: input, the scene, layout, drawing, the end of the frame.
///
/// Give the world its `Clock`, `Random` and `UserFolders`, then `world.Emplace<Engine>(mode, program)`. The engine adds
/// its own components and decoders, and a `Device` and a `CredentialStore` where the world has none.
class Engine : public Tracked {
public:
    enum class Mode {
        /// A window with sound, on the real device.
        Window,
        /// Silent and on a `SimulatedDevice`. It draws only when asked, and starts no graphics before that.
        OffScreen,
    };

    /// Only a window and the keyring show the program's name, so off screen it may be left out.
    explicit Engine(Mode mode, const ProgramName& program = {});
    ~Engine();

    /// Runs frames until the player closes the window or the game quits.
    void Run();
    /// Runs one frame. A `SteppedClock` is moved on by 1/60 s; on any other clock it first waits for the frame's time.
    void Step();

    /// Stops the frames, the touches and the sound, as a phone does with a game in the background.
    void SetPaused(bool paused);

    /// Draws the scene as it stands. Throws when the machine has no OpenGL ES 3.
    Image Screenshot();
    void SaveScreenshot(const std::filesystem::path& png);
    /// Makes every frame off screen draw too, for measuring.
    void SetDrawsEveryFrame(bool draws) { m_drawsEveryFrame = draws; }
    /// Makes a frame draw only the parts of the screen that changed, and a frame that changed nothing draw nothing, as
    /// a window does; off screen every drawn frame is drawn whole unless this says otherwise.
    void SetDrawsOnlyChanges(bool drawsOnlyChanges) { m_drawsOnlyChanges = drawsOnlyChanges; }
    const FrameCost& LastCost() const { return m_cost; }
    /// A call for any thread, which has `Woken` raised on the main thread before the next frame rather than at it.
    /// It stays safe to call after the engine has ended.
    std::function<void()> Waker() const;

    // Where the widget kit takes its turns.
    Event<> HandlingInput;
    Event<> LayingOut;
    Event<Canvas&> Drawing;
    /// Raised before the next frame, as soon as a `Waker` call comes while the engine waits for it, unless the game is
    /// paused.
    Event<> Woken;

private:
    struct Alarm;

    float WaitForFrame();
    /// Writes the drawn pictures that wait for the picture cache, the first of them and the others while the frame is
    /// not `due`; on the stepped clock, with no `due`, all of them, as its frames wait for nothing.
    void KeepPictures(std::optional<TimeSpan> due);
    /// Has the driver compile, once a frame has been drawn, the states that the first frame with a scene would
    /// otherwise compile, which a start to the lobby waits for; the stepped clock, with no `due`, waits for nothing.
    void PrepareDrawing(std::optional<TimeSpan> due);
    void SleepUntil(TimeSpan time);
    /// A screenshot is `isExact`: it shows the water where it is now even beneath a cover.
    void Draw(bool isExact = false);
    bool IsPresentDue() const;
    /// Puts the drawn frame in the window, or off screen waits for it.
    void Show();

    std::unique_ptr<FrameRecorder> m_recorder;
    std::unique_ptr<FrameChanges> m_changes;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    std::unique_ptr<AudioOutput> m_audio;
    std::shared_ptr<Alarm> m_alarm;
    Mode m_mode;
    bool m_drawsEveryFrame;
    bool m_drawsOnlyChanges;
    bool m_isResolvePrepared = false;
    bool m_isDrawingPrepared = false;
    /// The states being compiled on another thread, which has the context meanwhile.
    std::future<void> m_preparing;
    TimeSpan m_lastPresented;
    glm::ivec2 m_presentedSize{0};
    TimeSpan m_lastFrame;
    TimeSpan m_nextFrame;
    FrameCost m_cost;
};
