/*
 * Drives the core screens, widgets and localisation components inside a stepped engine scene. Many
 * tests build a small layout from XML held in memory, act on it through Input or the component's
 * own methods, step frames, and read back what is shown. Tests that need other content replace the
 * world's AssetLibrary, and do so before they ask for the singleton or panel that is loaded from
 * it. The device language and the stored preferences are likewise set before their first reader is
 * made.
 */
#include "core/CoreComponents.h"
#include "core/audio/VibrationManager.h"
#include "core/effects/ScaleObjectFromDistance.h"
#include "core/localisation/FontSizeLocal.h"
#include "core/localisation/FontSizeManager.h"
#include "core/localisation/Localization.h"
#include "core/localisation/SceneLocalizationManager.h"
#include "core/localisation/UILabelScale.h"
#include "core/localisation/UIObjectLanguage.h"
#include "core/platform/AppUtility.h"
#include "core/popups/PanelFloatingNetworkPlayer.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/ComponentExtensions.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/TimeHelper.h"
#include "core/util/UtilityExtras.h"
#include "core/util/WidgetExtensions.h"
#include "core/widgets/AnimationEvents.h"
#include "core/widgets/UIScrollViewSmooth.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/FolderSource.h"
#include "engine/device/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemorySource.h"

namespace {

class Widgets : public EngineFixture {
protected:
    Widgets() {
        world.Emplace<AssetLibrary>(std::make_shared<FolderSource>("content/resources"));
        // The layouts name their components as text, so the core types have to be registered
        // before a test shows one.
        RegisterCore();
    }

    void Show(std::string_view xml) {
        const auto source = std::make_shared<MemorySource>();
        source->files["Test.xml"] = "<DrawPanel>" + std::string(xml) + "</DrawPanel>";
        // This library serves the one layout and is then dropped; the world's own library stays in
        // place.
        AssetLibrary(source, &Resources()).Instantiate("Test", UIRoot::Instance().Object());
        Step();
    }
    template <class T = Widget>
    Ref<T> Get(std::string_view name) {
        // The object must exist, because the result of Find is used directly; an absent component
        // shows up later as an empty reference.
        return UIRoot::Instance().Object().Find(name)->GetComponent<T>();
    }
    /// Moves the finger by `by` pixels in `steps` equal frames.
    void Swipe(Vec2 by, int steps) {
        // The swipe starts in the middle of the object called "view", so a layout has to contain
        // one before this is used.
        const Vec2 from = Get("view")->ScreenRect().Center();
        Input::Instance().Press(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            // Positions are measured from the start and not added up, so the last move lands
            // exactly on `by`. A distance of 300 in 2 steps makes 150 pixels a frame, in 40 steps
            // 7.5.
            Input::Instance().Move(from + by * (static_cast<float>(i) / steps));
            Step();
        }
        Input::Instance().Release();
        // After the release the view needs time to glide to its page before offsets are compared.
        StepSeconds(1);
    }
    std::string Centered() { return Get<CenterOnChild>("pages")->CenteredObject()->Name(); }
};

TEST_F(Widgets, APagedViewTurnsOnePageASwipeAndStopsAtItsEnds) {
    // A page is as wide as the view, 400 pixels, so the offset at rest is 400 times the page
    // number. The m_OffetPower of 30 is the threshold that the swipes below play against.
    Show(R"(<UIScrollViewSmooth name="view" movement="horizontal" width="400" height="200" m_OffetPower="30"
                                m_centerOnChild="pages">
              <Grid name="pages" columns="0" cell="400 200" component="CenterOnChild">
                <Widget name="p0"/><Widget name="p1"/><Widget name="p2"/><Widget name="p3"/><Widget name="p4"/>
              </Grid></UIScrollViewSmooth>)");
    const auto view = Get<UIScrollViewSmooth>("view");
    // A page before the first is held at the first.
    view->OnMoveScroll(-1, true);
    EXPECT_EQ(Centered(), "p0");
    view->OnMoveScroll(2, true);
    EXPECT_EQ(Centered(), "p2");
    EXPECT_NEAR(view->Offset().x, 800, 0.1f);

    // The first frame moves 150 pixels, well over 30, and the view goes on by one page: 3 * 400 is
    // 1200.
    Swipe({-300, 0}, 2);
    EXPECT_EQ(Centered(), "p3");
    EXPECT_NEAR(view->Offset().x, 1200, 0.1f);
    // Far in all, but the first step is under the threshold.
    Swipe({-300, 0}, 40);
    // The first frame moved just 300 / 40 = 7.5 pixels, so the view returns to the page it was on.
    EXPECT_EQ(Centered(), "p3");
    Swipe({240, 0}, 2);
    EXPECT_EQ(Centered(), "p2");

    // Three steps forward and a swipe ask for four more pages from p2, but two are left, so the
    // view has to rest on p4.
    view->OnMoveScroll(true);
    view->OnMoveScroll(true);
    StepSeconds(1);
    view->OnMoveScroll(true);
    StepSeconds(1);
    Swipe({-300, 0}, 2);
    EXPECT_EQ(Centered(), "p4");
    EXPECT_TRUE(view->isScroll);
}

TEST_F(Widgets, VibrationFollowsTheStoredChoice) {
    // The odd value must be stored before the first call of Instance, since the manager reads the
    // preference when it is made and writes any such value back as 1.
    Preferences::Instance().SetInt(VibrationManager::VIBRATION_KEY, 5);
    VibrationManager& vibration = VibrationManager::Instance();
    // The fallback of -1 keeps a missing key from passing as a stored choice.
    EXPECT_EQ(Preferences::Instance().GetInt(VibrationManager::VIBRATION_KEY, -1), 1);
    vibration.VibrateLight();
    vibration.VibrateSuccess();
    vibration.SetVibration(false);
    vibration.VibrateError();
    EXPECT_FALSE(vibration.CanVibration());
    // The two calls made while vibration was on left 500 and 100 milliseconds, in that order;
    // VibrateError came after the switch-off and added nothing.
    EXPECT_EQ(device.Vibrations,
              (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500), std::chrono::milliseconds(100)}));
}

