/*
 * Reads the C++ clocks in ticks of 100 ns: the system clock for UTC and the steady clock for
 * elapsed time. Local time is UTC shifted by the zone's offset.
 */
#include "base/time/Clock.h"

#include <chrono>
#include <ctime>

namespace {

template <class ChronoClock>
TimeSpan SinceEpoch() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    return TimeSpan(std::chrono::duration_cast<Ticks>(ChronoClock::now().time_since_epoch()).count());
}

}  // namespace

DateTime SystemClock::UtcNow() const { return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>(); }

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: UTC+2 adds 7200.
    return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

TimeSpan SystemClock::Elapsed() const { return SinceEpoch<std::chrono::steady_clock>(); }
