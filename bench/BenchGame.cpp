/*
 * Plays scripts on a game and records what its frames cost. The script player gets Frame as its
 * callback, and Frame steps the game, builds a sample, keeps it only while Measure runs, and hands
 * it to the check if one is set. A failed step becomes an exception in Play, which Measure passes
 * on once it has stopped recording.
 */
#include "bench/BenchGame.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "bench/Plays.h"
#include "tools/playtest/Script.h"

BenchGame::BenchGame(std::string_view scenarios, uint64_t seed, Who who)
    : m_game({.scenarios = who == Who::kVeteran ? Plays::Scenarios(scenarios) : std::string(scenarios), .seed = seed}),
      m_player(
          m_game.GetEngine(), [this] { Frame(); }, m_dumps) {
    m_game.Start();
}

void BenchGame::Play(std::string_view script) {
    const std::optional<ScriptPlayer::Failure> failure = m_player.Play(Script::Parse(script));
    if (!failure) return;
    throw std::runtime_error(fmt::format("The bench's play failed at \"{}\": {}\nOn the screen:\n{}", failure->step,
                                         failure->reason, failure->screen));
}

std::vector<BenchGame::Sample> BenchGame::Measure(std::string_view script) {
    m_samples.clear();
    m_measuring = true;
    try {
        Play(script);
    } catch (...) {
        m_measuring = false;
        throw;
    }
    m_measuring = false;
    return std::exchange(m_samples, {});
}

void BenchGame::DrawFrame() {
    const int drawEvery = std::exchange(m_drawEvery, 1);
    Frame();
    m_drawEvery = drawEvery;
}

void BenchGame::Frame() {
    Engine& engine = m_game.GetEngine();
    // At 3, frames 0, 3 and 6 are drawn. Zero or less draws none, and the test before the
    // remainder keeps it from dividing by zero.
    const bool draws = m_drawEvery > 0 && m_frames++ % m_drawEvery == 0;
    engine.SetDrawsEveryFrame(draws);
    m_game.Step();
    m_game.Pump();
    Sample sample{.cost = engine.LastCost(), .drawn = draws};
    // Only the logic's cost stays, so that Milliseconds counts no drawing here, whatever LastCost
    // holds.
    if (!draws) sample.cost = {.logic = sample.cost.logic};
    if (m_measuring) m_samples.push_back(sample);
    if (m_afterFrame) m_afterFrame(sample);
}