// An empty class is enough here: the registry test loads two screens of this one type to see
// whether they are told apart by name.
struct ClaimPopup final : UIPopupPanel {};

// Takes the place of the notice panel and keeps what it is handed, so a test can read the notice
// and count the back presses that got through.
struct TestNotice final : NoticePanel {
    void SetNoticePopup(Notice shown) override { notice = std::move(shown); }
    NoticeType ShownType() const override { return notice.type; }
    void OnBackButton() override { ++backs; }

    Notice notice;
    int backs = 0;
};

TEST_F(Widgets, TheBlockerHoldsBackTheBackKeyAndClosesOnlyAsAsked) {
    UIPopupPanelManager& popups = UIPopupPanelManager::Instance();
    // Init has to come first, as the blocker and its dark backing are looked up under the UI root
    // right after it.
    popups.Init();
    const Ref<SceneObject> backing = UIRoot::Instance().Object().Find("UserTouchDefence/m_goBlackBack");
    ASSERT_TRUE(backing);
    popups.SetInputDefenceBlackBack(true, 0, 1);
    EXPECT_TRUE(UIPopupPanelManager::IsActiveInputDefence());
    StepSeconds(0.5f);
    // Closing at 0.5 seconds falls inside the 1 second delay of the backing. The further second
    // shows that the pending display was cancelled and does not come late.
    popups.CloseTouchDefence();
    StepSeconds(1);
    EXPECT_FALSE(backing->ActiveSelf());

    popups.SetInputDefenceBlackBack(true, 0, 1);
    // Left alone, the same call does show the backing once its delay of 1 second is over.
    StepSeconds(1.1f);
    EXPECT_TRUE(backing->ActiveSelf());
    popups.CloseTouchDefence();

    bool selfClosed = false;
    popups.SetInvokeTouchDefenceDelegate([&] { selfClosed = true; });
    popups.OpenTouchDefence(15);
    StepSeconds(5);
    // A later blocker without a limit forgets the callback, yet the first limit still ends it.
    popups.OpenTouchDefence(0);
    // 5 + 10.1 seconds pass the first limit of 15, although the second call asked for none.
    StepSeconds(10.1f);
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence());
    EXPECT_FALSE(selfClosed);

    const auto source = std::make_shared<MemorySource>();
    source->files["UI/PanelPopupCommon.xml"] = "<DrawPanel component=\"TestNotice\"/>";
    // The notice layout now comes from memory and names TestNotice. Both the library and the
    // registration have to be in place before SetNoticeError, which creates the panel.
    world.Emplace<AssetLibrary>(source, &Resources());
    ComponentRegistry::Instance().AddAs<TestNotice>("TestNotice");
    popups.SetNoticeError(9999999);
    const auto notice = PanelRegistry::Instance().Get<TestNotice>(NoticePanel::kResource);
    ASSERT_TRUE(notice);
    // The text is the term key itself, built from the number.
    EXPECT_EQ(notice->notice.message, "Error_9999999");
    EXPECT_EQ(notice->notice.type, NoticeType::ErrorCode);
    popups.OpenTouchDefence();
    // The same key is pressed twice, first with the blocker open and then closed, so the blocker
    // is the one difference between 0 and 1 back presses.
    Input::Instance().PressKey(Key::Back);
    Step();
    EXPECT_EQ(notice->backs, 0);
    popups.CloseTouchDefence();
    Input::Instance().PressKey(Key::Back);
    Step();
    EXPECT_EQ(notice->backs, 1);
}

