#pragma once

#include <string>

#include "base/Random.h"
#include "base/time/Clock.h"

namespace sandbox {
class Loopback;
class Sandbox;
}  // namespace sandbox

/// Bad weather for the game's own sandbox: slow and shuffled frames, refusals, nonsense in the answers, cut
/// connections, restarts, and downloads that fail, come damaged or stall, at random from its seed. It must not outlive
/// the sandbox or the wire.
class Storm {
public:
    Storm(sandbox::Sandbox& servers, sandbox::Loopback& wire, const Clock& clock, uint64_t seed);

    /// Turns the faults on or off; off, the sandbox answers everything at once and faithfully again.
    void SetRaging(bool raging);
    bool IsRaging() const { return m_raging; }
    /// Once a frame: may cut the connections, restart the server or take it away for a while.
    void Frame();
    /// What it has done so far, for the log.
    std::string Summary() const;

private:
    void ChangeWind();

    sandbox::Sandbox& m_servers;
    sandbox::Loopback& m_wire;
    const Clock& m_clock;
    Random m_random;
    bool m_raging = false;
    /// While the server is away, when it comes back.
    TimeSpan m_backAt;
    TimeSpan m_nextChange;
    int m_cuts = 0;
    int m_restarts = 0;
    int m_outages = 0;
    int m_brokenDownloads = 0;
};
