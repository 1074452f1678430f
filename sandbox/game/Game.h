#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "sandbox/game/Desk.h"

namespace sandbox {

/// The game server's rules and accounts.
class Game {
public:
    /// Without a `dataFolder` the accounts last as long as the game. Throws when they cannot be read. A
    /// `battleServer` serves the same accounts with the same rules, and battles may be sent there.
    Game(GameServer& server, Scenarios& scenarios, const Clock& clock, const std::filesystem::path& dataFolder,
         uint64_t seed, GameServer* battleServer = nullptr);
    ~Game();

    /// How the battle server is reached, which only the transport knows.
    void SetBattleServerUrl(std::function<std::string()> url) { m_battleServerUrl = std::move(url); }

    /// Takes the archive that the clients download, so that both sides agree on prices and sizes. Throws on a bad one.
    void LoadTables(const std::filesystem::path& archive, const std::string& password);

    AccountStore& Accounts() { return m_realm.accounts; }
    /// The rules' design data, which a test may extend.
    CReferenceManager& Tables() { return m_tables; }
    Desk::Faults& Faults() { return m_desk.faults; }
    /// What all players share, for a test that arranges it.
    Realm& GetRealm() { return m_realm; }
    /// Where a test adds a rule of its own.
    Desk& GetDesk() { return m_desk; }

private:
    class Lines;

    CReferenceManager m_tables;
    Realm m_realm;
    Desk m_desk;
    std::optional<Desk> m_battleDesk;
    std::function<std::string()> m_battleServerUrl;
    std::unique_ptr<Lines> m_lines;
};

}  // namespace sandbox