TEST_F(Widgets, TheRegistryMakesEachScreenOnceAndKeepsSharedClassesApart) {
    const auto source = std::make_shared<MemorySource>();
    for (const std::string_view name : {PanelRegistry::kMastersClaimReward, PanelRegistry::kRushClaimReward}) {
        source->files["UI/" + std::string(name) + ".xml"] = "<DrawPanel component=\"ClaimPopup\"/>";
    }
    // The library holds these two layouts and no others, which is why asking for kQuestClaimReward
    // further down gives an empty reference.
    world.Emplace<AssetLibrary>(source);
    ComponentRegistry::Instance().AddAs<ClaimPopup>("ClaimPopup");
    PanelRegistry& panels = PanelRegistry::Instance();
    const auto masters = panels.Get<ClaimPopup>(PanelRegistry::kMastersClaimReward);
    ASSERT_TRUE(masters);
    // A panel fresh from the registry is inactive until PlayPopup shows it.
    EXPECT_FALSE(masters->ActiveSelf());
    UIPopupPanelManager::PlayPopup(masters);
    masters->OutNow();
    // Closing a popup does not discard it: the next request returns the same instance.
    EXPECT_EQ(panels.Get<ClaimPopup>(PanelRegistry::kMastersClaimReward), masters);
    // Screens are kept by resource name; kept by class, this request would have returned the
    // masters screen.
    EXPECT_NE(panels.Get<ClaimPopup>(PanelRegistry::kRushClaimReward), masters);
    EXPECT_FALSE(panels.Get<ClaimPopup>(PanelRegistry::kQuestClaimReward));
    EXPECT_EQ(UIRoot::Instance().Object().Find(PanelRegistry::kMastersClaimReward).Get(), &masters->Object());
    EXPECT_FALSE(masters->IsIn3DCamera());
    // The answer follows from where the object hangs: under the UI root it is false, in the scene
    // itself true.
    EXPECT_TRUE(scene.CreateObject("InTheScene").AddComponent<ClaimPopup>().IsIn3DCamera());
}

