#include "engine/Engine.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>

#include "base/files/Files.h"
#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "engine/EngineContent.h"
#include "engine/audio/AudioOutput.h"
#include "engine/device/Input.h"
#include "engine/device/KeyringCredentialStore.h"
#include "engine/device/Screen.h"
#include "engine/device/SimulatedDevice.h"
#include "engine/device/SystemDevice.h"
#include "engine/device/SystemMemory.h"
#include "engine/device/Window.h"
#include "engine/render/FrameChanges.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/PictureCache.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

TimeSpan FramePeriod(int framesASecond) {
    return TimeSpan((TimeSpan::kTicksPerSecond + framesASecond - 1) / framesASecond);
}

/// What code costs is the processor's time, whichever clock the game runs on.
template <class Code>
FrameCost::Duration Measure(const Code& code) {
    const auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::steady_clock::now() - start;
}

template <class DeviceKind, class StoreKind, class... StoreArgs>
void ProvideDevices(World& world, const StoreArgs&... storeArgs) {
    if (!world.Find<Device>()) world.Emplace<Device, DeviceKind>();
    if (!world.Find<CredentialStore>()) {
        world.Emplace<CredentialStore, StoreKind>(world.Require<UserFolders>().data, storeArgs...);
    }
}

/// Drawn pictures are kept with what can be downloaded again, when the program has such a folder.
void ProvidePictureCache(World& world) {
    const auto* folders = world.Find<UserFolders>();
    if (folders && !world.Find<PictureCache>()) world.Emplace<PictureCache>(folders->cache / "pictures");
}

}  // namespace

/// Rings from any thread; the main thread sleeps on it between frames.
struct Engine::Alarm {
    void Ring() {
        {
            const std::scoped_lock lock(mutex);
            isRung = true;
        }
        rung.notify_one();
    }

    std::mutex mutex;
    std::condition_variable rung;
    bool isRung = false;
};

Engine::Engine(Mode mode, const ProgramName& program)
    : m_recorder(std::make_unique<FrameRecorder>()),
      m_changes(std::make_unique<FrameChanges>()),
      m_alarm(std::make_shared<Alarm>()),
      m_mode(mode),
      m_drawsEveryFrame(mode == Mode::Window),
      m_drawsOnlyChanges(mode == Mode::Window) {
    GiveFreedMemoryBack();
    RegisterEngineContent();
    ProvidePictureCache(World::Current());
    UISystem* widgets = &UISystem::Instance();
    HandlingInput.Add(widgets, &UISystem::HandleInput);
    LayingOut.Add(widgets, &UISystem::LayOut);
    Drawing.Add(widgets, &UISystem::Draw);
    if (mode == Mode::Window) {
        ProvideDevices<SystemDevice, KeyringCredentialStore>(World::Current(), program);
        m_window = std::make_unique<Window>(Window::Visibility::Shown, program.title);
        m_window->Closed.Add([] { Service<Device>().Quit(); });
        m_window->Backgrounded.Add(this, &Engine::SetPaused);
        m_audio = std::make_unique<AudioOutput>();
    } else {
        ProvideDevices<SimulatedDevice, FileCredentialStore>(World::Current());
    }
    m_lastFrame = m_nextFrame = Service<Clock>().Elapsed();
}

Engine::~Engine() {
    if (m_preparing.valid()) m_preparing.wait();
}

void Engine::Run() {
    while (!Service<Device>().WantsToQuit()) Step();
    Scene::Instance().NotifyQuit();
}

void Engine::Step() {
    const float seconds = WaitForFrame();
    if (m_mode == Mode::Window) m_window->PumpEvents();

    Scene& scene = Scene::Instance();
    if (!scene.IsPaused()) {
        m_cost.logic = Measure([&] {
            scene.BeginFrame(seconds);
            Input::Instance().BeginFrame();
            scene.Guarded(HandlingInput);
            scene.RunFrame();
            scene.Guarded(LayingOut);
        });
        if (m_drawsEveryFrame) Draw();
        m_cost.logic += Measure([&] { scene.EndFrame(); });
    }
    if (m_audio) m_audio->Update(scene.IsPaused());
}

void Engine::SetPaused(bool paused) {
    if (paused) Input::Instance().CancelTouches();
    // What the desktop showed meanwhile may be gone.
    if (!paused) m_changes->Forget();
    Scene::Instance().SetPaused(paused);
}

float Engine::WaitForFrame() {
    Clock& clock = Service<Clock>();
    if (auto* stepped = dynamic_cast<SteppedClock*>(&clock)) {
        constexpr int kSteppedRate = 60;
        KeepPictures(std::nullopt);
        PrepareDrawing(std::nullopt);
        stepped->Advance(FramePeriod(kSteppedRate));
        return FrameClock::kNominalFrame;
    }

    // Frames keep to a beat. A late one moves the beat, so that no frame is rushed to catch up.
    KeepPictures(m_nextFrame);
    PrepareDrawing(m_nextFrame);
    SleepUntil(m_nextFrame);
    const TimeSpan now = clock.Elapsed();
    const TimeSpan period = FramePeriod(std::max(Screen::Instance().TargetFrameRate, 1));
    const bool isLate = (now - m_nextFrame).Ticks() > period.Ticks() / 4;
    m_nextFrame = (isLate ? now : m_nextFrame) + period;
    return static_cast<float>((now - std::exchange(m_lastFrame, now)).TotalSeconds());
}

void Engine::KeepPictures(std::optional<TimeSpan> due) {
    // Writing one costs up to a few milliseconds, which a frame that is nearly due cannot wait for; one a frame is
    // written even so, so that frames that are always late still keep them all in time.
    constexpr TimeSpan kMostWrite = TimeSpan::FromMilliseconds(4);
    auto* cache = World::Current().Find<PictureCache>();
    if (!cache || !cache->KeepWaiting()) return;
    const Clock& clock = Service<Clock>();
    while (cache->IsWaiting() && (!due || (*due - clock.Elapsed()).Ticks() > kMostWrite.Ticks())) cache->KeepWaiting();
}

