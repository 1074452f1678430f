/*
 * Runs an off-screen engine on the system clock and logs the order in which its steps raise Woken
 * and HandlingInput. The tests call the waker between steps, from the test's own thread or
 * another, and compare the log with the order expected.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/Random.h"
#include "base/files/TemporaryFolder.h"
#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/device/SimulatedDevice.h"

using testing::ElementsAre;

namespace {

/// An off-screen engine on the real clock, whose frames wait for their time, at a quick beat.
class RealTimeEngine : public testing::Test {
protected:
    static constexpr int kFramesASecond = 200;

    RealTimeEngine() {
        folders.Prepare();
        Screen::Instance().TargetFrameRate = kFramesASecond;
        engine.Woken.Add([this] { log.push_back("woken"); });
        engine.HandlingInput.Add([this] { log.push_back("frame"); });
    }

    TemporaryFolder folder;
    World world;
    Clock& clock = world.Emplace<Clock, SystemClock>();
    Random& random = world.Emplace<Random>(1);
    UserFolders& folders = world.Emplace<UserFolders>(UserFolders::Locate("fishing", folder.Path()));
    SimulatedDevice& device = world.Emplace<Device, SimulatedDevice>();
    // Members are built in the order they are declared, so the clock, random numbers, folders and
    // device are in the world before the engine.
    Engine& engine = world.Emplace<Engine>(Engine::Mode::OffScreen);
    std::vector<std::string> log;
};

TEST_F(RealTimeEngine, AWakerCallFromAnyThreadIsTakenInOnceWhileTheNextFrameWaits) {
    engine.Step();
    const std::function<void()> waker = engine.Waker();
    std::thread([&] {
        waker();
        // Two calls before the next step leave a single "woken" in the log, ahead of that step's
        // "frame".
        waker();
    }).join();
    engine.Step();
    engine.Step();
    EXPECT_THAT(log, ElementsAre("frame", "woken", "frame", "frame"));
}

TEST_F(RealTimeEngine, APausedGameIsNotWoken) {
    const std::function<void()> waker = engine.Waker();
    engine.SetPaused(true);
    engine.Step();
    waker();
    engine.Step();
    // Neither a wake nor a frame is logged while paused.
    EXPECT_THAT(log, ElementsAre());
}

}  // namespace
