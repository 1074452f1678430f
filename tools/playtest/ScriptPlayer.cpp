#include "tools/playtest/ScriptPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/Random.h"
#include "base/World.h"
#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "core/popups/PanelRegistry.h"
#include "engine/Engine.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/widgets/Label.h"
#include "tools/playtest/SceneReport.h"
#include "tools/playtest/Storm.h"
#include "tools/playtest/Target.h"
#include "tools/playtest/TouchPoint.h"

namespace {

/// A text may still be counting up or coming in when `expect` first looks.
constexpr float kExpectGrace = 2;
/// A popup may still be easing in, with touches blocked, when a script taps it.
constexpr float kTouchGrace = 2;
/// A touch has one phase a frame; the widgets see the release in the frame after it.
constexpr int kFramesAfterRelease = 2;
/// A move is spread over frames, as a finger's is, so that scroll views feel its speed.
constexpr int kMoveFrames = 8;
/// Of the random steps of `monkey`. Most touch something that answers a touch; a few touch anywhere, swipe across
/// the screen as between the lobby's pages, press the back key, go to the background for a while, or hold a finger
/// down, dragged up, as a cast and a fight ask.
constexpr double kBackChance = 0.1;
constexpr double kPauseChance = 0.02;
constexpr double kSwipeChance = 0.08;
constexpr double kHoldChance = 0.08;
constexpr double kAnywhereChance = 0.1;
constexpr double kDragChance = 0.15;
constexpr float kLongestDrag = 400;
constexpr float kShortestPull = 100;
constexpr float kLongestPull = 500;
constexpr float kShortestSwipe = 0.4f;
constexpr float kLongestSwipe = 0.9f;
constexpr float kLongestHold = 2;
/// What answers the finger going down, as the pull handle of a cast and the reel of a fight do, and a touch area this
/// large, are mostly held, and for longer: a cast is pulled and let go, and a fish is landed by a finger that stays
/// down.
constexpr float kLargeArea = 0.2f;
constexpr double kPressedHoldChance = 0.7;
constexpr float kLongestFightHold = 45;
/// What answers a press is rare, and the heart of the game: it is chosen this many times as often as a button.
constexpr int kPressedWeight = 25;
/// A player waits now and then; on a screen that asks for patience, such as the search for an opponent, mostly.
constexpr double kWaitChance = 0.04;
constexpr double kPatientChance = 0.8;
constexpr float kLongestWait = 20;
constexpr std::string_view kPatientScreens[] = {"PanelVsMatching"};
constexpr int kFewestFrames = 2;
constexpr int kMostFrames = 30;
constexpr int kLongestPauseFrames = 600;
/// A `home` presses the back key about once a second until its target can be touched.
constexpr int kFramesBetweenBacks = 60;
/// The client hears of a change to its balances a moment after the sandbox has made it.
constexpr float kBalanceGrace = 5;

/// The text of the object's label, or else of the first label inside it.
std::optional<std::string> TextOf(const SceneObject& object) {
    const Ref<Label> label = object.GetComponentInChildren<Label>();
    return label ? std::optional(label->Text()) : std::nullopt;
}

/// What answers the finger going down and up but no tap, such as a pull handle or a reel.
bool AnswersPress(const UISystem::Touchable& touchable) {
    const PointerHandlers* handlers = touchable.widget->Object().Handlers();
    return handlers && handlers->press && !handlers->click;
}

/// Whether a touch would land on the target now.
bool IsReachable(const std::string& target, std::string& why) {
    const Ref<SceneObject> object = Target::Find(target, why);
    return object && TouchPoint::Find(*object, why);
}

/// Whether a screen that asks the player to wait is shown.
bool AsksForPatience() {
    const PanelRegistry* registry = World::Current().Find<PanelRegistry>();
    if (!registry) return false;
    const std::vector<std::string> shown = registry->ShownScreens();
    return std::ranges::any_of(shown, [](const std::string& screen) {
        return std::ranges::find(kPatientScreens, screen) != std::end(kPatientScreens);
    });
}

std::string Quoted(const std::optional<std::string>& text) { return text ? fmt::format("\"{}\"", *text) : "no text"; }

}  // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, std::function<void()> frame, std::ostream& out)
    : m_engine(engine), m_clock(Service<Clock>()), m_random(Service<Random>()), m_frame(std::move(frame)), m_out(out) {
    Scene::Instance().Faulted.Add(this, [this](const std::string& fault) {
        if (m_fault.empty()) m_fault = fault;
    });
}

