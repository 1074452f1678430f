/*
 * Builds small XML layouts under the UI root and checks how widgets are laid out, answer touches
 * and typing, scroll, and share draw calls. A test shows its markup, finds widgets by name, and
 * drives them through Input or their own setters. Changes are taken in as the engine steps, so a
 * test steps before it reads sizes, offsets or the log of callbacks. Tests that show several
 * layouts in turn destroy the root's children between them.
 */
#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/FolderSource.h"
#include "engine/device/Screen.h"
#include "engine/ui/Translator.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/paint/SpriteLibrary.h"
#include "engine/ui/paint/UIAtlas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextInput.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemorySource.h"

namespace {

class WidgetTest : public EngineFixture {
protected:
    WidgetTest() { world.Emplace<AssetLibrary>(std::make_shared<FolderSource>("content/resources")); }

    // Wraps the markup in a DrawPanel and instantiates it from a library held in memory, which is
    // also given the fixture's Resources(). It adds to what the root already holds, and steps once
    // so that the new widgets are ready to be measured.
    void Show(std::string_view xml) {
        const auto source = std::make_shared<MemorySource>();
        source->files["Test.xml"] = "<DrawPanel>" + std::string(xml) + "</DrawPanel>";
        AssetLibrary(source, &Resources()).Instantiate("Test", UIRoot::Instance().Object());
        Step();
    }
    // The name must belong to something already shown, because the found object is used without a
    // check.
    template <class T = Widget>
    Ref<T> Get(std::string_view name) {
        return UIRoot::Instance().Object().Find(name)->GetComponent<T>();
    }
    Vec2 CenterOf(std::string_view name) { return Get(name)->ScreenRect().Center(); }
    // Moves in screen pixels, not layout units. The first move stays at the starting point and the
    // eleventh reaches the full distance: a drag by -180 goes 18 pixels at a time. The step before
    // the release lets the widgets see the last position while the touch is still down.
    void Drag(Vec2 from, Vec2 by) {
        constexpr int kSteps = 10;
        Input::Instance().Press(from);
        for (int i = 0; i <= kSteps; ++i) {
            Step();
            Input::Instance().Move(from + by * (static_cast<float>(i) / kSteps));
        }
        Step();
        Input::Instance().Release();
        Step();
    }

