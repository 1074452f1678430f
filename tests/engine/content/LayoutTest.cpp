/*
 * Loads small XML layouts from memory and checks the objects, fields and clips they turn into, and
 * the errors that faulty ones raise. Each test has a World of its own whose AssetLibrary reads
 * from the fixture's MemorySource, so a test adds its files to the source before it loads a layout
 * that names them. Card is the component that the layouts fill, and it records the calls that clip
 * events make on it.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentModule.h"
#include "engine/content/FolderSource.h"
#include "engine/content/LayoutLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "tests/support/MemorySource.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Card : Component {
    struct Sound {
        void Bind(Binder& bind) { bind(FIELD(volume)); }
        float volume = 1;
    };

    void Bind(Binder& bind) override {
        bind(FIELD(icon), FIELD(stars), FIELD(text), FIELD(color), FIELD(sounds), METHOD(Cue));
    }
    void Cue(int number) { cues.push_back(number); }

    Ref<SceneObject> icon;
    Refs<SceneObject> stars;
    std::string text;
    Color color;
    std::vector<Sound> sounds;
    std::vector<int> cues;
};

struct LayoutTest : testing::Test {
    LayoutTest() {
        source->files["styles.xml"] = R"(<Styles>
            <Color name="red" value="#F00"/> <Style name="alarm" color="red/0.5" text="styled"/> </Styles>)";
        source->files["templates/Cards.xml"] = R"(<Templates><Template name="Framed" title="" badge="">
            <Card text="${title}!"> <Object name="badge" if="$badge"/> <Object name="body"><Slot/></Object> </Card>
            </Template></Templates>)";
        source->files["Loop.xml"] = R"(<Object><Include src="Loop"/></Object>)";
        world.Emplace<AssetLibrary>(source);
        RegisterContent();
        ComponentRegistry::Instance().AddAs<Card>("Card");
    }

    // The name given here is the one that errors report, and the object hangs under the scene's
    // root, so it outlasts the temporary loader.
    SceneObject& Load(std::string_view text) {
        return *LayoutLoader(Resources()).Load("Test.xml", AsBytes(text))->Instantiate(Scene::Instance().Root());
    }
    // Four frames make a second; a quarter is exact in a float, so the tests can compare positions
    // without a tolerance.
    void Step(int frames) {
        while (frames-- > 0) Scene::Instance().Step(0.25f);
    }

    World world;
    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
};

TEST_F(LayoutTest, TemplatesStylesAndIdsCombine) {
    SceneObject& root = Load(R"(
        <Framed title="Hello" color="red">
          <Set field="sounds" volume="0.5"/>
          <Card name="inner" style="alarm"> <Object id="icon"/> </Card>
          <Object id="stars"/> <Object id="icon stars"/>
        </Framed>)");
    const Card& outer = *root.GetComponent<Card>();
    const Card& inner = *root.Find("body/inner")->GetComponent<Card>();
    EXPECT_EQ(outer.text, "Hello!");
    EXPECT_EQ(outer.sounds.at(0).volume, 0.5f);
    EXPECT_EQ(inner.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(root.Find("badge"));
    // An id fills the field of the nearest card around it, so the inner icon leaves the outer card
    // alone. The last object bears two ids and fills both fields, which makes it the second star
    // and the icon.
    EXPECT_TRUE(inner.icon->Parent() == &inner.Object());
    EXPECT_TRUE(outer.stars.size() == 2 && outer.stars[1] == outer.icon);
}

TEST_F(LayoutTest, ATemplateAmongAnIncludesChildrenStandsForTheSharedOneInsideTheIncludedFileOnly) {
    source->files["Screen.xml"] = R"(<Object><Framed title="Shared"/></Object>)";
    const auto text = [this](std::string_view layout) { return Load(layout).GetComponentInChildren<Card>()->text; };
    // The include's own Framed is used where Screen.xml names it, with the title given there. The
    // second load brings no such template and gets the shared one, with its exclamation mark.
    EXPECT_EQ(text(R"(<Include src="Screen"><Template name="Framed" title=""><Card text="Own $title"/></Template>
                      </Include>)"),
              "Own Shared");
    EXPECT_EQ(text(R"(<Include src="Screen"/>)"), "Shared!");
}

// A part is parsed once however often a layout includes it, and each include gets it as its file has it.
TEST_F(LayoutTest, EachIncludeOfAPartGetsItAsItsFileHasIt) {
    source->files["Slot.xml"] = R"(<Card text="slot"/>)";
    // The include that changes the part comes first, so a change made to the shared parsed part
    // would show in the two after it.
    SceneObject& root = Load(R"(<Object>
        <Include src="Slot" name="own" text="own"><Object name="extra"/></Include>
        <Include src="Slot" name="second"/> <Include src="Slot" name="third"/>
        </Object>)");
    EXPECT_EQ(root.Find("own")->GetComponent<Card>()->text, "own");
    EXPECT_TRUE(root.Find("own/extra"));
    for (const std::string name : {"second", "third"}) {
        const Ref<SceneObject> slot = root.Find(name);
        ASSERT_TRUE(slot && slot->GetComponent<Card>()) << name;
        EXPECT_EQ(slot->GetComponent<Card>()->text, "slot") << name;
        EXPECT_FALSE(root.Find(name + "/extra")) << name;
    }
}

TEST_F(LayoutTest, FaultsNameTheirFileAndLine) {
    for (const std::string fault : {
             "<Nothing/>",
             "<Card size='1'/>",
             "<Card color='blue'/>",
             "<Card style='calm'/>",
             "<Card icon='nobody'/>",
             "<Card absent='nothing'/>",
             "<Card><Object id='icon'/><Object id='icon'/></Card>",
             "<AnimationPlayer clips='none'/>",
             "<Object><Clip><Track path='nobody' property='scale' keys='0: 1'/></Clip></Object>",
             "<Include src='../secret'/>",
             "<Object =/>",
         }) {
        EXPECT_THAT([&] { Load("<Object>\n" + fault + "</Object>"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("Test.xml:2: ")))
            << fault;
    }
    EXPECT_THROW(Resources().Load<Prefab>("Loop"), ContentError);
    EXPECT_EQ(Scene::Instance().Shelf().ChildCount(), 0);
}

TEST_F(LayoutTest, ReportsFieldsThatAreNeitherBoundNorAbsent) {
    LayoutLoader loader(Resources());
    // A field named as absent is not reported, and an unbound one does not make the load fail.
    loader.Load("Test.xml", AsBytes("<Card absent='stars'/>"));
    EXPECT_THAT(loader.UnboundFields(), ElementsAre(HasSubstr("\"icon\"")));
}

TEST_F(LayoutTest, AnAssetNamedWithOrWithoutItsKindOrEndingIsDecodedOnce) {
    source->files["Plain.xml"] = "<Card/>";
    source->files["Kinded.xml"] = "<Card/>";
    // Equal pointers mean one decoded asset. Each file is loaded first in a different way, Plain
    // without its kind and Kinded with it, as either order must find the same asset.
    const auto plain = Resources().Load({}, "Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(Resources().Load<Prefab>("Plain"), plain);
    EXPECT_EQ(Resources().Load({}, "Plain.xml"), plain);
    const auto kinded = Resources().Load<Prefab>("Kinded");
    ASSERT_TRUE(kinded);
    EXPECT_EQ(Resources().Load({}, "Kinded"), kinded);
    EXPECT_NE(kinded, plain);
}

TEST(FolderSource, ReadsNothingOutsideItsFolder) {
    // Shows that the file exists, so the refusal below comes from the way out of the folder; both
    // paths are taken from the working directory.
    EXPECT_TRUE(FolderSource(".").Read("CMakeLists.txt"));
    EXPECT_FALSE(FolderSource("src").Read("../CMakeLists.txt"));
}

TEST_F(LayoutTest, AClipPlaysBothWaysAndRaisesEachEventOnce) {
    SceneObject& root = Load(R"(
        <Card>
          <Clip name="In">
            <Track path="part" property="offset" keys="0: 0 0; 1: 8 0"/>
            <Event time="0" method="Cue" argument="1"/> <Event time="0.5" method="Cue" argument="2"/>
          </Clip>
          <Object name="part" position="100 0"/>
        </Card>)");
    AnimationPlayer& player = *root.GetComponent<AnimationPlayer>();
    const auto x = [&] { return root.Find("part")->LocalPosition().x; };
    EXPECT_TRUE(player.Play() && player.IsPlaying("In"));
    Step(5);
    // Five frames pass the clip's one second, and its offset of 8 is added to the part's own 100.
    EXPECT_TRUE(x() == 108 && !player.IsPlaying());
    player.Play("In", AnimationPlayer::Direction::Backward);
    Step(5);
    EXPECT_EQ(x(), 100);
    player.Pose("In", 0.5f);
    EXPECT_EQ(x(), 104);
    // Backward play meets the events in reverse, and Pose at 0.5 raises none, though an event
    // stands there.
    EXPECT_THAT(root.GetComponent<Card>()->cues, ElementsAre(1, 2, 2, 1));
}

TEST_F(LayoutTest, ATweenArrivesOnceAndCanBeRestarted) {
    SceneObject& root = Load("<TweenScale from='0' to='2' duration='0.5'/>");
    Tween& tween = *root.GetComponent<Tween>();
    int arrivals = 0;
    tween.Finished.Add([&] { ++arrivals; });
    Step(4);
    EXPECT_TRUE(root.LocalScale().x == 2 && arrivals == 1);
    tween.Restart();
    Step(1);
    // One frame is half of the 0.5 seconds, so the scale is halfway from 0 to 2.
    EXPECT_EQ(root.LocalScale().x, 1);
}

}  // namespace
