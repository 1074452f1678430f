#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "base/Random.h"
#include "base/WorkQueue.h"
#include "base/files/Settings.h"
#include "base/files/TemporaryFolder.h"
#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "engine/Engine.h"
#include "engine/device/Input.h"
#include "engine/device/SimulatedDevice.h"
#include "engine/scene/Scene.h"

/// A world with an off-screen engine on the stepped clock, the shipped settings and a data folder of its own.
/// A fault that the scene reports fails the test, unless the test clears `scene.Faulted`.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() {
        folders.Prepare();
        scene.Faulted.Add([](const std::string& fault) { ADD_FAILURE() << fault; });
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / FrameClock::kNominalFrame))); }
    /// False when the condition has not come true within that much game time.
    template <class Condition>
    bool StepUntil(const Condition& condition, float seconds = 10) {
        for (float waited = 0; !condition(); waited += FrameClock::kNominalFrame) {
            if (waited > seconds) return false;
            Step();
        }
        return true;
    }
    /// Presses and releases at a pixel of the screen.
    void Tap(Vec2 position) {
        Input::Instance().Press(position);
        Input::Instance().Release();
        Step(2);
    }

    TemporaryFolder folder;
    World world;
    SteppedClock& clock = world.Emplace<Clock, SteppedClock>();
    Random& random = world.Emplace<Random>(1);
    WorkQueue& work = world.Emplace<WorkQueue, InPlaceWork>();
    Settings& settings = world.Emplace<Settings>(Settings::FromFile("content/settings.json"));
    UserFolders& folders = world.Emplace<UserFolders>(UserFolders::Locate("fishing", folder.Path()));
    SimulatedDevice& device = world.Emplace<Device, SimulatedDevice>();
    Engine& engine = world.Emplace<Engine>(Engine::Mode::OffScreen);
    Scene& scene = Scene::Instance();
};