// The resolve alone takes several frames' time, and would hold up whatever the frames wait for, so with a clock that
// runs the states are compiled on a thread of their own, while the window keeps showing its last frame (`Draw`) and
// the frames go on. On the stepped clock, whose frames wait for nothing, one comes between each two frames.
void Engine::PrepareDrawing(std::optional<TimeSpan> due) {
    if (!m_renderer || m_isDrawingPrepared) return;
    if (!due) {
        if (!std::exchange(m_isResolvePrepared, true)) return m_renderer->PrepareResolve();
        m_isDrawingPrepared = !m_renderer->PrepareNext();
        return;
    }
    m_isDrawingPrepared = true;
    m_window->Release();
    m_preparing = std::async(std::launch::async, [window = m_window.get(), renderer = m_renderer.get()] {
        window->MakeCurrent();
        // The context goes back to the main thread whatever happens; `Draw` passes on what went wrong.
        try {
            renderer->PrepareResolve();
            while (renderer->PrepareNext()) {
            }
        } catch (...) {
            window->Release();
            throw;
        }
        window->Release();
    });
}

std::function<void()> Engine::Waker() const {
    return [alarm = m_alarm] { alarm->Ring(); };
}

// What comes while the frame waits, such as the server's answers, is taken in at once: a conversation of several round
// trips then costs no frame for each. What came during the frame is taken in before the next, even a late one.
void Engine::SleepUntil(TimeSpan time) {
    const Clock& clock = Service<Clock>();
    Alarm& alarm = *m_alarm;
    std::unique_lock lock(alarm.mutex);
    for (;;) {
        if (std::exchange(alarm.isRung, false)) {
            lock.unlock();
            Scene& scene = Scene::Instance();
            if (!scene.IsPaused()) scene.Guarded(Woken);
            lock.lock();
        }
        const TimeSpan left = time - clock.Elapsed();
        if (left.Ticks() <= 0) return;
        alarm.rung.wait_for(lock, Ticks(left.Ticks()), [&alarm] { return alarm.isRung; });
    }
}

void Engine::Draw(bool isExact) {
    // While the driver compiles on another thread, the window keeps what it shows and the frame goes on without it.
    if (m_preparing.valid()) {
        if (!isExact && m_preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            m_cost.geometry = m_cost.drawing = {};
            return;
        }
        m_preparing.get();
    }
    // A hidden window is there only for its context, so it needs no title.
    if (!m_window) m_window = std::make_unique<Window>(Window::Visibility::Hidden, std::string());
    m_window->MakeCurrent();
    if (!m_renderer) m_renderer = std::make_unique<GlRenderer>();

    m_cost.geometry = Measure([this] {
        m_recorder->RecordCameras();
        Scene::Instance().Guarded([this] { Drawing(*m_recorder); });
        m_recorder->SpareHidden(Screen::Instance().Size());
    });
    m_cost.drawCalls = m_recorder->List().DrawCalls();
    const DrawList& list = m_recorder->List();
    const glm::ivec2 size = Screen::Instance().Size();
    Screen::Instance().IsCovered = list.cover.has_value();
    // Under a popup's dim the screen changes little, however much lies beneath it.
    if (list.cover) {
        FrameChanges::Beneath beneath{};
        m_cost.drawing = Measure([&] {
            beneath = m_changes->CompareBeneath(list, size, !isExact);
            m_renderer->DrawOverCover(list, size, beneath);
            Show();
        });
        if (beneath != FrameChanges::Beneath::Changed) m_cost.drawCalls -= list.DrawCallsBeneath() - 1;
        return;
    }
    if (!m_drawsOnlyChanges) {
        m_cost.drawing = Measure([&] {
            m_changes->DrawnWhole(list, size);
            m_renderer->Draw(list, size);
            Show();
        });
        return;
    }
    // Whatever the finger is on answers at once, and the scene around it keeps pace.
    const FrameChanges::Parts parts = m_changes->Compare(list, size, !Input::Instance().Touches().empty());
    if (!parts.Any() && !IsPresentDue()) {
        m_cost.drawing = {};
        return;
    }
    m_cost.drawing = Measure([&] {
        if (parts.isAllNew) {
            m_renderer->Draw(list, size);
        } else if (parts.Any()) {
            m_renderer->DrawChanges(list, size, parts);
        }
        Show();
    });
}

// The window is shown the kept frame again now and then, in case the desktop lost what it showed.
bool Engine::IsPresentDue() const {
    constexpr TimeSpan kPresentPeriod = TimeSpan::FromSeconds(1);
    return m_mode == Mode::Window &&
           (m_window->Size() != m_presentedSize || Service<Clock>().Elapsed() - m_lastPresented >= kPresentPeriod);
}

void Engine::Show() {
    if (m_mode != Mode::Window) {
        m_renderer->WaitUntilDrawn();
        return;
    }
    m_renderer->Present(m_window->Size());
    m_window->Swap();
    m_presentedSize = m_window->Size();
    m_lastPresented = Service<Clock>().Elapsed();
}

Image Engine::Screenshot() {
    Scene::Instance().Guarded(LayingOut);
    Draw(true);
    return m_renderer->ReadFrame();
}

void Engine::SaveScreenshot(const std::filesystem::path& png) {
    const std::error_code error = WriteFileSafely(std::filesystem::absolute(png), Screenshot().EncodePng());
    if (error) throw std::runtime_error("Cannot write " + png.string() + ": " + error.message());
}
