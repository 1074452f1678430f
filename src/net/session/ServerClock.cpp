/*
 * Estimates the server's time and measures latency. `MakePing` stamps a ping with local time;
 * `OnPong` takes the round trip from that stamp, samples it and calls `Set`, from where `Now` goes
 * on by the local clock.
 */
#include "net/session/ServerClock.h"

#include "base/text/Rounding.h"

namespace {

/// Halves go away from zero.
int64_t WholeMilliseconds(TimeSpan span) {
    // The division cuts toward zero, so half a millisecond is first added away from it: 1.5 gives
    // 2, and -1.5 gives -2.
    constexpr int64_t kHalf = TimeSpan::kTicksPerMillisecond / 2;
    return (span.Ticks() + (span.Ticks() < 0 ? -kHalf : kHalf)) / TimeSpan::kTicksPerMillisecond;
}

}  // namespace

DateTime ServerClock::Now() const {
    const std::scoped_lock lock(m_mutex);
    // The floor of 0 keeps the result from falling below the last server time when the local clock
    // is set back.
    const int64_t elapsed = std::max<int64_t>(0, WholeMilliseconds(m_local.UtcNow() - m_updateServerTime));
    return m_lastServerTime + TimeSpan(elapsed * TimeSpan::kTicksPerMillisecond);
}

void ServerClock::Set(DateTime serverTime) {
    const std::scoped_lock lock(m_mutex);
    m_lastServerTime = serverTime;
    m_updateServerTime = m_local.UtcNow();
}

DateTime ServerClock::UpdateTime() const {
    const std::scoped_lock lock(m_mutex);
    return m_updateServerTime;
}

C2SSystemProtocolData::CNotifyPingInfo ServerClock::MakePing() {
    const DateTime now = m_local.UtcNow();
    m_lastSendPingTime = now;
    // Braced initializers run in order, so `AvgLatencyMs` refreshes the deviation before
    // `LatencyStddevMs` reads it.
    return {.LastLatencyMs = LastLatencyMs(),
            .AvgLatencyMs = AvgLatencyMs(),
            .LatencyStddevMs = LatencyStddevMs(),
            .PingSendTime = now};
}

void ServerClock::OnPong(const S2CSystemProtocolData::CNotifyPongInfo& pong) {
    const int latencyMs = Truncate(static_cast<double>(WholeMilliseconds(m_local.UtcNow() - pong.PingSentTime)));
    m_latencySample.Regist(latencyMs);
    // Half the round trip counts as the way back: 80 ms adds 40. `Set` locks `m_mutex`, which is
    // not recursive, so it must not be held here.
    Set(pong.ServerTime.AddMilliseconds(static_cast<float>(latencyMs) * 0.5f));
}

void ServerClock::ForgetConnection() {
    m_lastSendPingTime = DateTime::MinValue();
    m_latencyStddevMs = 0;
    m_latencySample.Clear();
}

int ServerClock::AvgLatencyMs() {
    int stddev = 0;
    const int average = m_latencySample.GetValue(stddev);
    m_latencyStddevMs = stddev;
    return average;
}
