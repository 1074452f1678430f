#pragma once

#include "base/text/Rounding.h"
#include "base/time/Clock.h"

/// Unix time, as the shared web services speak it.
namespace VornCommon::TimeUtility {

inline DateTime ToDateTime(double unixTimeStamp) { return DateTime::UnixEpoch().AddSeconds(unixTimeStamp); }

/// From the device's local time.
inline int32_t ToUtcTime(DateTime local, const Clock& clock) {
    const double offsetMinutes = std::round((clock.Now() - clock.UtcNow()).TotalMinutes());
    return Truncate<int32_t>((local.AddMinutes(-offsetMinutes) - DateTime::UnixEpoch()).TotalSeconds());
}

inline int32_t CurrentUtcTime(const Clock& clock) { return ToUtcTime(clock.Now(), clock); }

}  // namespace VornCommon::TimeUtility
