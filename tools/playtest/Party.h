#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "tools/playtest/PlayedGame.h"
#include "tools/playtest/ScriptPlayer.h"

/// The players of one script, each the real game in a world of its own, all against one sandbox (or one server) in
/// one process. Every frame moves every game on, so that each lives on while another is played.
class Party {
public:
    /// Prepares a game for each player; the first is the host, whose sandbox the others share.
    Party(const PlayOptions& options, int players, std::ostream& out, float stormMinutes);
    ~Party();

    /// Starts every game at its title, then plays the script. A `player N` step hands the steps after it to that
    /// player; until the first, player 1 plays.
    std::optional<ScriptPlayer::Failure> Play(const Script& script);

    /// From 1.
    PlayedGame& Game(int player) { return *m_games.at(player - 1); }
    /// One frame of every game, with what is due on the network between them.
    void Frame();

private:
    std::optional<ScriptPlayer::Failure> PlaySteps(std::span<const Script::Step> steps);
    void ListOpenedScreens();
    void StepAlongside(int stormer);

    std::ostream& m_out;
    std::vector<std::unique_ptr<PlayedGame>> m_games;
    std::vector<std::unique_ptr<ScriptPlayer>> m_players;
};
