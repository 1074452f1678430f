#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "tools/playtest/PlayedGame.h"
#include "tools/playtest/ScriptPlayer.h"

/// The real game off screen against its own sandbox on the stepped clock, played by script as the play-tester does,
/// with the cost of each frame kept.
class BenchGame {
public:
    /// What one frame cost. Geometry, drawing and draw calls are zero in a frame that was not drawn.
    struct Sample {
        FrameCost cost;
        bool drawn = false;

        double Milliseconds() const { return (cost.logic + cost.geometry + cost.drawing).count(); }
    };

    /// Whom the sandbox makes of the account that the first start opens.
    enum class Who { kVeteran, kNewcomer };

    /// Plays as the bench's player, the same one for the same seed, in the sandbox's further scenarios, if any; a
    /// newcomer is a new player of those scenarios alone, who meets the first start's screens.
    explicit BenchGame(std::string_view scenarios = {}, uint64_t seed = 1, Who who = Who::kVeteran);

    /// Plays script lines, one step a line. Throws with the step that failed and what was on the screen.
    void Play(std::string_view script);
    /// Plays script lines and gives what each of their frames cost.
    std::vector<Sample> Measure(std::string_view script);
    /// Draws one frame in `frames`, or every frame at 1. Drawing is what allots the memory of pictures on the
    /// graphics side, so a measure of memory draws now and then too.
    void DrawEvery(int frames) { m_drawEvery = frames; }
    /// Runs one frame, drawn, outside any script.
    void DrawFrame();
    /// Calls `check` after each frame from now on; nothing stops it.
    void AfterEachFrame(std::function<void(const Sample&)> check) { m_afterFrame = std::move(check); }

private:
    void Frame();

    PlayedGame m_game;
    std::ostringstream m_dumps;
    ScriptPlayer m_player;
    std::vector<Sample> m_samples;
    std::function<void(const Sample&)> m_afterFrame;
    /// Only while measuring, so that a long play keeps no more than it needs.
    bool m_measuring = false;
    int m_drawEvery = 1;
    int m_frames = 0;
};
