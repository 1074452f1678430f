#include "sandbox/game/Game.h"

#include "base/files/Files.h"
#include "sandbox/game/EventSeasons.h"
#include "sandbox/game/rules/Battle.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

void AddRules(Desk& desk, GameServer& server) {
    AddBattleRules(desk);
    AddCommandRules(desk);
    AddEventRules(desk);
    AddFishingRules(desk);
    AddGiftRules(desk);
    AddLicenceRules(desk);
    AddLinkingRules(desk);
    AddOptionRules(desk);
    AddPackRules(desk);
    AddQuestRules(desk);
    AddRankingRules(desk);
    AddRodRules(desk);
    AddShopRules(desk);
    AddTackleRules(desk);
    AddTutorialRules(desk);
    AddQuietAnswers(server);
    server.Updating.Add(&desk, [&desk] { desk.TurnDay(); });
}

/// Each round of an event that begins is told to the players logged in at the desk.
void AnnounceRounds(Desk& desk, Calendar& calendar) {
    calendar.RoundEnded.Add(&desk, [&desk](Board board, const Round&) {
        desk.TellEach([board](Session& session, const Player& player) { AnnounceRound(session, player, board); });
    });
}

}  // namespace

/// Finds a player on whichever server they logged in last.
class Game::Lines final : public BattleLines {
public:
    explicit Lines(Game& game) : m_game(game) {}

    void Tell(int64_t pid, EncodedRecord record) override {
        if (Session* session = Latest(pid).second) session->Send(std::move(record));
    }
    bool Settle(int64_t pid, const std::function<void(Player&)>& rule) override {
        return Latest(pid).first.Settle(pid, rule);
    }
    std::string BattleServerUrl(int64_t pid) override {
        if (!m_game.m_battleDesk || !m_game.m_battleServerUrl) return {};
        return &Latest(pid).first == &*m_game.m_battleDesk ? std::string() : m_game.m_battleServerUrl();
    }

private:
    /// The main desk when the player is away.
    std::pair<Desk&, Session*> Latest(int64_t pid) {
        const auto main = m_game.m_desk.Latest(pid);
        if (m_game.m_battleDesk) {
            const auto battle = m_game.m_battleDesk->Latest(pid);
            if (battle.first && battle.second > main.second) return {*m_game.m_battleDesk, battle.first};
        }
        return {m_game.m_desk, main.first};
    }

    Game& m_game;
};

Game::Game(GameServer& server, Scenarios& scenarios, const Clock& clock, const std::filesystem::path& dataFolder,
           uint64_t seed, GameServer* battleServer)
    : m_realm{m_tables, scenarios, clock, Database(dataFolder.empty() ? dataFolder : dataFolder / "accounts.sqlite"),
              seed},
      m_desk(server, m_realm),
      m_lines(std::make_unique<Lines>(*this)) {
    for (const char* name : {"gdpr", "linked-elsewhere", "refuse-cast", "two-taps", "tutorial-done", "tutorial-late",
                             "tutorial-last-claim"})
        scenarios.Declare(name);
    // The features' own days are a player's who has left the tutorial behind, since it hides most of the lobby and
    // keeps battles and events locked.
    for (const char* name :
         {"shop", "tackle", "broke", "short-of-coins", "events", "quests", "stale-reward", "beginner-masters",
          "battle-server", "no-rival", "rival-even", "rival-idle", "rival-strong", "two-fish"})
        scenarios.Declare(name, {"tutorial-done"});
    // A veteran owns the tackle that the tackle screens show.
    scenarios.Declare("veteran", {"tackle", "tutorial-done"});
    // The quests' day ends a few minutes after the first quest taker is made.
    scenarios.Declare("day-change", {"quests"});
    // The quests' last round left a place that its reward pays.
    scenarios.Declare("quest-ranking", {"quests"});
    m_realm.battles.lines = m_lines.get();
    AddRules(m_desk, server);
    AnnounceRounds(m_desk, m_realm.calendar);
    if (battleServer) {
        AddRules(m_battleDesk.emplace(*battleServer, m_realm), *battleServer);
        AnnounceRounds(*m_battleDesk, m_realm.calendar);
    }
    server.Updating.Add(&m_desk, [this] {
        m_realm.calendar.Update();
        RunBattles(m_realm);
    });
}

Game::~Game() = default;

void Game::LoadTables(const std::filesystem::path& archive, const std::string& password) {
    const auto bytes = ReadFile(archive);
    if (!bytes || !m_tables.Load(*bytes, password)) throw std::runtime_error(archive.string() + ": cannot be loaded");
}

}  // namespace sandbox
