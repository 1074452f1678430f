#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/Tracked.h"
#include "engine/scene/Math.h"
#include "engine/ui/UISystem.h"
#include "tools/playtest/DiskFiller.h"
#include "tools/playtest/Script.h"

class Clock;
class Engine;
class Random;
class Storm;

/// Plays a script on the game of the current world, as a player's finger and back key would.
///
/// Time is the world's clock: on a stepped clock a script plays as fast as the processor allows. A fault that the
/// scene reports fails the step in which it happened.
class ScriptPlayer : public Tracked {
public:
    /// The step that failed, and why.
    struct Failure {
        int line = 0;
        std::string step;
        std::string reason;
        /// What was on the screen then.
        std::string screen;
    };

    /// What `storm` and `balances` reach in the game's own sandbox; without it they fail.
    struct Sandbox {
        /// Not owned.
        Storm* storm = nullptr;
        /// Empty when the client and the sandbox agree, else how they differ.
        std::function<std::string()> balanceDifference;
        /// Of a `storm` that names none.
        float stormMinutes = 1;
        /// Runs between the random steps of a `storm`, such as to let the other players take theirs.
        std::function<void()> alongside;
    };

    /// `frame` runs one frame of the game, with whatever has to be pumped beside it. `dump` goes to `out`.
    ScriptPlayer(Engine& engine, std::function<void()> frame, std::ostream& out);
    ~ScriptPlayer();

    void SetSandbox(Sandbox sandbox) { m_sandbox = std::move(sandbox); }
    /// Leans the random steps towards what a player of some bent touches: each `Screen/name` is an object called
    /// `name` below one called `Screen`, and what answers a touch within it is chosen as often as a pull handle.
    void LeanTo(const std::vector<std::string>& leanings);
    /// One random step of `monkey`, such as while another player's storm rages; empty, or else why it failed.
    std::string RandomStep();
    /// The layouts of every screen that was shown in a frame of this player's random steps so far.
    const std::set<std::string>& OpenedScreens() const { return m_opened; }

    /// Stops at the first step that fails, and tells which.
    std::optional<Failure> Play(const Script& script) { return Play(script.steps); }
    /// The same for some of a script's steps; a finger that is still down is lifted at their end. A `player` step,
    /// which chooses who plays, does nothing here.
    std::optional<Failure> Play(std::span<const Script::Step> steps);

private:
    /// Thrown by a step that fails.
    struct StepFailed {
        std::string reason;
    };
    /// Of `LeanTo`.
    struct Leaning {
        std::string screen;
        std::string name;
    };
    /// Marks the random steps, however they end.
    struct Wandering {
        explicit Wandering(bool& flag) : flag(flag) { flag = true; }
        ~Wandering() { flag = false; }
        bool& flag;
    };

    void Run(const Script::Step& step);
    void Frames(int count);
    void NoteShownScreens();
    /// Runs frames until `condition` holds; false when `seconds` of the clock have passed first.
    template <class Condition>
    bool Until(const Condition& condition, float seconds);
    Vec2 Reach(const std::string& target);
    void WaitFor(const Script::Step& step, bool shown);
    void Expect(const Script::Step& step);
    void Tap(const std::string& target);
    void Press(const std::string& target);
    void Move(Vec2 by);
    void Release();
    void Monkey(int steps);
    /// One random touch, drag, swipe, hold, back key, wait, or a while in the background.
    void MonkeyStep();
    /// One of them at random, what answers a press and what the player leans towards more often than the rest.
    const UISystem::Touchable& Choose(const std::vector<UISystem::Touchable>& touchables);
    bool IsLeanedTo(const SceneObject& object) const;
    /// A tap, drag or hold, at random; what is to be `held` is held more often, and for longer.
    void TouchAt(Vec2 at, bool held);
    /// A touch at `from` that moves by `pixels` before it lifts.
    void Drag(Vec2 from, Vec2 pixels);
    /// A finger held down at `at` and pulled up, for `seconds`.
    void Hold(Vec2 at, float seconds);
    void RunStorm(float minutes);
    void GoHome(const Script::Step& step);
    void CompareBalances();
    void ChangeDisk(const std::string& state);
    [[noreturn]] static void Fail(std::string reason) { throw StepFailed{std::move(reason)}; }

    Engine& m_engine;
    const Clock& m_clock;
    Random& m_random;
    std::function<void()> m_frame;
    Sandbox m_sandbox;
    std::ostream& m_out;
    std::optional<Vec2> m_finger;
    std::string m_fault;
    /// Made by the first `disk full`; what it took is freed at the end of the play at the latest.
    std::optional<DiskFiller> m_diskFiller;
    std::set<std::string> m_opened;
    std::vector<Leaning> m_leanings;
    bool m_wandering = false;
};