    std::string log;
};

TEST_F(WidgetTest, LayoutSharesRoomSkipsHiddenChildrenAndLeavesLocalPositionsAlone) {
    Show(R"(<Row width="400" height="100" padding="10" gap="20" anchor="top left">
              <Widget name="a" width="60" height="40"/><Widget name="b" grow="1" height="fill" position="0 7"/>
              <Widget name="c" width="80" height="40"/><Widget name="d" width="8" height="8" anchor="bottom right"/>
            </Row>)");
    // The row's 400 units lose 20 to padding, 40 to two gaps, and 60 and 80 to the fixed children,
    // which leaves 200 for "b". The anchored "d" takes no share and no gap. The height is 100 less
    // the padding, 80.
    EXPECT_EQ(Get("b")->Size(), Vec2(200, 80));
    EXPECT_NEAR(Get("a")->ScreenRect().min.x, 10 * 0.75f, 0.01f);
    // One unit is 0.75 pixels here and y runs upwards from the bottom of a 960 pixel screen, so a
    // row 100 units high at the top ends at 960 - 75 = 885.
    EXPECT_NEAR(Get("d")->ScreenRect().min.y, 960 - 100 * 0.75f, 0.01f);
    Get("a")->SetActive(false);
    Step();
    // Hiding "a" frees its 60 units and one gap of 20, so "b" grows from 200 to 280.
    EXPECT_EQ(Get("b")->Width(), 280);
    // The place that the row gives a child is kept apart from its local position, which still
    // holds the markup's offset.
    EXPECT_EQ(Get("b")->Object().LocalPosition(), Vec3(0, 7, 0));
}

TEST_F(WidgetTest, LabelsWrapThenShrinkThenClip) {
    Show(R"(<Column width="200">
              <Label name="wraps" wrap="true" text="A [FF0000]long[-] line of text, 그리고 한글"/>
              <Label name="shrinks" text="A rather long text"/>
              <Label name="clips" text="A text that is far too long for any size of its font"/>
            </Column>)");
    // The shrunken label is one line high, so it serves as the measure for at least two wrapped
    // lines.
    EXPECT_GE(Get("wraps")->Height(), 2 * Get("shrinks")->Height());
    EXPECT_FALSE(Get<Label>("wraps")->IsClipped());
    EXPECT_FALSE(Get<Label>("shrinks")->IsClipped());
    EXPECT_TRUE(Get<Label>("clips")->IsClipped());
}

TEST_F(WidgetTest, AOneLineLabelLaysItsLineBreaksOutAsBlanksAndKeepsItsText) {
    Show(R"(<Column width="200">
              <Label name="stacked" text=""/><Label name="joined" oneLine="true" text=""/>
              <Label name="plain" text="4 - 10"/>
            </Column>)");
    Get<Label>("stacked")->SetText("4\n-\n10");
    Get<Label>("joined")->SetText("4\n-\n10");
    Step();
    EXPECT_GE(Get("stacked")->Height(), 3 * Get("plain")->Height());
    EXPECT_EQ(Get("joined")->Height(), Get("plain")->Height());
    // Equal widths show that a line break takes just the room of the blank in "4 - 10".
    EXPECT_EQ(Get("joined")->Width(), Get("plain")->Width());
    EXPECT_EQ(Get<Label>("joined")->Text(), "4\n-\n10");
}

// A price that no longer holds is struck through across its blanks too, where a plain text shows what is behind it.
TEST_F(WidgetTest, AStruckLabelDrawsALineThroughItsText) {
    Show(R"(<Column anchor="fill" justify="center" gap="40">
              <Label name="plain" text="1    1" fontSize="80" color="#FF0000"/>
              <Label name="struck" text="1    1" fontSize="80" color="#FF0000" strike="true"/>
            </Column>)");
    const Image shot = engine.Screenshot();
    const auto redAcrossTheMiddle = [&](std::string_view name) {
        const Vec2 centre = CenterOf(name);
        int red = 0;
        // Looks at a column of 13 pixels through the label's centre, which falls in the blanks
        // between the two digits, so that red there can come only from the strike. Image rows
        // count down from the top while screen positions count up from the bottom, hence the
        // flipped y.
        for (int dy = -6; dy <= 6; ++dy) {
            const Pixel& pixel = shot.At(static_cast<int>(centre.x), static_cast<int>(shot.Size().y - centre.y) + dy);
            red += pixel.r > 200 && pixel.g < 80;
        }
        return red;
    };
    EXPECT_EQ(redAcrossTheMiddle("plain"), 0);
    EXPECT_GT(redAcrossTheMiddle("struck"), 0);
}

TEST_F(WidgetTest, ATermFollowsTheLanguageUntilATextReplacesIt) {
    // Stands in for a language whose words change with the prefix. Setting the prefix tells the
    // labels nothing by itself; Changed() makes them ask again.
    struct Prefixing : Translator {
        std::optional<std::string> Translate(std::string_view term) const override {
            return prefix + std::string(term);
        }
        std::string prefix = "en:";
    };
    auto& translator = world.Emplace<Translator, Prefixing>();
    Show(R"(<Widget><Label name="a" term="Ok"/><Label name="b" term="Ok"/></Widget>)");
    EXPECT_EQ(Get<Label>("a")->Text(), "en:Ok");
    // Setting a text drops the term, so the later change of language leaves this label alone.
    Get<Label>("b")->SetText("mine");
    translator.prefix = "ko:";
    translator.Changed();
    EXPECT_EQ(Get<Label>("a")->Text(), "ko:Ok");
    EXPECT_EQ(Get<Label>("b")->Text(), "mine");
}

TEST_F(WidgetTest, TheDeepestPanelGetsTheTouchAndTheReleaseComesBeforeTheClick) {
    Show(R"(<Widget><DrawPanel name="front" depth="5"><Button name="a"/></DrawPanel>
                    <DrawPanel depth="1"><Button name="b"/></DrawPanel></Widget>)");
    Get<Button>("a")->OnPress([&](SceneObject&, bool down) { log += down ? "down " : "up "; });
    Get<Button>("a")->OnClick([&](SceneObject& object) {
        log += "click ";
        // The button destroys itself inside its own click, which uncovers "b" for the last tap.
        object.Destroy();
    });
    Get<Button>("b")->OnClick([&] { log += "behind"; });
    const Vec2 center = CenterOf("a");
    Get<Button>("a")->SetInteractable(false);
    // A disabled button logs nothing, yet still keeps the touch from "b" behind it; otherwise
    // "behind" would come first in the log.
    Tap(center);
    Get<Button>("a")->SetInteractable(true);
    // Letting go 200 pixels away gives "down up" without a click.
    Drag(center, {0, 200});
    Tap(center);
    Tap(center);
    EXPECT_EQ(log, "down up down up click behind");
}

// A grid told to centre its short rows puts a lone last cell in the middle, at the width of the full rows' cells;
// without it the cell keeps to the first column.
TEST_F(WidgetTest, AGridCentresARowItDoesNotFillWhenAskedTo) {
    Show(R"(<Column anchor="top left">
              <Grid name="centred" columns="4" gap="20" width="460" centreShortRows="true">
                <Widget name="a" height="50"/><Widget height="50"/><Widget height="50"/><Widget height="50"/>
                <Widget name="lone" height="50"/>
              </Grid>
              <Grid name="plain" columns="4" gap="20" width="460"><Widget name="first" height="50"/></Grid>
            </Column>)");
    // Three gaps of 20 leave 400 of the 460 units for four cells of 100. The lone cell keeps that
    // width and spans 180 to 280, around the grid's middle at 230.
    EXPECT_NEAR(Get("lone")->ScreenRect().Size().x, Get("a")->ScreenRect().Size().x, 0.5f);
    EXPECT_NEAR(CenterOf("lone").x, CenterOf("centred").x, 0.5f);
    EXPECT_NEAR(Get("first")->ScreenRect().min.x, Get("plain")->ScreenRect().min.x, 0.5f);
}

TEST_F(WidgetTest, DraggingACellScrollsAndSnapsWhileTappingClicks) {
    Show(R"(<ScrollView name="view" movement="horizontal" width="400" height="200">
              <Grid name="pages" columns="0" cell="400 200" component="CenterOnChild" pages="true">
                <Widget name="p0"/><Widget name="p1"/><Widget name="p2"/>
              </Grid></ScrollView>)");
    const auto view = Get<ScrollView>("view");
    const auto center = Get<CenterOnChild>("pages");
    view->onDragFinished.Add([&] { log += "end "; });
    center->onCenter.Add([&](SceneObject& page) { log += page.Name() + " "; });
    Get("p0")->Object().OnClick([&] { log += "click "; });
    center->CenterOn(Get("p0")->Object(), true);
    Tap(CenterOf("view"));
    // At 0.75 pixels a unit this pulls the pages by about 240 units, more than half a page of 400,
    // and the view settles on "p1" at offset 400.
    Drag(CenterOf("view"), {-180, 0});
    StepSeconds(1);
    EXPECT_NEAR(view->Offset().x, 400, 0.1f);
    EXPECT_FALSE(Get("p2")->IsVisible());

    view->SetActive(false);
    // Centring in a hidden view is not lost: once the view is active again, two steps bring it to
    // the third page at offset 800.
    center->CenterOn(Get("p2")->Object());
    view->SetActive(true);
    Step(2);
    EXPECT_NEAR(view->Offset().x, 800, 0.1f);
    // "end" appears once, for the drag; neither the tap nor the calls to CenterOn count as a
    // finished drag.
    EXPECT_EQ(log, "p0 click end p1 p2 ");
}

// Near a list's end several cells rest at the same place, so a drag that springs back keeps the one chosen there.
TEST_F(WidgetTest, ADragAtAListsEndKeepsItsCentredCell) {
    Show(R"(<ScrollView name="view" movement="horizontal" width="400" height="200">
              <Grid name="cells" columns="0" cell="100 200" component="CenterOnChild">
                <Widget name="c0"/><Widget name="c1"/><Widget name="c2"/><Widget name="c3"/><Widget name="c4"/>
                <Widget name="c5"/>
              </Grid></ScrollView>)");
    const auto center = Get<CenterOnChild>("cells");
    // Six cells of 100 units in a view of 400 can scroll by 200 at most. Centring "c4" would need
    // 250 and "c5" 350, so both rest at 200 and the offset alone cannot tell which was chosen.
    center->CenterOn(Get("c5")->Object(), true);
    Drag(CenterOf("c4"), {-40, 0});
    StepSeconds(1);
    EXPECT_EQ(center->CenteredObject().Get(), &Get("c5")->Object());
}

TEST_F(WidgetTest, AListSpringsBackFromBeyondItsEnd) {
    Show(R"(<List name="view" width="400" height="300"><Widget height="500"/></List>)");
    Drag(CenterOf("view"), {0, 400});
    // Content of 500 in a view of 300 ends at offset 200; the drag may pull past that while it
    // lasts, and the list then returns to exactly 200.
    EXPECT_GT(Get<ScrollView>("view")->Offset().y, 200);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Get<ScrollView>("view")->Offset().y, 200);
}