ScriptPlayer::~ScriptPlayer() = default;

std::optional<ScriptPlayer::Failure> ScriptPlayer::Play(std::span<const Script::Step> steps) {
    for (const Script::Step& step : steps) {
        try {
            Run(step);
        } catch (const StepFailed& failure) {
            if (std::exchange(m_finger, std::nullopt)) Input::Instance().Release();
            return Failure{step.line, step.source, failure.reason, SceneReport::Describe()};
        } catch (const std::exception& error) {
            return Failure{step.line, step.source, error.what(), SceneReport::Describe()};
        }
    }
    if (m_finger) Release();
    return std::nullopt;
}

void ScriptPlayer::Run(const Script::Step& step) {
    switch (step.verb) {
        case Script::Verb::Wait: WaitFor(step, true); break;
        case Script::Verb::Gone: WaitFor(step, false); break;
        case Script::Verb::Expect: Expect(step); break;
        case Script::Verb::Sleep: Until([] { return false; }, step.number); break;
        case Script::Verb::Tap: Tap(step.target); break;
        case Script::Verb::Press: Press(step.target); break;
        case Script::Verb::Move: Move({step.number, step.secondNumber}); break;
        case Script::Verb::Release: Release(); break;
        case Script::Verb::Back:
            Input::Instance().PressKey(Key::Back);
            Frames(kFramesAfterRelease);
            break;
        case Script::Verb::Shot: m_engine.SaveScreenshot(step.text); break;
        case Script::Verb::Dump: m_out << SceneReport::Describe() << std::flush; break;
        case Script::Verb::Monkey: Monkey(step.count); break;
        case Script::Verb::Storm: RunStorm(step.number > 0 ? step.number : m_sandbox.stormMinutes); break;
        case Script::Verb::Home: GoHome(step); break;
        case Script::Verb::Balances: CompareBalances(); break;
        case Script::Verb::Disk: ChangeDisk(step.text); break;
        case Script::Verb::Player: break;
    }
}

void ScriptPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_frame();
        NoteShownScreens();
        if (!m_fault.empty()) Fail("the game reported a fault: " + std::exchange(m_fault, {}));
    }
}

void ScriptPlayer::NoteShownScreens() {
    const PanelRegistry* registry = World::Current().Find<PanelRegistry>();
    if (!m_wandering || !registry) return;
    for (std::string& screen : registry->ShownScreens()) m_opened.insert(std::move(screen));
}

template <class Condition>
bool ScriptPlayer::Until(const Condition& condition, float seconds) {
    const TimeSpan end = m_clock.Elapsed() + TimeSpan::FromSeconds(seconds);
    while (!condition()) {
        if (m_clock.Elapsed() >= end) return false;
        Frames(1);
    }
    return true;
}

Vec2 ScriptPlayer::Reach(const std::string& target) {
    std::string why;
    std::optional<Vec2> point;
    const auto reached = [&] {
        const Ref<SceneObject> object = Target::Find(target, why);
        point = object ? TouchPoint::Find(*object, why) : std::nullopt;
        return point.has_value();
    };
    if (!Until(reached, kTouchGrace)) Fail(why);
    return *point;
}

void ScriptPlayer::WaitFor(const Script::Step& step, bool shown) {
    std::string why;
    const auto isShown = [&] {
        const Ref<SceneObject> object = Target::Find(step.target, why);
        return object && TouchPoint::IsShown(*object, why);
    };
    if (Until([&] { return isShown() == shown; }, step.number)) return;
    Fail(shown ? fmt::format("{} did not show within {} s: {}", step.target, step.number, why)
               : fmt::format("{} was still shown after {} s", step.target, step.number));
}

void ScriptPlayer::Expect(const Script::Step& step) {
    std::string why;
    std::optional<std::string> text;
    const bool matched = Until(
        [&] {
            const Ref<SceneObject> object = Target::Find(step.target, why);
            text = object ? TextOf(*object) : std::nullopt;
            return text == step.text;
        },
        kExpectGrace);
    if (matched) return;
    if (!Target::Find(step.target, why)) Fail(why);
    Fail(fmt::format("{} shows {}, not \"{}\"", step.target, Quoted(text), step.text));
}