TEST_F(Widgets, AnObjectStretchesAndFadesWithItsDistanceToTheTarget) {
    SceneObject& target = scene.CreateObject("Target");
    SceneObject& object = scene.CreateObject("Scaled");
    ScaleObjectFromDistance& scaler = object.AddComponent<ScaleObjectFromDistance>();
    Widget& widget = object.CreateChild("Fade").AddComponent<Widget>();
    Label& name = object.CreateChild("Name").AddComponent<Label>();
    scaler.targetTransform = target;
    scaler.m_widget = widget;
    scaler.m_name = name;
    scaler.farScale = 0.5f;
    // The scale falls evenly towards farScale, here 1 - 0.5 * distance / 100: 50 gives 0.75 and 1
    // gives 0.995. The alpha is full up to 0.01, a half at 0.1, and stays at 0.2 from 0.19 on. At
    // 0.1 the scale is 0.9995, which the tolerance accepts as 1.
    const std::tuple<float, float, float> cases[] = {{50, 0.75f, 0.2f}, {0, 1, 1},        {0.01f, 1, 1},
                                                     {0.1f, 1, 0.5f},   {0.19f, 1, 0.2f}, {1, 0.995f, 0.2f}};
    for (const auto& [distance, scale, alpha] : cases) {
        // The target stays at the origin, so x alone is the distance.
        object.SetPosition({distance, 0, 0});
        // The component works once a frame, so a new position has no effect until the step.
        Step();
        EXPECT_NEAR(object.LocalScale().x, scale, 1e-3f) << distance;
        EXPECT_NEAR(name.Object().LocalScale().y, scale, 1e-3f) << distance;
        EXPECT_NEAR(widget.Alpha(), alpha, 1e-4f) << distance;
    }
}

TEST_F(Widgets, ASharedTextGoesOnlyToAnInstalledApp) {
    // The cast is unchecked and relies on the test world using LocalAppPlugin; its Installed and
    // Shared lists are what the test sets and reads.
    auto& plugin = static_cast<LocalAppPlugin&>(AppUtility::Plugin());
    EXPECT_FALSE(AppUtility::WhatsAppOpenURL("https://example.org/catch"));
    // An empty package names no app, so nothing has to be installed and the share goes through.
    EXPECT_TRUE(AppUtility::ShareWhatsappText("", "Catch", "A big one"));
    plugin.Installed.insert(std::string(AppUtility::kWhatsApp));
    EXPECT_TRUE(AppUtility::WhatsAppOpenURL("https://example.org/catch"));
    // Two entries for three calls: the first attempt failed before anything was handed to the
    // plugin.
    ASSERT_EQ(plugin.Shared.size(), 2u);
    EXPECT_EQ(plugin.Shared[0].package, "");
    EXPECT_EQ(plugin.Shared[1].package, AppUtility::kWhatsApp);
    EXPECT_EQ(plugin.Shared[1].text, "https://example.org/catch");
}

TEST_F(Widgets, ALanguageRowShowsItsStateAndReportsATap) {
    // The row needs a real size, because the test taps the centre of its rectangle on the screen.
    Show(R"(<Row name="row" component="UIObjectLanguage" sprBack="Back" width="400" height="96">
              <Sprite name="Back" sprite="Round" anchor="fill"/><Label id="labelName"/>
              <Sprite id="objOn" sprite="Icon_Check"/><Widget id="objOff"/></Row>)");
    const auto row = Get<UIObjectLanguage>("row");
    std::string picked;
    // The callback gets the row itself, and Language gives the internal name "Korean", not the
    // caption on the label.
    row->Initialize("한국어", "Korean", "KR", true, [&](UIObjectLanguage& chosen) { picked = chosen.Language(); });
    EXPECT_EQ(Get<Label>("labelName")->Text(), "한국어");
    EXPECT_EQ(Get<Sprite>("Back")->GetColor(), UIObjectLanguage::ACTIVATED_COLOR);
    EXPECT_TRUE(Get("objOn")->ActiveSelf());
    EXPECT_FALSE(Get("objOff")->ActiveSelf());
    Tap(Get("row")->ScreenRect().Center());
    EXPECT_EQ(picked, "Korean");
    // Switching the row off changes the back colour and swaps the two marks, without a new
    // Initialize.
    row->Activate(false);
    EXPECT_EQ(Get<Sprite>("Back")->GetColor(), UIObjectLanguage::NORMAL_COLOR);
    EXPECT_TRUE(Get("objOff")->ActiveSelf());
}

