#include "base/files/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/FileCredentialStore.h"
#include "engine/device/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "tests/support/EngineFixture.h"

namespace {

using Devices = EngineFixture;

TEST_F(Devices, ATouchShowsEachOfItsPhasesInAFrameOfItsOwn) {
    Input& input = Input::Instance();
    input.Press({10, 10});
    input.Move({20, 10});
    input.Move({30, 10});
    input.Release();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Step();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        EXPECT_EQ(input.Touches()[0].delta.x, phase == TouchPhase::Moved ? 20 : 0);
    }
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(Devices, PreferencesOutliveTheGameAndADamagedFileIsEmpty) {
    Preferences::Instance().SetInt("count", 3);
    Preferences::Instance().SetFloat("volume", 1);
    const Preferences next;
    EXPECT_EQ(next.GetInt("count"), 3);
    EXPECT_EQ(next.GetFloat("volume", -1), 1);
    EXPECT_EQ(next.GetString("count", "other type"), "other type");

    ASSERT_FALSE(WriteFileSafely(folders.data / "preferences.json", AsBytes("{\"count")));
    EXPECT_FALSE(Preferences().HasKey("count"));
}

TEST_F(Devices, CredentialsAreForTheUserAlone) {
    using std::filesystem::perms;
    ASSERT_TRUE(Service<CredentialStore>().Write("key", "secret"));
    EXPECT_EQ(FileCredentialStore(folders.data).Read("key"), "secret");
    EXPECT_EQ(std::filesystem::status(folders.data / "credentials.json").permissions(),
              perms::owner_read | perms::owner_write);
    Service<CredentialStore>().Erase("key");
    EXPECT_FALSE(FileCredentialStore(folders.data).Read("key"));
}

TEST_F(Devices, OnlyWebAndMarketAddressesOpen) {
    for (const char* address : {"file:///etc/passwd", "--help", "", "http://a\nb"}) {
        EXPECT_FALSE(device.OpenAddress(address)) << address;
    }
    EXPECT_TRUE(device.OpenAddress("https://example.com"));
    EXPECT_TRUE(device.OpenAddress("market://details?id=a"));
}

TEST_F(Devices, ASoundEndsWithItsClipAtItsPitchAndHoldsWhilePaused) {
    auto& sound = scene.CreateObject("Sound").AddComponent<AudioSource>();
    sound.SetClip(std::make_shared<AudioClip>(std::vector<int16_t>(8000), 8000));
    sound.SetPitch(2);
    sound.Play();
    StepSeconds(0.4f);
    EXPECT_TRUE(sound.IsPlaying());
    sound.Pause();
    StepSeconds(1);
    sound.Play();
    Step();
    EXPECT_TRUE(sound.IsPlaying());
    StepSeconds(0.15f);
    EXPECT_FALSE(sound.IsPlaying());

    sound.SetLoop(true);
    sound.Play();
    StepSeconds(3);
    EXPECT_TRUE(sound.IsPlaying());
}

using Physics = EngineFixture;

TEST_F(Physics, ARayHitsTheNearestColliderOfItsLayers) {
    SceneObject& water = scene.CreateObject("Water");
    water.SetLayer(Layer::Water);
    water.AddComponent<PlaneCollider>();
    SceneObject& crate = scene.CreateObject("Crate");
    crate.SetLocalScale(Vec3(4));
    crate.AddComponent<BoxCollider>();

    const Ray down{{1, 10, 0}, {0, -3, 0}};
    EXPECT_FLOAT_EQ(Raycast(down, ~0u).value().distance, 8);
    EXPECT_EQ(Raycast(down, LayerMask(Layer::Water)).value().point, Vec3(1, 0, 0));
    EXPECT_FALSE(Raycast(down, ~0u, 7));
    EXPECT_FALSE(Raycast({{1, 10, 0}, {0, 1, 0}}, ~0u));
}

}  // namespace
