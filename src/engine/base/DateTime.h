#pragma once

#include "engine/base/TimeSpan.h"

namespace Engine {

/// The zone in which a DateTime's ticks are counted.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and a time of day: ticks of 100 ns since the start of the year 1.
///
/// Comparison and subtraction look at the ticks alone, so convert both sides to one zone first. A value that would
/// leave the years 1 to 9999 stops at that end of the calendar, so no stored number can make a date invalid.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Local);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind);
    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;      ///< 1 to 12
    int Day() const;        ///< of the month, from 1
    int DayOfWeek() const;  ///< 0 is Sunday
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }  ///< this day's midnight

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// An unspecified time counts as being in the zone that it is converted from.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// One number that holds the ticks and, in its top two bits, the kind.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    /// Ticks since the start of 1601, universal time. Reading gives a local time.
    std::int64_t ToFileTime() const;
    static DateTime FromFileTime(std::int64_t fileTime);

    /// Milliseconds since the start of 1970, universal time. Reading gives a universal time.
    std::int64_t ToUnixMilliseconds() const;
    static DateTime FromUnixMilliseconds(double milliseconds);

    /// Replaces yyyy, yy, MM, dd, HH, hh (12-hour clock), mm, ss and up to seven f (fractions of a second).
    std::string Format(std::string_view pattern) const;

    /// ISO 8601 with seven fractional digits, then the offset of a local time or Z for a universal one.
    std::string ToIsoText() const;
    static std::optional<DateTime> FromIsoText(std::string_view text);

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.Ticks(), kind); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
