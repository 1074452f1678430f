#include "tools/playtest/Party.h"

#include <fmt/format.h>

#include "base/WorldVisit.h"

Party::Party(const PlayOptions& options, int players, std::ostream& out, float stormMinutes) {
    for (int player = 1; player <= players; ++player) {
        PlayOptions own = options;
        // A guest is a player of its own: its own data, and its own draws.
        if (player > 1) {
            if (!own.dataDir.empty()) own.dataDir /= fmt::format("player{}", player);
            own.seed += player - 1;
        }
        PlayedGame* host = m_games.empty() ? nullptr : m_games.front().get();
        PlayedGame& game = *m_games.emplace_back(std::make_unique<PlayedGame>(own, host));

        const WorldVisit visit(&game.GetWorld());
        // Listening before the game starts, so that a fault while it builds its scene fails the first step too.
        ScriptPlayer& played = *m_players.emplace_back(std::make_unique<ScriptPlayer>(
            game.GetEngine(), [this] { Frame(); }, out));
        played.SetSandbox({.storm = game.GetStorm(),
                           .balanceDifference = [&game] { return game.BalanceDifference(); },
                           .stormMinutes = stormMinutes});
    }
}

// The guests go first, as they came last.
Party::~Party() {
    while (!m_games.empty()) {
        {
            const WorldVisit visit(&m_games.back()->GetWorld());
            m_players.pop_back();
        }
        m_games.pop_back();
    }
}

std::optional<ScriptPlayer::Failure> Party::Play(const Script& script) {
    for (const auto& game : m_games) {
        const WorldVisit visit(&game->GetWorld());
        game->Start();
    }
    const std::span<const Script::Step> steps = script.steps;
    size_t player = 0;
    for (size_t first = 0; first < steps.size();) {
        if (steps[first].verb == Script::Verb::Player) player = steps[first].count - 1;
        size_t end = first + 1;
        while (end < steps.size() && steps[end].verb != Script::Verb::Player) ++end;

        const WorldVisit visit(&m_games.at(player)->GetWorld());
        if (auto failure = m_players.at(player)->Play(steps.subspan(first, end - first))) return failure;
        first = end;
    }
    return std::nullopt;
}

void Party::Frame() {
    for (const auto& game : m_games) {
        const WorldVisit visit(&game->GetWorld());
        game->Step();
    }
    m_games.front()->Pump();
}
