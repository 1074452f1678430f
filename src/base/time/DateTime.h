/*
 * Two value types over a 64-bit count of 100 ns ticks: a signed length of time, and a moment
 * counted from the start of year 1. Subtracting two moments gives a span, and adding a span to a
 * moment gives a moment again. Each shift of a moment ends in the same addition operator and the
 * clamping constructor, which keep it within the calendar. Amounts in larger units pass through
 * one helper that rounds and bounds them before they become ticks.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time in ticks of 100 ns. The components of a negative span are negative.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}

    // The counts may be fractional or negative: FromSeconds(1.5) is 15,000,000 ticks.
    static constexpr TimeSpan FromMilliseconds(double count) { return Scaled(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Scaled(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Scaled(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Scaled(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Scaled(count, kTicksPerDay); }

    constexpr int64_t Ticks() const { return m_ticks; }
    // Division truncates toward zero, so a span of -36 hours has -1 in Days() and -12 in Hours().
    constexpr int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
    // The whole span in one unit, unlike the components above: 90 minutes give 1.5 here, but 1 in
    // Hours() and 30 in Minutes().
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }

private:
    /// Longer than the whole calendar, yet two such spans add without overflow.
    static constexpr double kLongest = 4e18;

    static constexpr TimeSpan Scaled(double count, int64_t unit) {
        const double ticks = count * static_cast<double>(unit);
        // Only NaN differs from itself. It becomes an empty span, because casting it to an integer
        // is undefined.
        if (ticks != ticks) return {};
        // The bound must come before the cast, which is undefined for a double outside the range
        // of int64_t. Infinities stop here as well.
        const double bounded = ticks > kLongest ? kLongest : ticks < -kLongest ? -kLongest : ticks;
        // The cast drops the fraction, so half a tick away from zero makes it round to the
        // nearest: 1.6 becomes 2.1 and then 2, -1.6 becomes -2.1 and then -2.
        return TimeSpan(static_cast<int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)));
    }

    int64_t m_ticks = 0;
};

/// A moment from year 1 to 9999 in ticks of 100 ns, with no time zone. Whatever would leave that range stops at its
/// end.
class DateTime {
public:
    // The last tick of 9999-12-31, 100 ns before the following midnight.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // Midnight of 0001-01-01, the same as MinValue(). A cleared Cooldown holds it and therefore
    // counts as over.
    constexpr DateTime() = default;
    // Clamping here keeps m_ticks between 0 and kMaxTicks, which the operators and TimeOfDay()
    // rely on.
    constexpr explicit DateTime(int64_t ticks) : m_ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    // 719,162 whole days after 0001-01-01. It has to be a midnight, since the calendar conversion
    // counts days from it.
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    /// Reads "2026-12-31", optionally followed by a blank or "T" and "23:59" or "23:59:59".
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    constexpr int DayOfWeek() const { return static_cast<int>((m_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    // Ticks are never negative, so this lies between zero and just under a day, and Date() goes
    // back to the start of the same day.
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    /// "2026-12-31 23:59:59"
    std::string ToString() const;

    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const {
        // The long span is caught first because adding it could overflow int64_t. A negative one
        // cannot overflow, as m_ticks is at least 0, and the constructor stops the sum at year 1.
        return span.Ticks() > kMaxTicks ? MaxValue() : DateTime(m_ticks + span.Ticks());
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    // Negative when `other` is later. Both sides are within the calendar, so this cannot overflow.
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }

private:
    int64_t m_ticks = 0;
};