TEST_F(Widgets, PerLanguageFontDataFallsBackToTheDefault) {
    Localization::Instance().Import(TermTable::FromCsv("Key,English,Korean\nA,a,b\n"));
    // The object starts inactive so that the font data is filled in before the component is
    // switched on.
    FontSizeManager& fonts = scene.CreateObject("Fonts", false).AddComponent<FontSizeManager>();
    // The language is listed twice on purpose: the first entry, Nanum, must win.
    fonts.fontSizeDatas = {{"Korean", 0.9f, "Nanum"}, {"Korean", 0.5f, "Other"}};
    fonts.defaultData = {"", 1, "Quicksand"};
    fonts.Object().SetActive(true);
    // English has no entry in the list, so the default answers.
    EXPECT_EQ(fonts.GetFontData().font, "Quicksand");
    Localization::Instance().SetCurrentLanguage("Korean");
    EXPECT_EQ(fonts.GetFontData().font, "Nanum");

    // Loose text and the unknown tag are skipped, while the empty localinfo still gives an entry,
    // which makes two.
    const auto infos = SceneLocalizationManager::ParseLocalInfo(
        "<root>noise<localinfo><Font>Body</Font><English_font>Quicksand</English_font><Korean_ScaleRev>0.8"
        "</Korean_ScaleRev><Unknown>1</Unknown></localinfo><localinfo/></root>");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].fontName, "Body");
    EXPECT_EQ(infos[0].languages[0].fontName, "Quicksand");
    EXPECT_EQ(infos[0].languages[1].fontName, "");
    // The languages have fixed places, 0 for English and 10 for Korean. A scale that is not given
    // stays 0, not 1.
    EXPECT_FLOAT_EQ(infos[0].languages[10].scaleRev, 0.8f);
    EXPECT_FLOAT_EQ(infos[0].languages[0].scaleRev, 0);
    const auto source = std::make_shared<MemorySource>();
    source->files["LocalInfo.xml"] = "<localinfo><Font>Body</Font><Korean_ScaleRev>0.8</Korean_ScaleRev></localinfo>";
    source->files["SceneLocalizationManager.xml"] = R"(<SceneLocalizationManager arrUiFont="Body"/>)";
    world.Emplace<AssetLibrary>(source, &Resources());
    // The locale and the library must be set before instance is called, since the localiser is
    // loaded there and picks its language from the device.
    device.UserLocale = "ko-KR";
    const auto localiser = SceneLocalizationManager::instance();
    ASSERT_TRUE(localiser);
    EXPECT_EQ(localiser->CurrentLanguage(), "Korean");
    EXPECT_FLOAT_EQ(UILabelScale::ms_scaleFactor(), 0.8f);
    // The entry gives Korean a scale but no font, so nothing follows the folder in the path.
    EXPECT_EQ(localiser->DynamicFont("Body"), "Fonts/");
    localiser->OnLocalize("Klingon");
    // The localiser takes over even a name it has no data for, while the term table keeps its own
    // language.
    EXPECT_EQ(localiser->CurrentLanguage(), "Klingon");
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "Korean");
    // The region is ignored, so "ko" and "ko-KR" mean the same, and a language without support
    // falls back to English.
    for (const auto& [locale, language] : {std::pair{"pt-BR", "Portuguese"}, {"nl-NL", "English"}, {"ko", "Korean"}}) {
        EXPECT_EQ(SceneLocalizationManager::SystemLanguage(locale), language) << locale;
    }
}

