/*
 * Checks the playtest tool's script reader, its target lookup and its script player against a
 * small panel whose layout is held in memory. The fixture builds the panel afresh for each test,
 * counts the clicks on its button and steps the engine for the player. Most tests hand script text
 * to `Play` or `FailureOf`, then judge the returned failure, the click count or the state of the
 * panel. Scripts within one test share that panel and counter, so their order matters. Delayed
 * changes are scheduled with `Invoke` before the script that has to meet them.
 */
#include <sstream>
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/FolderSource.h"
#include "engine/scene/Binder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/containers/ScrollView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemorySource.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/ScriptPlayer.h"
#include "tools/playtest/Target.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A screen with the kinds of field that scripts reach.
struct Panel : Component {
    // The names bound here are those that scripts write after the dot, as in `Panel.m_ok`, and
    // those that the layout gives as ids. The layout repeats the id `m_rows` three times to fill
    // the list, and declares `m_unset` absent so that a bound but empty field can be tested.
    void Bind(Binder& bind) override { bind(FIELD(m_ok), FIELD(m_rows), FIELD(m_unset)); }

    Ref<SceneObject> m_ok;
    Refs<SceneObject> m_rows;
    Ref<SceneObject> m_unset;
};

// The list holds more than it shows: three rows of 160 and two gaps of 8 make 496 in a height of
// 240, which leaves 256 to scroll. `Cover` starts switched off, and tests turn it on to block
// everything beneath it.
constexpr std::string_view kPanel = R"(
<DrawPanel component="Panel" absent="m_unset">
  <Column width="600" gap="16">
    <Label name="Greeting" text="Hello, angler"/>
    <Button id="m_ok" text="OK" style="primary"/>
    <Button name="Hidden" text="Later" active="false"/>
    <List name="Rows" height="240" gap="8">
      <Widget id="m_rows" height="160"/><Widget id="m_rows" height="160"/><Widget id="m_rows" height="160"/>
    </List>
  </Column>
  <DrawPanel name="Cover" depth="10" active="false"><Sprite sprite="Rect" anchor="fill" blocks="true"/></DrawPanel>
</DrawPanel>)";

class ScriptPlayerTest : public EngineFixture {
protected:
    // The component must be registered before the layout is instantiated, because the layout names
    // it by the string "Panel". The closing `Step` gives the new screen a frame before the first
    // script touches it.
    ScriptPlayerTest() {
        world.Emplace<AssetLibrary>(std::make_shared<FolderSource>("content/resources"));
        ComponentRegistry::Instance().AddAs<Panel>("Panel");
        const auto source = std::make_shared<MemorySource>();
        source->files["Panel.xml"] = kPanel;
        screen = AssetLibrary(source, &Resources()).Instantiate("Panel", UIRoot::Instance().Object());
        screen->GetComponent<Panel>()->m_ok->OnClick([this] { ++clicks; });
        Step();
    }

    // A new `ScriptPlayer` serves each call, so leanings hold for one script, while the panel,
    // `clicks` and `out` carry over to the next. Text that cannot be parsed leaves as an exception
    // and not as a returned failure.
    std::optional<ScriptPlayer::Failure> Play(std::string_view text, const std::vector<std::string>& leanings = {}) {
        ScriptPlayer player(
            engine, [this] { Step(); }, out);
        player.LeanTo(leanings);
        return player.Play(Script::Parse(text));
    }
    /// Empty when the script passed.
    std::string FailureOf(std::string_view text, const std::vector<std::string>& leanings = {}) {
        const auto failure = Play(text, leanings);
        return failure ? failure->reason : "";
    }
    // A bare name reaches below the direct children: `Greeting` is found although it sits inside
    // `Column`. The result is dereferenced at once, so the path must exist.
    SceneObject& Find(std::string_view path) { return *screen->Find(path); }

    Ref<SceneObject> screen;
    int clicks = 0;
    std::ostringstream out;
};

