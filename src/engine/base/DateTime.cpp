/*
 * Converts a count of ticks to and from calendar fields, time zones, other systems' numbers and
 * text. The calendar comes from std::chrono and the local offset from the C library. New values
 * pass through FromTicks, which clamps them to the calendar, so the other methods can count on
 * ticks in range. FromIsoText checks its input by formatting the parsed date again and comparing.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Engine {
namespace {

namespace Calendar = std::chrono;

constexpr Calendar::sys_days FirstDay = Calendar::year(1) / 1 / 1;

// Whole days since the first day, in ticks: 2 January of the year 1 gives one TicksPerDay.
constexpr std::int64_t TicksAtStartOf(Calendar::year_month_day date) {
    return (Calendar::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay;
}

constexpr std::int64_t FileTimeStart = TicksAtStartOf(Calendar::year(1601) / 1 / 1);
constexpr std::int64_t UnixStart = TicksAtStartOf(Calendar::year(1970) / 1 / 1);
constexpr std::int64_t LastTick = TicksAtStartOf(Calendar::year(10000) / 1 / 1) - 1;
// LastTick is below 2 to the power of 62, so the ticks leave the top two bits free for the kind.
constexpr int KindShift = 62;
constexpr std::size_t FractionDigits = 7;

Calendar::sys_days DayOf(std::int64_t ticks) {
    // Ticks are not negative, so the division rounds down to the day's start.
    return FirstDay + Calendar::days(ticks / TimeSpan::TicksPerDay);
}

/// How far local time is ahead of universal time at a universal instant.
std::int64_t LocalOffsetAt(std::int64_t universalTicks) {
    const std::time_t seconds = (universalTicks - UnixStart) / TimeSpan::TicksPerSecond;
    std::tm local{};
    // tm_gmtoff is in seconds east of universal time, daylight saving included: 3600 for one hour
    // ahead. If the lookup fails, local time counts as universal.
    return localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0;
}

/// What a run of one pattern letter stands for; none when the letter is plain text.
std::optional<std::string> FormatField(const DateTime& time, char letter, std::size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        case 'y':
            // One or two letters give the year within its century: 2024 becomes 24.
            return padded(width <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            return padded(time.Month());
        case 'd':
            return padded(time.Day());
        case 'H':
            return padded(time.Hour());
        case 'h':
            // Hours 0 and 12 both give 12, and 13 gives 1.
            return padded((time.Hour() + 11) % 12 + 1);
        case 'm':
            return padded(time.Minute());
        case 's':
            return padded(time.Second());
        case 'f':
            // Pads to seven digits before cutting, so leading zeros stay and nothing is rounded:
            // 123456 ticks with fff give 012.
            return fmt::format("{:0{}}", time.Ticks() % TimeSpan::TicksPerSecond, FractionDigits).substr(0, width);
        default:
            return std::nullopt;
    }
}

/// Takes ".1234567", if it is there, from the front of the text.
TimeSpan TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) {
        return {};
    }
    const std::size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    std::string digits(text.substr(1, end - 1));
    // Pads or cuts to whole ticks: ".5" becomes 5000000, half a second, and digits after the
    // seventh are dropped.
    digits.resize(FractionDigits, '0');
    text.remove_prefix(end);
    return TimeSpan::FromTicks(std::stoll(digits));
}

/// Gives a zoneless time the zone that an ISO 8601 suffix names.
std::optional<DateTime> InZone(DateTime time, std::string_view zone) {
    if (zone.empty() || zone == "Z") {
        return DateTime::FromTicks(time.Ticks(), zone.empty() ? DateTimeKind::Unspecified : DateTimeKind::Utc);
    }
    if (!zone.starts_with('+') && !zone.starts_with('-')) {
        return std::nullopt;
    }
    // A plus sign is taken off, while a minus sign stays for Parse to read.
    const auto offset = TimeSpan::Parse(zone.substr(zone.starts_with('+') ? 1 : 0));
    // 12:00+02:00 becomes 10:00 universal and then local time. The time passed in must not be of
    // the local kind, or ToLocalTime would return it unchanged.
    return offset ? std::optional((time - *offset).ToLocalTime()) : std::nullopt;
}

}  // namespace

// Counts on from the first of the month, so a day too many rolls over: 30 February 2023 becomes 2
// March. The month itself must be 1 to 12.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(FromTicks(
          TicksAtStartOf(Calendar::year(year) / month / 1) + TimeSpan(day - 1, hour, minute, second).Ticks(), kind)) {}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime time;
    time.ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    time.kind = kind;
    return time;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar::year_month_day(DayOf(ticks)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(Calendar::weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset belongs to the universal instant, which is what we are looking for: guess it, then correct once.
    const std::int64_t guess = ticks - LocalOffsetAt(ticks);
    // Say a zone goes from +1 to +2 hours at 01:00 universal. For 01:30 local the first lookup
    // gives +2 and the guess 23:30; the offset there is +1, so the answer is 00:30.
    return FromTicks(ticks - LocalOffsetAt(guess), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Anything not marked local is taken as universal, whereas ToUniversalTime takes an
    // unspecified time as local.
    return kind == DateTimeKind::Local ? *this : FromTicks(ticks + LocalOffsetAt(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    // Shifted as unsigned because the local kind sets the sign bit; such a number is negative.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | static_cast<std::uint64_t>(kind) << KindShift);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    constexpr std::int64_t TicksMask = (std::int64_t{1} << KindShift) - 1;
    // An unsigned shift brings the top bits down as 0 to 3 without copying the sign. No kind has
    // the value 3, so it is read as local.
    const auto kindBits = static_cast<int>(static_cast<std::uint64_t>(binary) >> KindShift);
    return FromTicks(binary & TicksMask, std::min(static_cast<DateTimeKind>(kindBits), DateTimeKind::Local));
}

std::int64_t DateTime::ToFileTime() const {
    return ToUniversalTime().ticks - FileTimeStart;
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    // Capping before the addition keeps a huge number from overflowing. A very negative one ends
    // at the start of the year 1.
    return FromTicks(std::min(fileTime, LastTick) + FileTimeStart, DateTimeKind::Utc).ToLocalTime();
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (ToUniversalTime().ticks - UnixStart) / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixMilliseconds(double milliseconds) {
    // Starting from a universal time matters, since addition keeps the kind.
    return FromTicks(UnixStart, DateTimeKind::Utc) + TimeSpan::FromMilliseconds(milliseconds);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // A run of equal characters is one field, so yyyy has width 4. At the end of the pattern
        // the search finds nothing, and the size takes its place.
        const std::size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
        // Other characters are copied as they stand. There is no way to quote a pattern letter, so
        // a d in plain text becomes the day.
        text += FormatField(*this, letter, width).value_or(std::string(width, letter));
        pattern.remove_prefix(width);
    }
    return text;
}

std::string DateTime::ToIsoText() const {
    const std::string text = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (kind != DateTimeKind::Local) {
        return kind == DateTimeKind::Utc ? text + "Z" : text;
    }
    const TimeSpan offset = *this - ToUniversalTime();
    // The sign is written apart from the parts because an offset of minus half an hour has 0
    // hours, which cannot carry it.
    return fmt::format("{}{}{:02}:{:02}", text, offset.Ticks() < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text) {
    constexpr std::string_view WholeSeconds = "yyyy-MM-ddTHH:mm:ss";
    const std::string head(text.substr(0, WholeSeconds.size()));
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The count of fields read is not needed: those not reached stay 0, and the comparison below
    // catches them.
    std::sscanf(head.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    // Must come before the constructor, which cannot take a month outside the calendar.
    if (month < 1 || month > 12) {
        return std::nullopt;
    }
    // A field that is missing or out of range shows as a date that does not spell the text it came from.
    const DateTime whole(year, month, day, hour, minute, second, DateTimeKind::Unspecified);
    // 2023-02-30 comes back as 2023-03-02 and is refused. Text shorter than the pattern cannot
    // match either.
    if (whole.Format(WholeSeconds) != head) {
        return std::nullopt;
    }
    text.remove_prefix(head.size());
    // Shortens the text, so it must run before InZone, which expects just the zone suffix and
    // refuses anything else.
    const TimeSpan fraction = TakeFraction(text);
    return InZone(whole + fraction, text);
}

}  // namespace Engine