void ScriptPlayer::Tap(const std::string& target) {
    if (m_finger) Fail("a finger is already down: release it first");
    const Vec2 point = Reach(target);
    Input::Instance().Press(point);
    Frames(1);
    Input::Instance().Release();
    Frames(kFramesAfterRelease);
}

void ScriptPlayer::Press(const std::string& target) {
    if (m_finger) Fail("a finger is already down: release it first");
    m_finger = Reach(target);
    Input::Instance().Press(*m_finger);
    Frames(1);
}

void ScriptPlayer::Move(Vec2 by) {
    if (!m_finger) Fail("no finger is down: press first");
    const Vec2 start = *m_finger;
    const Vec2 pixels = by * Screen::Instance().Scale();
    for (int i = 1; i <= kMoveFrames; ++i) {
        m_finger = start + pixels * (static_cast<float>(i) / kMoveFrames);
        Input::Instance().Move(*m_finger);
        Frames(1);
    }
}

void ScriptPlayer::Release() {
    if (!m_finger) Fail("no finger is down: press first");
    m_finger.reset();
    Input::Instance().Release();
    Frames(kFramesAfterRelease);
}

void ScriptPlayer::Monkey(int steps) {
    const Wandering wandering(m_wandering);
    for (int i = 0; i < steps; ++i) MonkeyStep();
}

void ScriptPlayer::MonkeyStep() {
    const Vec2 size(Screen::Instance().Size());
    const auto anywhere = [&] { return Vec2(m_random.Range(0.0f, size.x), m_random.Range(0.0f, size.y)); };
    double roll = m_random.Range(0.0f, 1.0f);
    const auto drawn = [&roll](double chance) { return (roll -= chance) < 0; };
    if (AsksForPatience() && m_random.Chance(kPatientChance)) {
        Until([] { return false; }, m_random.Range(1.0f, kLongestWait));
    } else if (drawn(kBackChance)) {
        Input::Instance().PressKey(Key::Back);
    } else if (drawn(kPauseChance)) {
        m_engine.SetPaused(true);
        Frames(m_random.Range(1, kLongestPauseFrames));
        m_engine.SetPaused(false);
    } else if (drawn(kSwipeChance)) {
        const float across = m_random.Range(kShortestSwipe, kLongestSwipe) * size.x;
        const Vec2 from(size.x / 2, m_random.Range(0.3f, 0.7f) * size.y);
        Drag(from, Vec2(m_random.Chance(0.5) ? across : -across, 0));
    } else if (drawn(kWaitChance)) {
        Until([] { return false; }, m_random.Range(1.0f, kLongestWait));
    } else if (drawn(kAnywhereChance)) {
        TouchAt(anywhere(), false);
    } else {
        const std::vector<UISystem::Touchable> touchables = UISystem::Instance().Touchables();
        if (touchables.empty()) {
            TouchAt(anywhere(), false);
        } else {
            const UISystem::Touchable& chosen = Choose(touchables);
            const Vec2 area = chosen.widget->ScreenRect().Size();
            TouchAt(chosen.pixels, AnswersPress(chosen) || area.x * area.y >= kLargeArea * size.x * size.y);
        }
    }
    Frames(m_random.Range(kFewestFrames, kMostFrames));
}

void ScriptPlayer::LeanTo(const std::vector<std::string>& leanings) {
    m_leanings.clear();
    for (const std::string& each : leanings) {
        const size_t slash = each.find('/');
        if (slash == 0 || slash == std::string::npos || slash + 1 == each.size() ||
            each.find('/', slash + 1) != std::string::npos)
            throw std::invalid_argument(fmt::format("\"{}\" is no leaning: write Screen/name", each));
        m_leanings.push_back({each.substr(0, slash), each.substr(slash + 1)});
    }
}

bool ScriptPlayer::IsLeanedTo(const SceneObject& object) const {
    return std::ranges::any_of(m_leanings, [&object](const Leaning& leaning) {
        const SceneObject* at = &object;
        while (at && at->Name() != leaning.name) at = at->Parent();
        while (at && at->Name() != leaning.screen) at = at->Parent();
        return at != nullptr;
    });
}

const UISystem::Touchable& ScriptPlayer::Choose(const std::vector<UISystem::Touchable>& touchables) {
    const auto weight = [this](const UISystem::Touchable& each) {
        return AnswersPress(each) || IsLeanedTo(each.widget->Object()) ? kPressedWeight : 1;
    };
    int total = 0;
    for (const UISystem::Touchable& each : touchables) total += weight(each);
    int drawn = m_random.Range(0, total);
    for (const UISystem::Touchable& each : touchables) {
        if ((drawn -= weight(each)) < 0) return each;
    }
    return touchables.back();
}

