#include "tools/playtest/Storm.h"

#include <string_view>

#include <fmt/core.h>

#include "sandbox/Sandbox.h"
#include "sandbox/wire/Loopback.h"

namespace {

/// Chances for each frame, at 60 frames a second: a cut about every half minute, a restart every two minutes and an
/// outage every three. The longest outages outlast the client's patience for coming back.
constexpr double kCutChance = 1.0 / (60 * 30);
constexpr double kRestartChance = 1.0 / (60 * 120);
constexpr double kOutageChance = 1.0 / (60 * 180);
constexpr float kLongestOutage = 45;
/// How often the latency and the chances change.
constexpr float kWindSeconds = 15;
constexpr float kLongestLatency = 1.5f;
constexpr float kLongestDetour = 0.5f;
constexpr double kMostLoss = 0.05;
constexpr double kMostDuplicates = 0.05;
constexpr double kMostRefusals = 0.15;
constexpr double kMostNonsense = 0.15;
/// In a spell of wind, downloads may fail, come damaged or stall: the version check, the files, or the archives.
constexpr double kDownloadFaultChance = 0.3;
constexpr std::string_view kDownloadParts[] = {"CheckClient", "/files/", ".zip"};

}  // namespace

Storm::Storm(sandbox::Sandbox& servers, sandbox::Loopback& wire, const Clock& clock, uint64_t seed)
    : m_servers(servers), m_wire(wire), m_clock(clock), m_random(seed) {}

void Storm::SetRaging(bool raging) {
    m_raging = raging;
    if (raging) return ChangeWind();
    m_wire.faults = {};
    m_servers.game.Faults() = {};
    m_backAt = {};
}

void Storm::Frame() {
    if (!m_raging) return;
    const TimeSpan now = m_clock.Elapsed();
    if (m_wire.faults.serverAway && now >= m_backAt) m_wire.faults.serverAway = false;
    if (now >= m_nextChange) ChangeWind();
    if (m_random.Chance(kCutChance)) {
        ++m_cuts;
        m_wire.Cut();
    }
    if (m_random.Chance(kRestartChance)) {
        ++m_restarts;
        m_servers.server.DropSessions();
        m_wire.Cut();
    }
    if (!m_wire.faults.serverAway && m_random.Chance(kOutageChance)) {
        ++m_outages;
        m_wire.faults.serverAway = true;
        m_backAt = now + TimeSpan::FromSeconds(m_random.Range(1.0f, kLongestOutage));
    }
}

std::string Storm::Summary() const {
    return fmt::format("{} cuts, {} restarts, {} outages, {} spells of broken downloads", m_cuts, m_restarts, m_outages,
                       m_brokenDownloads);
}

void Storm::ChangeWind() {
    m_nextChange = m_clock.Elapsed() + TimeSpan::FromSeconds(kWindSeconds);
    sandbox::Loopback::Faults& wire = m_wire.faults;
    wire.latency = TimeSpan::FromSeconds(m_random.Range(0.0f, kLongestLatency));
    wire.reordering = TimeSpan::FromSeconds(m_random.Range(0.0f, kLongestDetour));
    wire.loss = m_random.Range(0.0f, 1.0f) * kMostLoss;
    wire.duplicates = m_random.Range(0.0f, 1.0f) * kMostDuplicates;
    wire.failDownloads.clear();
    wire.corruptDownloads.clear();
    wire.stallDownloads.clear();
    if (m_random.Chance(kDownloadFaultChance)) {
        std::string* const kinds[] = {&wire.failDownloads, &wire.corruptDownloads, &wire.stallDownloads};
        *kinds[m_random.Range(0, 3)] = kDownloadParts[m_random.Range(0, 3)];
        ++m_brokenDownloads;
    }
    m_servers.game.Faults() = {.refusal = m_random.Range(0.0f, 1.0f) * kMostRefusals,
                               .nonsense = m_random.Range(0.0f, 1.0f) * kMostNonsense};
}