TEST_F(WidgetTest, TogglesSlidersAndTextFieldsAnswerThePlayer) {
    Show(R"(<DrawPanel><Column width="400"><Row><Tab name="a" on="true"/><Tab name="b"/></Row>
              <Slider name="slider"/><TextInput name="input" height="80" maxLength="3"/></Column></DrawPanel>)");
    Tap(CenterOf("b"));
    // A second tap on the chosen tab must leave it on, unlike a switch that goes off again.
    Tap(CenterOf("b"));
    EXPECT_FALSE(Get<Toggle>("a")->Value());
    EXPECT_TRUE(Get<Toggle>("b")->Value());

    // The drag ends beyond the slider's end, where the value stops at 1.
    Drag(CenterOf("slider"), {250, 0});
    EXPECT_EQ(Get<Slider>("slider")->Value(), 1);
    // NaN must not stay as the value, since it compares unequal even to itself; the slider falls
    // back to 0.
    Get<Slider>("slider")->SetValue(NAN);
    EXPECT_EQ(Get<Slider>("slider")->Value(), 0);

    Tap(CenterOf("input"));
    // The limit of 3 counts characters, not bytes: "a한글" fits with its seven bytes of UTF-8 and
    // "b" is dropped. Backspace then takes the whole of "글", three bytes, and leaves "a한".
    Input::Instance().Type("a한글b");
    Step();
    Input::Instance().PressKey(Key::Backspace);
    Step();
    EXPECT_EQ(Get<TextInput>("input")->Text(), "a한");
}

