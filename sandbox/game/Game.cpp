#include "sandbox/game/Game.h"

#include "base/files/Files.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {

Game::Game(GameServer& server, Scenarios& scenarios, const Clock& clock, const std::filesystem::path& dataFolder,
           uint64_t seed)
    : m_realm{m_tables, scenarios, clock, Database(dataFolder.empty() ? dataFolder : dataFolder / "accounts.sqlite"),
              seed},
      m_desk(server, m_realm) {
    for (const char* name : {"broke", "gdpr", "linked-elsewhere", "refuse-cast", "shop", "tackle", "two-taps"})
        scenarios.Declare(name);
    for (const char* name : {"events", "stale-reward", "beginner-masters"}) scenarios.Declare(name);
    scenarios.Declare("quests");
    // A veteran owns the tackle that the tackle screens show.
    scenarios.Declare("veteran", {"tackle"});
    AddCommandRules(m_desk);
    AddEventRules(m_desk);
    AddFishingRules(m_desk);
    AddGiftRules(m_desk);
    AddLicenceRules(m_desk);
    AddLinkingRules(m_desk);
    AddOptionRules(m_desk);
    AddQuestRules(m_desk);
    AddRankingRules(m_desk);
    AddRodRules(m_desk);
    AddShopRules(m_desk);
    AddTackleRules(m_desk);
    AddShopSync(server, clock);
    AddQuietAnswers(server);
    server.Updating.Add(&m_desk, [this] { m_realm.calendar.Update(); });
}

void Game::LoadTables(const std::filesystem::path& archive, const std::string& password) {
    const auto bytes = ReadFile(archive);
    if (!bytes || !m_tables.Load(*bytes, password)) throw std::runtime_error(archive.string() + ": cannot be loaded");
}

}  // namespace sandbox
