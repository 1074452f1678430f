/*
 * Checks touches, stored preferences and credentials, addresses, the time a sound keeps, and rays
 * against colliders, all on the fixture's scene and data folder. Time in the scene passes where a
 * test steps frames. Where a value has to outlive its store, a test reads it with a new one, so
 * that it comes from the file rather than from memory.
 */
#include "base/files/Files.h"
#include "base/files/StorageWatch.h"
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
    // All four calls come before a frame, so the input has to hold them back and give each phase a
    // frame, or a game that looks once a frame would miss some.
    input.Press({10, 10});
    input.Move({20, 10});
    input.Move({30, 10});
    input.Release();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Step();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        // The two moves fall into one frame, from 10 to 30.
        EXPECT_EQ(input.Touches()[0].delta.x, phase == TouchPhase::Moved ? 20 : 0);
    }
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(Devices, PreferencesOutliveTheGameAndANumberOutOfRangeReadsAsItsFallback) {
    Preferences::Instance().SetInt("count", 3);
    Preferences::Instance().SetFloat("volume", 1);
    const Preferences next;
    EXPECT_EQ(next.GetInt("count"), 3);
    EXPECT_EQ(next.GetFloat("volume", -1), 1);
    EXPECT_EQ(next.GetString("count", "other type"), "other type");

    const std::filesystem::path file = folders.data / "preferences.json";
    // WriteFileSafely gives a true value on failure. 1e300 and -1e39 lie beyond a float, whose
    // limit is about 3.4e38, and 12345678901 lies beyond an int, though GetLong still gives it
    // whole.
    ASSERT_FALSE(WriteFileSafely(file, AsBytes(R"({"SoundSfx": 1e300, "Huge": -1e39, "Id": 12345678901})")));
    const Preferences odd;
    EXPECT_EQ(odd.GetFloat("SoundSfx", 0.5f), 0.5f);
    EXPECT_EQ(odd.GetFloat("Huge", 0.5f), 0.5f);
    EXPECT_EQ(odd.GetInt("Id", 7), 7);
    EXPECT_EQ(odd.GetLong("Id"), 12345678901);
}

TEST_F(Devices, ADamagedPreferencesFileIsSetAsideAndWhatCanBeReadOfItIsKept) {
    const std::filesystem::path file = folders.data / "preferences.json";
    std::vector<std::filesystem::path> told;
    StorageWatch::Instance().Damaged.Add([&](const std::filesystem::path& aside) { told.push_back(aside); });
    // Cut short by a full disk or a crash of the device, in the middle of a key.
    const std::string cut = "{\n  \"count\": 3,\n  \"volume\": 0.5,\n  \"name\": \"Fis";
    ASSERT_FALSE(WriteFileSafely(file, AsBytes(cut)));
    Preferences first;
    EXPECT_EQ(first.GetInt("count"), 3);
    EXPECT_EQ(first.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(first.HasKey("name"));
    // Saving writes the file again, so the check after it shows that the damaged text was moved
    // aside before.
    first.SetInt("count", 4);
    EXPECT_EQ(ReadTextFile(folders.data / "preferences.json.damaged-1"), cut);

    ASSERT_FALSE(WriteFileSafely(file, AsBytes("not json at all")));
    // Nothing can be read here, and the copy is numbered 2 because 1 is in use.
    EXPECT_FALSE(Preferences().HasKey("count"));
    EXPECT_EQ(ReadTextFile(folders.data / "preferences.json.damaged-1"), cut) << "an older damaged file is kept";
    EXPECT_EQ(ReadTextFile(folders.data / "preferences.json.damaged-2"), "not json at all");
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(Devices, ADamagedCredentialsFileIsSetAsideRatherThanCoveredByTheNextSecret) {
    const std::filesystem::path file = folders.data / "credentials.json";
    ASSERT_FALSE(WriteFileSafely(file, AsBytes("{\"ataccount\": \"{\\\"PID")));
    FileCredentialStore store(folders.data);
    EXPECT_FALSE(store.Read("ataccount"));
    ASSERT_TRUE(store.Write("other", "secret"));
    EXPECT_EQ(store.Read("other"), "secret");
    EXPECT_TRUE(std::filesystem::exists(folders.data / "credentials.json.damaged-1"));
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
    // A scheme of the web is not enough: the last address is refused for its line break.
    for (const char* address : {"file:///etc/passwd", "--help", "", "http://a\nb"}) {
        EXPECT_FALSE(device.OpenAddress(address)) << address;
    }
    EXPECT_TRUE(device.OpenAddress("https://example.com"));
    EXPECT_TRUE(device.OpenAddress("market://details?id=a"));
}

TEST_F(Devices, ASoundEndsWithItsClipAtItsPitchAndHoldsWhilePaused) {
    auto& sound = scene.CreateObject("Sound").AddComponent<AudioSource>();
    sound.SetClip(std::make_shared<AudioClip>(std::vector<int16_t>(8000), 8000));
    // The clip lasts a second, so half of one at pitch 2. The pause at 0.4 keeps that place: the
    // second spent waiting does not count, and 0.15 more passes the end.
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
    // The scaled crate reaches from -2 to 2, so a ray from 10 meets its top after 8. The distance
    // is in units of the scene, though the direction is 3 long.
    EXPECT_FLOAT_EQ(Raycast(down, ~0u).value().distance, 8);
    EXPECT_EQ(Raycast(down, LayerMask(Layer::Water)).value().point, Vec3(1, 0, 0));
    EXPECT_FALSE(Raycast(down, ~0u, 7));
    EXPECT_FALSE(Raycast({{1, 10, 0}, {0, 1, 0}}, ~0u));
}

}  // namespace
