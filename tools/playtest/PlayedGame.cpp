/*
 * Builds one player's world and decides what it talks to: a sandbox of its own, its host's
 * sandbox, or a server that was given. The constructor fills the world with services and settles
 * the address; Start then builds the scene with that address, and from there Step moves this game
 * on while Pump moves the storm and the simulated network. A guest has neither of its own and
 * reaches the storm and the sandbox through its host. BalanceDifference holds what the client
 * shows against the account that the sandbox keeps.
 */
#include "tools/playtest/PlayedGame.h"

#include <optional>

#include <fmt/core.h>

#include "app/Game.h"
#include "base/Random.h"
#include "base/WorkerThread.h"
#include "base/WorldVisit.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/files/TemporaryFolder.h"
#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "engine/Engine.h"
#include "engine/device/SimulatedDevice.h"
#include "net/transport/AsioTransport.h"
#include "net/transport/CurlHttpClient.h"
#include "protocol/AccountManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/wire/Loopback.h"
#include "tackle/EquipManager.h"
#include "tools/playtest/Storm.h"

/// The sandbox is made only when no server was given. What it reads lives here, beyond the world.
struct PlayedGame::Parts {
    // Members are destroyed in reverse order, and this order relies on it: the storm goes before
    // the wire and the sandbox it was made from, these go before the clock and settings they were
    // handed, and a fresh folder goes last.
    std::optional<TemporaryFolder> freshFolder;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Settings> settings;
    std::unique_ptr<sandbox::Sandbox> servers;
    std::shared_ptr<sandbox::Loopback> wire;
    std::optional<Storm> storm;
};

PlayedGame::PlayedGame(const PlayOptions& options, PlayedGame* host)
    : m_parts(std::make_unique<Parts>()), m_host(host) {
    // First, so that it sees every write and outlives them all.
    if (options.seam) m_world.Provide<FileReplacementSeam>(options.seam);
    // Decided by the options alone, so a guest with an empty resourceUrl also gets a stepped clock
    // and in-place work, though it makes no sandbox.
    const bool ownServer = options.resourceUrl.empty();
    std::filesystem::path dataDir = options.dataDir;
    // The folder is stored in the parts, so it lasts as long as this game and not just for this
    // statement.
    if (dataDir.empty()) dataDir = m_parts->freshFolder.emplace().Path();

    m_parts->clock = ownServer ? std::shared_ptr<Clock>(std::make_shared<SteppedClock>())
                               : std::shared_ptr<Clock>(std::make_shared<SystemClock>());
    const Clock& clock = m_world.Provide<Clock>(m_parts->clock);
    m_world.Emplace<Random>(options.seed);
    // On the stepped clock no thread may race the frames, or a script would not play the same way twice.
    if (ownServer) {
        m_world.Emplace<WorkQueue, InPlaceWork>();
    } else {
        m_world.Emplace<WorkQueue, WorkerThread>();
    }
    const UserFolders& folders = m_world.Emplace<UserFolders>(UserFolders::Locate("fishing", dataDir));
    // The folders are prepared before anything uses them: the settings are loaded from
    // folders.data, and a sandbox keeps its own data in a subfolder there.
    folders.Prepare();
    m_parts->settings = std::make_shared<Settings>(Settings::Load(folders.data));
    const Settings& settings = m_world.Provide<Settings>(m_parts->settings);
    m_world.Emplace<Device, SimulatedDevice>();
    m_world.Emplace<Engine>(Engine::Mode::OffScreen);

    m_resourceUrl = options.resourceUrl;
    // A guest shares the host's wire both as transport and as HTTP client, and copies its address,
    // so the host must be fully constructed first. When the host plays against a given server it
    // has no wire, and the guest takes the last branch with connections of its own.
    if (host && host->m_parts->wire) {
        m_world.Provide<Transport>(host->m_parts->wire);
        m_world.Provide<HttpClient>(host->m_parts->wire);
        m_resourceUrl = host->m_resourceUrl;
    } else if (ownServer) {
        const sandbox::SandboxOptions sandboxOptions{.contentFolder = ContentFolder(),
                                                     .dataFolder = folders.data / "sandbox",
                                                     .seed = options.seed,
                                                     .scenarios = options.scenarios};
        m_parts->servers = std::make_unique<sandbox::Sandbox>(sandboxOptions, settings, clock);
        m_parts->wire = std::make_shared<sandbox::Loopback>(m_parts->servers->server, m_parts->servers->resources,
                                                            clock, options.seed);
        m_parts->wire->AddServer(sandbox::Sandbox::kBattlePath, m_parts->servers->battleServer);
        m_world.Provide<Transport>(m_parts->wire);
        m_world.Provide<HttpClient>(m_parts->wire);
        // Replaces the empty address from the options, so that Start leads the game to the
        // sandbox.
        m_resourceUrl = m_parts->servers->resources.CheckUrl();
        m_parts->storm.emplace(*m_parts->servers, *m_parts->wire, clock, options.seed);
    } else {
        m_world.Emplace<Transport, AsioTransport>();
        m_world.Emplace<HttpClient, CurlHttpClient>();
    }
}

