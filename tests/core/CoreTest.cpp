#include <ranges>

#include "core/ClientVersion.h"
#include "core/PhaseManager.h"
#include "core/audio/BGMManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/LoginPopupManager.h"
#include "core/popups/PanelFloatingNetwork.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/EngineFixture.h"

namespace {

struct TestPopup final : UIPopupPanel {
    void OnOut() override { onOut(); }
    void OnBackButton() override { OutNow(); }

    Callback<> onOut;
};

struct TitleStandIn final : PhaseBase {
    CommonDefine::Phase Id() const override { return CommonDefine::Phase::Title; }
};

class Core : public EngineFixture {
protected:
    template <class Popup = TestPopup>
    Popup& MakePopup() {
        SceneObject& object = scene.CreateObject("Popup", false);
        object.AddComponent<DrawPanel>();
        return object.AddComponent<Popup>();
    }
    void PressBack() {
        Input::Instance().PressKey(Key::Back);
        Step();
    }

    AudioManager::Clip clip = std::make_shared<AudioClip>(std::vector<int16_t>(8000), 8000);
};

TEST_F(Core, PopupsStackBehindTopPanelsAndTheBackKeySkipsTheNetworkIndicator) {
    TestPopup &top = MakePopup(), &first = MakePopup(), &second = MakePopup();
    top.isTopPanel = true;
    for (TestPopup* popup : {&top, &first, &second}) UIPopupPanelManager::PlayPopup(popup);
    EXPECT_EQ(top.CalculatePanelDepth(), 3000);
    EXPECT_EQ(second.CalculatePanelDepth(), 2000);
    EXPECT_EQ(first.CalculatePanelDepth(), 1000);

    UIPopupPanelManager::PlayPopup(MakePopup<PanelFloatingNetwork>());
    for (TestPopup* front : {&top, &second, &first}) {
        EXPECT_TRUE(front->ActiveSelf());
        PressBack();
        EXPECT_FALSE(front->ActiveSelf());
    }
    EXPECT_FALSE(UIPopupPanelManager::CurrentMainPopupPanel());
}

TEST_F(Core, ADepthRaisesEverySubPanelOverItsOwnAndBringsThePopupNearer) {
    TestPopup& popup = MakePopup();
    popup.Object().SetLocalPosition({4, 5, 0});
    std::vector<Ref<DrawPanel>> panels{popup.GetComponent<DrawPanel>()};
    for (const int authored : {5, 2}) {
        panels.push_back(popup.Object().CreateChild("Sub", false).AddComponent<DrawPanel>());
        panels.back()->SetDepth(authored);
    }
    popup.SetPanelDepth(2000);
    const auto depths = panels | std::views::transform(&DrawPanel::Depth);
    EXPECT_EQ(std::vector(depths.begin(), depths.end()), std::vector({2000, 2005, 2002}));
    EXPECT_EQ(popup.Object().LocalPosition(), Vec3(4, 5, -700));
    popup.SetPanelDepth(popup.PanelDepth());
    EXPECT_EQ(panels[1]->Depth(), 2005) << "the authored depth changes nothing";
    EXPECT_EQ(popup.Object().LocalPosition().z, -700);
}

TEST_F(Core, AQueuedPopupReopensTheSameScreenAndStaysRegisteredThroughCloseAll) {
    TestPopup& popup = MakePopup();
    LoginPopupManager& queue = LoginPopupManager::Instance();
    popup.onOut = [&] { queue.Next(); };
    int shown = 0;
    const auto show = [&] {
        ++shown;
        UIPopupPanelManager::PlayPopup(popup);
    };
    for (int i = 0; i < 3; ++i) queue.Add(show);
    queue.Play();
    queue.Play();
    EXPECT_EQ(shown, 1);

    popup.Out();
    popup.OutNow();
    EXPECT_EQ(shown, 2);
    UIPopupPanelManager::Instance().CloseAll();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(UIPopupPanelManager::CurrentMainPopupPanel().Get(), &popup);
    UIPopupPanelManager::Instance().CloseAll();
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(Core, AFullPoolDropsTheNewSoundAndFadesKeepToTheSetting) {
    AudioManager& audio = AudioManager::Instance();
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(audio.PlayAudioClip(clip, true, AudioType::Effect, 0.8f));
    EXPECT_FALSE(audio.PlayAudioClip(clip));
    audio.SetEnable(CommonDefine::ePlayerPrefType::SoundSfx, 0.5f);
    EXPECT_FLOAT_EQ(audio.GetVolume(clip), 0.4f);

    audio.PlayFaceOut(clip, 2);
    StepSeconds(1);
    EXPECT_FALSE(audio.IsPlaying(clip, AudioType::Effect));
    audio.PlayFaceIn(clip, 2);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(audio.GetVolume(clip), 0.4f);
}

TEST_F(Core, IdleMusicKeepsToTheSettingAndEndsAtATouch) {
    AudioManager& audio = AudioManager::Instance();
    audio.SetEnable(CommonDefine::ePlayerPrefType::SoundBGMLobby, 0.25f);
    BGMManager::Instance().m_BGMAudioClips = {clip};
    StepSeconds(17);
    EXPECT_FLOAT_EQ(audio.GetVolume(clip), 0.25f);
    Tap({10, 10});
    StepSeconds(1.1f);
    EXPECT_FALSE(audio.IsPlaying(clip, AudioType::BGM));
}

TEST_F(Core, ImportedTermsFollowTheLanguageAndAWrongFileChangesNothing) {
    Localization& localization = Localization::Instance();
    localization.Import(
        TermTable::FromCsv("Key,Type,Desc,English,German\nHi,Text,,\"Hi, {0}\",Hallo {0}\nOnly,Text,,One\n"));
    EXPECT_EQ(LocalizeFormat("Hi", 7), "Hi, 7");
    EXPECT_EQ(LocalizeFormat("Hi"), "");

    localization.SetCurrentLanguage("German");
    localization.Import(TermTable::FromCsv("<html>"));
    EXPECT_EQ(LocalizeFormat("Hi", 7), "Hallo 7");
    EXPECT_EQ(Localize("Only"), "One");
    EXPECT_EQ(Utility::GetNumberChange(1234567), "1.234.567");
}

TEST_F(Core, VersionsDependOnTheServerGroupAndCompareAsTexts) {
    EXPECT_EQ(ClientVersion::GetServerVersion(EServerGroupType::Release), "1.01.01.000005");
    EXPECT_EQ(ClientVersion::GetServerVersion(EServerGroupType::Release, "1.2.3"), "1.2.3");
    EXPECT_EQ(ClientVersion::GetServerVersion(EServerGroupType::QA, "1.2.3.b4"), "1.2.3.b4");
    EXPECT_EQ(ClientVersion::GetServerVersion(EServerGroupType::Review, "1..2.3.000001"), "1.2.3.-000001");
    EXPECT_EQ(ClientVersion::GetServerVersion(EServerGroupType::Dev, "1..2.3.000001"), "1..2.3.000001");
    ClientVersion::Instance().SetBuildVersionDetailString("1.10.0");
    EXPECT_TRUE(Utility::IsClientVersion("-1", "-1"));
    EXPECT_FALSE(Utility::IsClientVersion("1.9.0", "-1"));
    EXPECT_FALSE(Utility::IsClientVersion("", ""));
}

TEST_F(Core, AShownPanelMovesUnderTheInterfaceRootKeepingItsPlaceAndTheNextDepthFollowsTheStack) {
    SceneObject& holder = UIRoot::Instance().Object().CreateChild("Holder");
    holder.SetLocalPosition({100, 0, 0});
    SceneObject& object = holder.CreateChild("Popup", false);
    object.AddComponent<DrawPanel>();
    TestPopup& nested = object.AddComponent<TestPopup>();
    object.SetLocalPosition({0, 40, 0});
    TestPopup& world = MakePopup();

    UIPopupPanelManager::PlayPopup(nested);
    UIPopupPanelManager::PlayPopup(world);
    EXPECT_EQ(object.Parent(), &UIRoot::Instance().Object());
    EXPECT_EQ(object.LocalPosition(), Vec3(0, 40, -350)) << "in front of the popups below it";
    EXPECT_EQ(world.Object().Parent(), &scene.Root()) << "no interface camera draws it";

    TestPopup& later = MakePopup();
    UIPopupPanelManager::Instance().PanelDepthCalculate(later);
    EXPECT_EQ(later.CalculatePanelDepth(), 2000);
    UIPopupPanelManager::Instance().ClosePopup();
    later.SetPanelDepth(5);
    UIPopupPanelManager::Instance().PanelDepthCalculate(later);
    EXPECT_EQ(later.CalculatePanelDepth(), 5) << "nothing open, nothing changes";
}

}  // namespace

TEST_F(Core, APhaseRegistersOnceAndTheLastMusicMutesBackToItsVolume) {
    PhaseManager& phases = scene.CreateObject("Phases").AddComponent<PhaseManager>();
    Step();
    TitleStandIn& title = scene.CreateObject("Title").AddComponent<TitleStandIn>();
    TitleStandIn& other = scene.CreateObject("Other").AddComponent<TitleStandIn>();
    phases.RegisterPhase(CommonDefine::Phase::Title, &title);
    phases.RegisterPhase(CommonDefine::Phase::Title, &other);
    phases.RegisterPhase(CommonDefine::Phase::Battle, nullptr);
    EXPECT_EQ(phases.GetPhaseBase(CommonDefine::Phase::Title).Get(), &title);
    EXPECT_FALSE(title.ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_FALSE(phases.GetPhaseBase(CommonDefine::Phase::Battle));

    // The new music becomes the phase's own, but the change itself starts none.
    phases.ChangePhase(CommonDefine::Phase::Title, clip);
    EXPECT_TRUE(title.IsEnter());
    AudioManager& audio = AudioManager::Instance();
    EXPECT_FALSE(audio.IsPlaying(clip, AudioType::BGM));
    phases.PlayLastBGM();
    audio.SetVolume(clip, 0.6f);
    phases.BGMMute(true);
    EXPECT_FLOAT_EQ(audio.GetVolume(clip), 0);
    phases.BGMMute(false);
    EXPECT_FLOAT_EQ(audio.GetVolume(clip), 0.6f);
    phases.StopLastBGM();
    EXPECT_FALSE(audio.IsPlaying(clip, AudioType::BGM));
}