struct Target final : Component {
    // Binding makes the two methods callable by name, which is how the layout's m_Functions refers
    // to them.
    void Bind(Binder& bind) override { bind(METHOD(A), METHOD(C)); }
    void A() { heard += "a"; }
    void C() { heard += "c"; }

    std::string heard;
};

TEST_F(Widgets, AnEmptyNameHoldsBackTheListenersLaterEventsUntilItIsSwitchedOnAgain) {
    ComponentRegistry::Instance().AddAs<Target>("Target");
    // The list "A;;C" has three places with an empty one in the middle, and m_isUseIndex makes
    // each event move on to the next place.
    Show(R"(<Widget name="listener" component="Target AnimationEventListener" m_Target="." m_Functions="A;;C"
                    m_isUseIndex="true"/>)");
    SceneObject& object = Get("listener")->Object();
    const Target& target = *object.GetComponent<Target>();
    for (int i = 0; i < 3; ++i) object.SendMessage("DoEvent");
    // The first event calls A, the second meets the empty name, and the third is held back, so C
    // is not heard.
    EXPECT_EQ(target.heard, "a");
    object.SetActive(false);
    // Switching the object off and on starts the list from its first place again, so the next
    // event calls A.
    object.SetActive(true);
    object.SendMessage("DoEvent");
    EXPECT_EQ(target.heard, "aa");
}

TEST_F(Widgets, SafeSettersPassOverMissingAndDestroyedTargets) {
    Show(R"(<Label name="label"/><Label name="gone"/><Widget name="a"/><Widget name="b"/>)");
    const Ref<Label> label = Get<Label>("label"), gone = Get<Label>("gone");
    const Ref<SceneObject> a = &Get("a")->Object(), b = &Get("b")->Object();
    gone->Object().Destroy();
    // The three cases are a live label, a destroyed one and a reference that was never set; the
    // last two must be passed over without a crash.
    for (const Ref<Label>& each : {label, gone, Ref<Label>()}) WidgetExtensions::SafeSetText(each, "Caught");
    EXPECT_EQ(label->Text(), "Caught");

    // The live b stands behind the empty and the destroyed entry, so it is switched off only if
    // the loop skips them instead of stopping.
    SceneObjectExtensions::SafeSetActive(Refs<SceneObject>{a, nullptr, &gone->Object(), b}, false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    ComponentExtensions::SafeSetActive(std::vector<Ref<Label>>{gone, label}, false);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_TRUE(ComponentExtensions::SafeCompare(label, &label->Object()));
    EXPECT_FALSE(ComponentExtensions::SafeCompare(label, a.Get()));
    // Missing does not equal missing: a destroyed label compared with null is still false.
    EXPECT_FALSE(ComponentExtensions::SafeCompare(gone, nullptr));
}

TEST_F(Widgets, ALinkedLabelTakesItsLanguagesSizeAtEachChange) {
    Localization::Instance().Import(TermTable::FromCsv("Key,English,German\nA,a,b\n"));
    SceneObject& object = scene.CreateObject("Label");
    Label& label = object.AddComponent<Label>();
    label.FontSize = 30;
    FontSizeLocal& sizes = object.AddComponent<FontSizeLocal>();
    Step();
    // The scale is set while the component is not yet linked, so the language change that follows
    // must leave the size alone.
    sizes.specialSizeData = {{"German", 0.8f}};
    Localization::Instance().SetCurrentLanguage("German");
    EXPECT_FLOAT_EQ(label.FontSize, 30) << "not linked yet";

    sizes.LinkLocalize();
    // A language without an entry gives the label its own size of 30.
    Localization::Instance().SetCurrentLanguage("English");
    EXPECT_FLOAT_EQ(label.FontSize, 30);
    Localization::Instance().SetCurrentLanguage("German");
    // 30 * 0.8 is 24.
    EXPECT_FLOAT_EQ(label.FontSize, 24);
}

TEST_F(Widgets, LabelsOfAReplacedKitFontTakeTheLanguagesFamily) {
    SceneObject& parent = scene.CreateObject("Parent");
    Label& body = parent.CreateChild("Body").AddComponent<Label>();
    // This label sits two levels down, so it is reached only if the change walks the whole tree
    // below the parent.
    Label& other = parent.CreateChild("Row").CreateChild("Other").AddComponent<Label>();
    body.Font = "Body";
    other.Font = "Quicksand:bold";
    Utility::LabelFontChange(parent);
    EXPECT_EQ(body.Font, "Body") << "no localiser, no change";

    const auto source = std::make_shared<MemorySource>();
    source->files["LocalInfo.xml"] =
        "<localinfo><Font>Body</Font><Korean_font>NanumSquareRound:bold</Korean_font></localinfo>"
        "<localinfo><Font>Quicksand:bold</Font></localinfo>";
    // The list separates the replaceable kit fonts with a space. Both labels use a listed font, so
    // they differ just in whether Korean names a replacement.
    source->files["SceneLocalizationManager.xml"] = R"(<SceneLocalizationManager arrUiFont="Body Quicksand:bold"/>)";
    world.Emplace<AssetLibrary>(source, &Resources());
    // Set before the next call, which brings in the localiser from the new library and with it the
    // device's language.
    device.UserLocale = "ko-KR";
    Utility::LabelFontChange(parent);
    EXPECT_EQ(body.Font, "NanumSquareRound:bold");
    EXPECT_EQ(other.Font, "Quicksand:bold") << "a language without a font of its own keeps the kit's";
}

}  // namespace