TEST(ScriptTest, ReadsEachStepAndNamesTheLineOfAWrongOne) {
    const Script script = Script::Parse(
        "# a comment\n\nwait Title.m_start 3\r\nexpect Title/Name  \"  Gone, fishing \"\nmove -12 40.5\nmonkey 20\n"
        "storm 2.5\nhome Lobby.m_tab 60 Result.m_on Popup.m_ok\ndisk full\nplayer 3\nplayer 2\n");
    ASSERT_EQ(script.steps.size(), 9);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[0].number, 3);
    EXPECT_EQ(script.steps[1].text, "  Gone, fishing ");
    EXPECT_EQ(script.steps[2].secondNumber, 40.5f);
    EXPECT_EQ(script.steps[3].count, 20);
    EXPECT_EQ(script.steps[4].number, 2.5f);
    EXPECT_THAT(script.steps[5].exits, testing::ElementsAre("Result.m_on", "Popup.m_ok"));
    EXPECT_EQ(script.steps[6].text, "full");
    EXPECT_EQ(script.steps[8].count, 2);
    // The highest `player` number counts, not the last one: the script ends with `player 2` after
    // `player 3`.
    EXPECT_EQ(script.Players(), 3);
    EXPECT_EQ(Script::Parse("dump\n").Players(), 1);

    for (const char* wrong : {"jump A",    "wait",   "wait A -1",   "expect A",         "sleep soon",
                              "tap A B",   "move 1", "release now", "shot picture.jpg", "monkey 0",
                              "storm -1",  "home",   "home A soon", "balances now",     "disk",
                              "disk half", "player", "player 0",    "player 5",         "player two"}) {
        try {
            Script::Parse(std::string("dump\n") + wrong);
            ADD_FAILURE() << wrong;
        } catch (const Script::Error& error) {
            EXPECT_EQ(error.line, 2) << wrong;
        }
    }
}

TEST_F(ScriptPlayerTest, TargetsReachScreensFieldsListsAndChildren) {
    std::string why;
    EXPECT_EQ(Target::Find("Panel.m_ok", why), screen->GetComponent<Panel>()->m_ok);
    EXPECT_EQ(Target::Find("Panel.m_rows[2]", why), screen->GetComponent<Panel>()->m_rows[2]);
    EXPECT_EQ(Target::Find("Panel/Column/Greeting", why), &Find("Greeting"));
    // A target path goes downwards only, so `..` does not lead to a parent.
    EXPECT_EQ(Target::Find("Panel.m_rows[0]/..", why), nullptr);

    const std::pair<const char*, const char*> wrong[] = {
        {"Lobby", "there is no Lobby"},
        {"Panel.m_none", "no field \"m_none\""},
        {"Panel.m_unset", "Panel.m_unset is unset"},
        {"Panel.m_rows", "a list of 3: give an index"},
        {"Panel.m_rows[3]", "has 3 elements"},
        {"Panel.m_ok[0]", "is no list"},
        {"Panel/Nothing", "nothing called Nothing"},
        {"Panel[1]", "is not a target"},
    };
    for (const auto& [target, reason] : wrong) {
        // Cleared for each target, so that a reason left by the one before cannot satisfy the
        // check.
        why.clear();
        EXPECT_EQ(Target::Find(target, why), nullptr) << target;
        EXPECT_THAT(why, HasSubstr(reason)) << target;
    }
}