void ScriptPlayer::TouchAt(Vec2 at, bool held) {
    if (m_random.Chance(held ? kPressedHoldChance : kHoldChance)) {
        // A fight is won by holding on: the long holds are the likelier.
        const float share = m_random.Range(0.0f, 1.0f);
        return Hold(at, held ? kLongestFightHold * (1 - share * share * share) : m_random.Range(0.1f, kLongestHold));
    }
    if (!m_random.Chance(kDragChance)) return Drag(at, Vec2(0));
    const Vec2 by(m_random.Range(-kLongestDrag, kLongestDrag), m_random.Range(-kLongestDrag, kLongestDrag));
    Drag(at, by * Screen::Instance().Scale());
}

std::string ScriptPlayer::RandomStep() {
    const Wandering wandering(m_wandering);
    try {
        MonkeyStep();
        return {};
    } catch (const StepFailed& failure) {
        if (std::exchange(m_finger, std::nullopt)) Input::Instance().Release();
        return failure.reason + "\nOn the screen:\n" + SceneReport::Describe();
    }
}

void ScriptPlayer::Drag(Vec2 from, Vec2 pixels) {
    Input::Instance().Press(from);
    Frames(1);
    if (pixels != Vec2(0)) {
        m_finger = from;
        Move(pixels / Screen::Instance().Scale());
    }
    m_finger.reset();
    Input::Instance().Release();
}

void ScriptPlayer::Hold(Vec2 at, float seconds) {
    m_finger = at;
    Input::Instance().Press(at);
    Frames(1);
    Move(Vec2(0, -m_random.Range(kShortestPull, kLongestPull)));
    Until([] { return false; }, seconds);
    m_finger.reset();
    Input::Instance().Release();
}

void ScriptPlayer::RunStorm(float minutes) {
    if (!m_sandbox.storm) Fail("there is no sandbox to storm: the game plays against a server that was given");
    Storm& storm = *m_sandbox.storm;
    storm.SetRaging(true);
    const TimeSpan end = m_clock.Elapsed() + TimeSpan::FromSeconds(minutes * 60);
    int steps = 0;
    const Wandering wandering(m_wandering);
    try {
        for (; m_clock.Elapsed() < end; ++steps) {
            MonkeyStep();
            if (m_sandbox.alongside) m_sandbox.alongside();
        }
    } catch (...) {
        storm.SetRaging(false);
        throw;
    }
    storm.SetRaging(false);
    m_out << fmt::format("storm of {} min: {} random steps, {}\n", minutes, steps, storm.Summary()) << std::flush;
}

void ScriptPlayer::GoHome(const Script::Step& step) {
    const TimeSpan end = m_clock.Elapsed() + TimeSpan::FromSeconds(step.number);
    std::string why;
    for (;;) {
        if (IsReachable(step.target, why)) return;
        if (m_clock.Elapsed() >= end) {
            Fail(fmt::format("{} could not be reached within {} s: {}", step.target, step.number, why));
        }
        const auto exit = std::find_if(step.exits.begin(), step.exits.end(), [](const std::string& each) {
            std::string ignored;
            return IsReachable(each, ignored);
        });
        if (exit != step.exits.end()) {
            Tap(*exit);
        } else {
            Input::Instance().PressKey(Key::Back);
        }
        Frames(kFramesBetweenBacks);
    }
}

void ScriptPlayer::CompareBalances() {
    if (!m_sandbox.balanceDifference) Fail("there is no sandbox to compare with");
    std::string difference;
    if (!Until([&] { return (difference = m_sandbox.balanceDifference()).empty(); }, kBalanceGrace)) Fail(difference);
}

void ScriptPlayer::ChangeDisk(const std::string& state) {
    if (state == "free") {
        if (m_diskFiller) m_diskFiller->Free();
        return;
    }
    const UserFolders* folders = World::Current().Find<UserFolders>();
    if (!folders) Fail("the game has no data folder to fill");
    if (!m_diskFiller) m_diskFiller.emplace(folders->data);
    if (const std::string trouble = m_diskFiller->Fill(); !trouble.empty()) Fail(trouble);
}