TEST_F(Widgets, TheAnimatedSignCountsRealSecondsAndGoesAwayOnlyAfterItsHideClip) {
    // The panel and its player share one object, hence the "." in m_Animation. The show clip lasts
    // 0.5 seconds and the hide clip 0.3, and the steps below are measured against these.
    Show(R"(<Widget name="sign" component="PanelFloatingNetworkPlayer AnimationPlayer" m_Animation="."
                     m_IntroAniClip="In" m_OutroAniClip="Out">
              <Clip name="In" loop="false"><Track property="alpha" keys="0: 0; 0.5: 1"/></Clip>
              <Clip name="Out" loop="false"><Track property="alpha" keys="0: 1; 0.3: 0"/></Clip>
              <Label id="m_Time"/>
            </Widget>)");
    const Ref<PanelFloatingNetworkPlayer> sign = Get<PanelFloatingNetworkPlayer>("sign");
    const Ref<Label> count = sign->Object().Find("m_Time")->GetComponent<Label>();
    sign->ShowFloatingNetwork();
    Step();
    EXPECT_EQ(count->Text(), "0");
    // With the game paused, a count on scaled time would stay at 0.
    TimeHelper::Pause();
    StepSeconds(1.1f);
    EXPECT_EQ(count->Text(), "1") << "the count runs on real time";
    TimeHelper::NormalTime();

    // Hiding during the show clip cuts it short; only the end of the hide clip switches the sign off.
    sign->ShowFloatingNetwork();
    Step();
    sign->HideFloatingNetwork();
    // The change is immediate: no frame has passed since the hide, and the show clip had most of
    // its 0.5 seconds left.
    EXPECT_FALSE(sign->IsIntro());
    Step();
    // One frame into the hide clip the sign must still be there, or the fade would not be seen.
    EXPECT_TRUE(sign->ActiveSelf());
    // Half a second is longer than the 0.3 of the hide clip, so its end has been reached.
    StepSeconds(0.5f);
    EXPECT_FALSE(sign->ActiveSelf());
    EXPECT_EQ(count->Text(), "0") << "hiding stops the count";
}
