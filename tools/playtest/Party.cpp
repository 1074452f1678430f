#include "tools/playtest/Party.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/WorldVisit.h"
#include "protocol/platform/login/LocalSignInService.h"
#include "protocol/platform/login/SignInServices.h"

namespace {

/// A guest signs in to the stand-in providers as a person of their own: sharing the host's identity, a link would take
/// them into the host's account, where the server answers only one of the two.
void SignInAsGuest(int player) {
    for (const EPlatform platform : {EPlatform::FACEBOOK, EPlatform::GOOGLE, EPlatform::APPLE}) {
        if (auto* local = dynamic_cast<LocalSignInService*>(&SignInServices::Instance().For(platform)))
            local->Player.id += fmt::format("-{}", player);
    }
}

}  // namespace

Party::Party(const PlayOptions& options, int players, std::ostream& out, float stormMinutes) : m_out(out) {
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
        if (player > 1) SignInAsGuest(player);
        // Listening before the game starts, so that a fault while it builds its scene fails the first step too.
        ScriptPlayer& played = *m_players.emplace_back(std::make_unique<ScriptPlayer>(
            game.GetEngine(), [this] { Frame(); }, out));
        played.SetSandbox({.storm = game.GetStorm(),
                           .balanceDifference = [&game] { return game.BalanceDifference(); },
                           .stormMinutes = stormMinutes,
                           .alongside = [this, player] { StepAlongside(player); }});
        played.LeanTo(options.leanings);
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
    std::optional<ScriptPlayer::Failure> failure = PlaySteps(script.steps);
    ListOpenedScreens();
    return failure;
}

std::optional<ScriptPlayer::Failure> Party::PlaySteps(std::span<const Script::Step> steps) {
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

// One line a player whose random steps showed a screen, for the soak to count which screens they reach.
void Party::ListOpenedScreens() {
    for (size_t player = 0; player < m_players.size(); ++player) {
        const std::set<std::string>& opened = m_players[player]->OpenedScreens();
        if (opened.empty()) continue;
        const std::string who = m_players.size() > 1 ? fmt::format(" by player {}", player + 1) : "";
        m_out << fmt::format("screens opened at random{}: {}\n", who, fmt::join(opened, " ")) << std::flush;
    }
}

// Every other player takes a random step of their own while one player's storm rages, so that all play through it.
void Party::StepAlongside(int stormer) {
    for (int player = 1; player <= static_cast<int>(m_players.size()); ++player) {
        if (player == stormer) continue;
        const WorldVisit visit(&Game(player).GetWorld());
        const std::string failure = m_players.at(player - 1)->RandomStep();
        if (!failure.empty()) throw std::runtime_error(fmt::format("player {}, at random: {}", player, failure));
    }
}

void Party::Frame() {
    for (const auto& game : m_games) {
        const WorldVisit visit(&game->GetWorld());
        game->Step();
    }
    m_games.front()->Pump();
}