// Defined here because Parts is complete only in this file, which the unique_ptr needs to delete
// it. The world is declared after the parts and so is destroyed before them.
PlayedGame::~PlayedGame() = default;

void PlayedGame::Start() { StartGame(m_world, {.resourceUrl = m_resourceUrl}); }

Engine& PlayedGame::GetEngine() { return m_world.Require<Engine>(); }

void PlayedGame::Step() { GetEngine().Step(); }

void PlayedGame::Pump() {
    // The storm takes its turn before the wire delivers. Both are missing in a guest and against a
    // given server, where the call does nothing.
    if (m_parts->storm) m_parts->storm->Frame();
    if (m_parts->wire) m_parts->wire->Pump();
}

Storm* PlayedGame::GetStorm() {
    // The host's storm serves all its guests, so a guest never looks into its own parts, where the
    // storm stays empty.
    if (m_host) return m_host->GetStorm();
    return m_parts->storm ? &*m_parts->storm : nullptr;
}

sandbox::Sandbox* PlayedGame::GetSandbox() { return m_host ? m_host->GetSandbox() : m_parts->servers.get(); }

std::string PlayedGame::BalanceDifference() {
    sandbox::Sandbox* servers = GetSandbox();
    if (!servers) return "there is no sandbox to compare with";
    // Several worlds live in one process, so this player's world is made the current one before
    // the managers are asked for. The visit lasts until the return and so covers ItemDifference
    // too.
    const WorldVisit visit(&m_world);
    const AccountManager& client = AccountManager::Instance();
    // The account is looked up by the client's own player number, since one sandbox holds the
    // accounts of the host and its guests.
    const std::optional<sandbox::Account> kept = servers->game.Accounts().Find(client.PID());
    if (!kept) return fmt::format("the sandbox has no player {}", client.PID());
    const sandbox::Standing& standing = kept->standing;
    // Only the first difference is reported: when the balances differ, the items are not looked
    // at.
    if (client.Coin() != standing.coins || client.GoldBar() != standing.goldBars) {
        return fmt::format("the client shows {} coins and {} gold bars, the sandbox keeps {} and {}", client.Coin(),
                           client.GoldBar(), standing.coins, standing.goldBars);
    }
    return ItemDifference(*kept);
}

// The lures' levels and cards and the boosters, which a purchase, a pack or a catch changes beside the balances.
std::string PlayedGame::ItemDifference(const sandbox::Account& kept) {
    const EquipManager& equipment = EquipManager::Instance();
    // First direction: each lure the sandbox keeps must be on the client with the same level and
    // cards. Level 3 with 10 cards on the client against level 3 with 12 in the sandbox is a
    // difference.
    for (const auto& [fish, lure] : kept.lures) {
        const EquipManager::Lure shown = equipment.GetLureInfo(fish);
        if (!shown) return fmt::format("the client has no lure of fish {}, which the sandbox keeps", fish);
        if (shown->Level != lure.level || shown->Count != lure.cards) {
            return fmt::format(
                "the client shows the lure of fish {} at level {} with {} cards, the sandbox keeps {} "
                "and {}",
                fish, shown->Level, shown->Count, lure.level, lure.cards);
        }
    }
    // Second direction: lures that only the client has. Those on both sides already agree, or the
    // loop above would have returned.
    for (const auto& [fish, lure] : equipment.MyLureInfoList()) {
        // The storm's nonsense brings lures of fish that no table knows, which the sandbox never kept: they are no
        // item of the player's.
        if (!kept.lures.contains(fish) && CReferenceManager::Instance().FindRefFish(fish)) {
            return fmt::format(
                "the client shows a lure of fish {} at level {} with {} cards, which the sandbox "
                "does not keep",
                fish, lure->Level, lure->Count);
        }
    }
    for (const auto& [booster, count] : kept.boosters) {
        if (equipment.GetMyBoosterCount(booster) != count) {
            return fmt::format("the client shows {} of booster {}, the sandbox keeps {}",
                               equipment.GetMyBoosterCount(booster), booster, count);
        }
    }
    // An empty text means that nothing differed; callers test for just that.
    return {};
}