TEST_F(ScriptPlayerTest, TapsGoThroughHitTestingSoThatHiddenAndCoveredTargetsFail) {
    // The second tap aims at the label inside the button, and the button still receives it, which
    // makes two clicks. The failure below names the full path, with `Column`, although the script
    // leaves it out.
    EXPECT_EQ(FailureOf("tap Panel.m_ok\ntap Panel.m_ok/Label\nexpect Panel.m_ok OK"), "");
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(FailureOf("tap Panel/Greeting"), HasSubstr("nothing at Panel/Column/Greeting takes a touch"));

    const auto hidden = Play("dump\ntap Panel/Hidden");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->line, 2);
    EXPECT_THAT(hidden->reason, HasSubstr("Hidden is switched off"));

    Find("Cover").SetActive(true);
    Step();
    const auto covered = Play("tap Panel.m_ok");
    ASSERT_TRUE(covered);
    EXPECT_THAT(covered->reason, HasSubstr("covered by Panel/Cover"));
    EXPECT_THAT(covered->screen,
                AllOf(HasSubstr("\"Hello, angler\""), HasSubstr("m_ok = Panel.m_ok [Panel/Column/m_ok is covered")));
    // The refused tap must not have reached the button, so the count stays at two.
    EXPECT_EQ(clicks, 2);

    // A cover that goes within a moment, as a popup's touch blocker does, only delays the tap.
    screen->GetComponent<Panel>()->Invoke({"Uncover", {screen.Get(), [this] { Find("Cover").SetActive(false); }}}, 1);
    EXPECT_EQ(FailureOf("tap Panel.m_ok"), "");
    EXPECT_EQ(clicks, 3);
}

TEST_F(ScriptPlayerTest, WaitsFollowTheClockAndFailWithWhatWasMissing) {
    // `Hidden` appears after 2 seconds. `gone` with a limit of 0 passes at once because it starts
    // switched off, and `wait` returns when it appears and not when its 3 seconds are over, hence
    // the elapsed time of about 2.
    screen->GetComponent<Panel>()->Invoke({"Show", {screen.Get(), [this] { Find("Hidden").SetActive(true); }}}, 2);
    const TimeSpan start = clock.Elapsed();
    EXPECT_EQ(FailureOf("gone Panel/Hidden 0\nwait Panel/Hidden 3\ntap Panel/Hidden"), "");
    EXPECT_NEAR((clock.Elapsed() - start).TotalSeconds(), 2, 0.2);

    const auto late = Play("sleep 1\ngone Panel/Hidden 0.5");
    ASSERT_TRUE(late);
    EXPECT_THAT(late->reason, HasSubstr("still shown after 0.5 s"));
    const auto missing = Play("wait Panel/Later 1");
    ASSERT_TRUE(missing);
    EXPECT_THAT(missing->reason, HasSubstr("nothing called Later"));
    // `expect` compares the whole text: "Hello" is the start of "Hello, angler" and still fails.
    const auto wrongText = Play("expect Panel/Greeting Hello");
    ASSERT_TRUE(wrongText);
    EXPECT_THAT(wrongText->reason, HasSubstr("shows \"Hello, angler\", not \"Hello\""));
}

TEST_F(ScriptPlayerTest, AHeldFingerDragsAListAndAMonkeyLeavesNoFault) {
    // The upward drag of 200 has to move the list by more than 100; the sleep lets it go on after
    // the release. The bare `release` afterwards fails because this script has already lifted its
    // finger.
    EXPECT_EQ(FailureOf("press Panel.m_rows[0]\nmove 0 200\nrelease\nsleep 1"), "");
    EXPECT_GT(Find("Rows").GetComponent<ScrollView>()->Offset().y, 100);
    EXPECT_THAT(Play("release")->reason, HasSubstr("no finger is down"));
    EXPECT_EQ(FailureOf("monkey 50"), "");
}

TEST_F(ScriptPlayerTest, TheMonkeyTouchesWhatAnswersATouchUnlessItIsCovered) {
    const auto objects = [] {
        std::vector<std::string> names;
        for (const UISystem::Touchable& each : UISystem::Instance().Touchables()) {
            names.push_back(each.widget->Object().Name());
        }
        return names;
    };
    EXPECT_THAT(objects(), testing::AllOf(testing::Contains("m_ok"), testing::Not(testing::Contains("Hidden")),
                                          testing::Not(testing::Contains("Greeting"))));
    // At one hit in twenty, blind touches would give about 5 clicks in 100 steps, so more than 15
    // shows that the monkey picks among the touchable widgets.
    EXPECT_EQ(FailureOf("monkey 100"), "");
    // A touch anywhere would find the button in one step of about twenty.
    EXPECT_GT(clicks, 15);

    Find("Cover").SetActive(true);
    Step();
    // The covering sprite blocks touches without answering any, so it is not listed itself and the
    // list becomes empty.
    EXPECT_THAT(objects(), testing::IsEmpty());
}

