/*
 * Holds a span as one signed 64-bit count of ticks, from which parts and totals are worked out on
 * demand. Sums, differences and comparisons act on that count alone and so involve no rounding,
 * unlike the totals and the conversions from double.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of wall-clock time, in ticks of 100 ns.
class TimeSpan {
public:
    // Each larger unit is a multiple of the one before it, computed in 64 bits throughout. A day
    // is 864,000,000,000 ticks, more than 32 bits can hold.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // The parts may exceed their usual ranges, since they are simply added up: 0 days and 25 hours
    // read back as Days() 1 and Hours() 1.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks = ticks;
        return span;
    }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    /// Reads "[-][days.]hours:minutes[:seconds]"; anything else gives none.
    static std::optional<TimeSpan> Parse(std::string_view text);

    /// The parts of the span. Each has the span's sign.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // The remainder drops the larger units and the division the smaller ones. Both cut towards
    // zero, so minus 90 minutes gives Hours() -1 and Minutes() -30.
    int Hours() const { return static_cast<int>(ticks % TicksPerDay / TicksPerHour); }
    int Minutes() const { return static_cast<int>(ticks % TicksPerHour / TicksPerMinute); }
    int Seconds() const { return static_cast<int>(ticks % TicksPerMinute / TicksPerSecond); }

    /// The whole span in one unit.
    constexpr std::int64_t Ticks() const { return ticks; }
    // Unlike a part, a total keeps its fraction: 90 minutes give 1.5 in TotalHours().
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    /// "[-][days.]hh:mm:ss", the form that Parse reads.
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    // The defaulted comparison also supplies ==, and compares `ticks`, the one field.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

}  // namespace Engine
