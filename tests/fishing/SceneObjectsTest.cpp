/*
 * Checks how fish models, fish animations and a place's ambience behave at their edges, using
 * small scene objects built in code instead of loaded bundles. The fish tests drive the controller
 * by setting a catch record and then handing over the model, in that order, as the record tells it
 * which fish to expect. The ambience test changes a map's sound data while it plays and watches
 * the start count of the audio source.
 */
#include <gmock/gmock.h>

#include "assets/ResourceManager.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Prefab.h"
#include "fishing/GameController.h"
#include "fishing/scene/FishBase.h"
#include "fishing/scene/MapBase.h"
#include "messages/FishingMessages.h"
#include "tests/fishing/FishingFixture.h"

namespace {

constexpr int kBluegill = 101;

// A constant signal of 4410 samples at a rate of 44100, a tenth of a second for one channel.
std::shared_ptr<AudioClip> Tone() { return std::make_shared<AudioClip>(std::vector<int16_t>(4410, 1000), 44100); }

struct SceneObjectsTest : FishingFixture {
    /// A fish model as a bundle delivers it: a switched-off tree with a `FishBase`.
    std::shared_ptr<Prefab> FishModel() {
        SceneObject& root = scene.CreateObject("Fish", false);
        FishBase& fish = root.AddComponent<FishBase>();
        // The reference is set by hand to a player that is given no clips, which is enough for a
        // model that only has to arrive.
        fish.m_Animation = root.AddComponent<AnimationPlayer>();
        return std::make_shared<Prefab>(root);
    }
    LoadedAsset Delivered(std::shared_ptr<Prefab> model) { return {.type = AssetEnum::Fish, .obj = std::move(model)}; }

    GameController& controller = GameController::Instance();
};

TEST_F(SceneObjectsTest, AFishThatArrivesAfterACancelIsNotShown) {
    controller.SetResultInfo(std::make_shared<CHookFishInfo>(CHookFishInfo{.FishID = kBluegill, .SizePoint = 50}));
    controller.OnFinghtCancle();
    EXPECT_FALSE(controller.IsLoadingFish);
    // The model comes in only after the cancel, as a slow load would deliver it, and must not
    // become the controller's fish.
    controller.OnLoadAssetBundle(Delivered(FishModel()));
    EXPECT_FALSE(controller.FishBaseInfo());

    // The same steps without the cancel show that it was the cancel, and not the model, that kept
    // the first fish away.
    controller.SetResultInfo(std::make_shared<CHookFishInfo>(CHookFishInfo{.FishID = kBluegill, .SizePoint = 50}));
    controller.OnLoadAssetBundle(Delivered(FishModel()));
    ASSERT_TRUE(controller.FishBaseInfo());
    EXPECT_FALSE(controller.IsLoadingFish);
    EXPECT_FALSE(controller.FishBaseInfo()->ActiveSelf());
    EXPECT_EQ(controller.FishBaseInfo()->RefFish()->FishID, kBluegill);
    // An absent record is ignored.
    controller.SetResultInfo(nullptr);
    EXPECT_EQ(controller.ResultInfo()->FishID, kBluegill);
}

TEST_F(SceneObjectsTest, AFishWithoutAModelIsNotWaitedFor) {
    // The row for fish 900 leaves its second field empty, so the catch has reference data but no
    // model to load. The id 12345 further down gets no row from this test at all; neither may
    // leave the controller loading.
    ASSERT_TRUE(CReferenceManager::Instance().LoadTable("RefFish", "900;;Fish_Nameless;1;1;2;1;2000;97;1"));
    controller.SetResultInfo(std::make_shared<CHookFishInfo>(CHookFishInfo{.FishID = 900}));
    EXPECT_FALSE(controller.IsLoadingFish);
    controller.SetResultInfo(std::make_shared<CHookFishInfo>(CHookFishInfo{.FishID = 12345}));
    EXPECT_FALSE(controller.IsLoadingFish);
}

TEST_F(SceneObjectsTest, ALandedFishWithoutAReactClipStillSettles) {
    SceneObject& root = scene.CreateObject("Fish");
    FishBase& fish = root.AddComponent<FishBase>();
    fish.m_Animation = root.AddComponent<AnimationPlayer>();
    // There is no clip whose end could finish the reaction, so three frames must be enough for it
    // to settle.
    fish.OnPlayFishAni(CommonDefine::eFishAniType::Finish, false);
    Step(3);
    EXPECT_FALSE(fish.IsReacting());
    // A tap reacts for half a second; requests meanwhile are ignored.
    fish.OnPlayFishAni(CommonDefine::eFishAniType::React, false);
    Step();
    EXPECT_TRUE(fish.IsReacting());
    // 0.6 seconds go just past the half second of the reaction.
    StepSeconds(0.6f);
    EXPECT_FALSE(fish.IsReacting());
}

TEST_F(SceneObjectsTest, APlaceSkipsAmbienceWithoutAClipAndRestartsOnANewVolume) {
    SceneObject& place = scene.CreateObject("Place", false);
    MapBase& map = place.AddComponent<MapBase>();
    const auto surf = Tone();
    // The first entry stays empty, so the surf sits at index 1 and plays only if the entry without
    // a clip is skipped rather than ending the list.
    map.m_AmbSoundData = {{}, {.m_AudioClip = surf, .m_AudioVolume = 0.5f}};
    place.SetActive(true);
    Step();
    AudioManager& audio = AudioManager::Instance();
    const Ref<AudioSource> source = audio.FindAudioSource(surf, AudioType::BGM);
    ASSERT_TRUE(source->IsPlaying());
    // This count is the baseline: a new pitch must leave it alone, a new volume must raise it by
    // exactly one.
    const int starts = source->StartCount();
    map.m_AmbSoundData[1].m_AudioPitch = 1.5f;
    Step();
    EXPECT_EQ(source->StartCount(), starts);
    map.m_AmbSoundData[1].m_AudioVolume = 0.8f;
    Step(2);
    // The source is looked up again, so the check does not rely on the restart keeping the same
    // one.
    EXPECT_EQ(audio.FindAudioSource(surf, AudioType::BGM)->StartCount(), starts + 1);
    // Fading out and in back to back and then destroying the place must not leave the surf
    // playing.
    map.PlayFaceOutAMB();
    map.PlayFaceInAMB();
    place.Destroy();
    Step();
    EXPECT_FALSE(audio.IsPlaying(surf, AudioType::BGM));
}

}  // namespace