TEST_F(ScriptPlayerTest, ALeaningDrawsTheMonkeyToWhatItNames) {
    EXPECT_EQ(FailureOf("monkey 100"), "");
    // Keeps the count of the run without leanings as the measure for the two runs below, and sets
    // the counter back to zero for the first of them.
    const int alone = std::exchange(clicks, 0);
    // The list below the panel takes most of the touches that went to the button.
    EXPECT_EQ(FailureOf("monkey 100", {"Panel/Rows"}), "");
    EXPECT_LT(clicks, alone / 2);
    clicks = 0;
    EXPECT_EQ(FailureOf("monkey 100", {"Panel/m_ok"}), "");
    EXPECT_GT(clicks, alone);
    // A leaning is a screen, a slash and one name. A missing screen, an empty name and a longer
    // path are all refused, while `Panel/m_ok` is accepted although the button sits inside
    // `Column`.
    for (const char* wrong : {"m_ok", "/m_ok", "Panel/", "Panel/Column/m_ok"})
        EXPECT_THROW(Play("sleep 1", {wrong}), std::invalid_argument) << wrong;
}

TEST_F(ScriptPlayerTest, HomeKeepsTryingUntilItsTargetCanBeTouched) {
    Find("Cover").SetActive(true);
    Step();
    EXPECT_THAT(FailureOf("home Panel.m_ok 2"), AllOf(HasSubstr("within 2 s"), HasSubstr("covered by Panel/Cover")));
    // The cover goes after 3 seconds, within the 10 that `home` is given now but beyond the 2 of
    // the failing script above.
    screen->GetComponent<Panel>()->Invoke({"Uncover", {screen.Get(), [this] { Find("Cover").SetActive(false); }}}, 3);
    EXPECT_EQ(FailureOf("home Panel.m_ok 10\ntap Panel.m_ok"), "");
    // The one click comes from the `tap` step: `home` ends once its target can be touched and does
    // not press it.
    EXPECT_EQ(clicks, 1);
    // Without a sandbox of the game's own there is nothing to storm or compare.
    EXPECT_THAT(FailureOf("storm 1"), HasSubstr("no sandbox"));
    EXPECT_THAT(FailureOf("balances"), HasSubstr("no sandbox"));
}

TEST_F(ScriptPlayerTest, AFaultOfTheGameFailsTheStep) {
    // Clears `Faulted` before a fault is raised on purpose. `Play` builds its `ScriptPlayer` after
    // this, so the clearing cannot touch anything that the player sets up.
    scene.Faulted.Clear();
    screen->GetComponent<Panel>()->Invoke({"Fail", {screen.Get(), [] { throw std::runtime_error("a broken hook"); }}},
                                          0.5f);
    const auto failure = Play("sleep 0.2\nsleep 1");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 2);
    EXPECT_THAT(failure->reason, HasSubstr("a broken hook"));
}

TEST_F(ScriptPlayerTest, TheKitSheetIsListedAndPictured) {
    Resources().Instantiate("UI/KitSheet", UIRoot::Instance().Object());
    TemporaryFolder pictures;
    const std::string shot = (pictures.Path() / "kit.png").string();
    // The short sleep gives the new sheet some frames before it is listed and pictured.
    EXPECT_EQ(FailureOf("sleep 0.1\ndump\nshot " + shot), "");
    EXPECT_THAT(out.str(), AllOf(HasSubstr("KitSheet\n"), HasSubstr("\"Striped Perch\""), HasSubstr("Close [touch]")));
    EXPECT_GT(std::filesystem::file_size(shot), 1000);
}

}  // namespace
