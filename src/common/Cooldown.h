#pragma once

#include "base/time/DateTime.h"

/// The game server's clock, on which every event runs.
DateTime ServerNow();

/// Holds a request back until some time on the server's clock. A new one is over.
class Cooldown {
public:
    bool IsOver() const { return m_end <= ServerNow(); }
    void Start(double seconds) { m_end = ServerNow().AddSeconds(seconds); }
    void Clear() { m_end = {}; }

private:
    DateTime m_end;
};
