/*
 * Converts between ticks and calendar fields through the day count of std::chrono, whose day 0 is
 * 1970-01-01. Parsing checks the shape, then the ranges, and only then builds the moment. Year,
 * month and day each redo the calendar conversion when asked.
 */
#include "base/time/DateTime.h"

#include <chrono>

#include <fmt/format.h>

#include "base/text/Parse.h"

namespace {

std::chrono::year_month_day CalendarDate(int year, int month, int day) { return std::chrono::year(year) / month / day; }

std::chrono::year_month_day CalendarDate(DateTime moment) {
    // Both moments are midnights, so the difference is whole days and dates before 1970 come out
    // right too.
    return std::chrono::sys_days(std::chrono::days((moment.Date() - DateTime::UnixEpoch()).Days()));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    *this = UnixEpoch().AddDays(static_cast<double>(days)).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.size() != 10 && text.size() != 16 && text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] == 'T' ? ' ' : text[i];
        // A '0' in the shape stands for any digit; other characters must match exactly, so "T"
        // passes only where the blank belongs.
        if (kShape[i] == '0' ? c < '0' || c > '9' : c != kShape[i]) return std::nullopt;
    }
    const auto number = [text](size_t at, size_t length) {
        // The dereference relies on the shape check, which left only digits here. A field beyond a
        // shorter text counts as 0.
        return at < text.size() ? *ParseNumber<int>(text.substr(at, length)) : 0;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // ok() refuses days that the month lacks, such as 2026-02-29.
    if (year < 1 || !CalendarDate(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}
