#pragma once

#include <atomic>
#include <mutex>

#include "base/time/Clock.h"
#include "net/session/CSampling.h"
#include "net/session/SystemProtocol.h"

/// What pings and pongs tell: the server's time and the latency. Safe on any thread.
class ServerClock {
public:
    explicit ServerClock(const Clock& local) : m_local(local) {}

    /// The last time that the server told, advanced by the local clock; local UTC until it has told one.
    DateTime Now() const;
    void Set(DateTime serverTime);
    /// The local time of the last `Set`.
    DateTime UpdateTime() const;

    /// Notes that a ping leaves now, and gives it.
    C2SSystemProtocolData::CNotifyPingInfo MakePing();
    void OnPong(const S2CSystemProtocolData::CNotifyPongInfo& pong);
    /// Forgets the latencies and the last ping, which belong to one connection. The time is kept.
    void ForgetConnection();

    DateTime LastSendPingTime() const { return m_lastSendPingTime; }
    int LastLatencyMs() const { return m_latencySample.LastValue(); }
    /// Also refreshes `LatencyStddevMs`.
    int AvgLatencyMs();
    int LatencyStddevMs() const { return m_latencyStddevMs; }

private:
    const Clock& m_local;
    CSampling m_latencySample;
    std::atomic<int> m_latencyStddevMs = 0;
    std::atomic<DateTime> m_lastSendPingTime;

    /// Keeps the next two a pair.
    mutable std::mutex m_mutex;
    DateTime m_lastServerTime;
    DateTime m_updateServerTime;
};