// A count over an icon, as on a booster's slot: a small picture is drawn from the atlas and joins the batch of what
// lies beneath it and what is written over it, while a large one stays a texture of its own between them.
TEST_F(WidgetTest, ASmallPictureIsDrawnInOneCallWithTheSpritesAndTextAroundIt) {
    for (const auto& [side, calls] : {std::pair{64, 1}, std::pair{400, 3}}) {
        Show(fmt::format(R"(<Widget name="slot" width="{0}" height="{0}"><Sprite sprite="Circle" anchor="fill"/>
                              <TextureWidget texture="UI/Textures/Booster_Accuracy" anchor="fill"/>
                              <Label text="9" anchor="bottom right"/></Widget>)",
                         side));
        // Renders a frame, whose draw calls LastCost() then reports.
        engine.Screenshot();
        EXPECT_EQ(engine.LastCost().drawCalls, calls) << side;
        // Without this the first slot would still be drawn, and counted, beside the second.
        UIRoot::Instance().Object().DestroyChildren();
        Step();
    }
}

// A large picture that fades in from nothing, as a screen's rays do, is drawn into its own texture only from the
// second frame that shows it, while in the first it would show no more than a trace; a visible one is drawn at once.
TEST_F(WidgetTest, AFaintLargePictureIsDrawnAFrameLater) {
    const SpriteArt& rays = *SpriteLibrary::Instance().Find("Rays");
    // The atlas is asked about a picture at a given scale, so this works out the one for a sprite
    // 1400 units wide, in screen pixels for each unit of the art.
    const float scale = 1400 / rays.size.x * Screen::Instance().Scale();
    for (const auto& [alpha, isDrawnAtOnce] : {std::pair{0.01f, false}, std::pair{0.5f, true}}) {
        UIAtlas::Instance().MakeRoom();
        Show(fmt::format(R"(<Sprite sprite="Rays" width="1400" height="1400" alpha="{}"/>)", alpha));
        engine.Screenshot();
        // At an alpha of 0.01 a pixel changes by less than 3 of 255 levels, so the frame can do
        // without the picture; at 0.5 its absence would show.
        EXPECT_EQ(UIAtlas::Instance().IsUndrawnOwnPicture(rays, scale), !isDrawnAtOnce) << alpha;
        engine.Screenshot();
        // The alpha has not changed since the first frame, so being shown a second time is enough
        // to get the picture drawn.
        EXPECT_FALSE(UIAtlas::Instance().IsUndrawnOwnPicture(rays, scale)) << alpha;
        UIRoot::Instance().Object().DestroyChildren();
        Step();
    }
}

TEST_F(WidgetTest, TheKitSheetIsDrawnInFewCallsWithNoTextClipped) {
    const auto sheet = Resources().Instantiate("UI/KitSheet", UIRoot::Instance().Object());
    Get<Label>("Title")->SetText("Widgets");
    Step();
    engine.Screenshot();
    EXPECT_LE(engine.LastCost().drawCalls, 10);
    for (const auto& label : sheet->GetComponentsInChildren<Label>()) {
        // Hidden labels are let off; a failure prints the text that did not fit.
        EXPECT_FALSE(label->IsVisible() && label->IsClipped()) << label->Text();
    }
}

}  // namespace
