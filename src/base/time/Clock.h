#pragma once

#include <atomic>

#include "base/time/DateTime.h"

/// Where all time comes from. Safe to read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// The device's local time.
    virtual DateTime Now() const = 0;
    /// Time since an arbitrary start, which never jumps.
    virtual TimeSpan Elapsed() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    DateTime Now() const override;
    TimeSpan Elapsed() const override;
};

/// A clock that moves only when told to. Its local time is UTC.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime start = DateTime(2026, 6, 1, 12)) : m_start(start) {}

    void Advance(TimeSpan span) { m_ticks += span.Ticks(); }

    DateTime UtcNow() const override { return m_start + Elapsed(); }
    DateTime Now() const override { return UtcNow(); }
    TimeSpan Elapsed() const override { return TimeSpan(m_ticks); }

private:
    DateTime m_start;
    std::atomic<int64_t> m_ticks = 0;
};
