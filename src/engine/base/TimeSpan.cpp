/*
 * Converts numbers of units and text into spans, and spans into text. The conversions from a
 * number meet in FromUnits, which rounds to whole ticks. Parse eats its text from the left, one
 * part at a time, and checks the range of each part before it builds a span.
 */
#include "engine/base/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

/// Longer than the whole calendar, yet short enough that adding two spans cannot overflow.
constexpr double LongestTicks = 4.0e18;

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    // NaN becomes 0 because it cannot be rounded. The clamp has to come before llround, whose
    // result is unspecified when it does not fit.
    const double ticks = std::isnan(count) ? 0.0 : count * static_cast<double>(ticksPerUnit);
    return TimeSpan::FromTicks(std::llround(std::clamp(ticks, -LongestTicks, LongestTicks)));
}

/// The whole text as a number in [0, limit).
std::optional<int> ParseBelow(std::string_view text, int limit) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars accepts a minus sign, so the lower bound needs a test as well.
    const bool valid = error == std::errc() && end == last && value >= 0 && value < limit;
    return valid ? std::optional(value) : std::nullopt;
}

/// Cuts off and returns what stands before the separator; everything when there is none.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator `find` gives the largest value, which min turns into the text's length.
    // "12:30" gives "12" and leaves "30".
    const std::size_t at = std::min(text.find(separator), text.size());
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(std::min(at + 1, text.size()));
    return taken;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // This many days are 3.456e18 ticks, which stays below LongestTicks and fits 64 bits.
    constexpr int DayLimit = 4'000'000;
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);

    // A point ends the days only if it stands before the first colon, as in "1.02:03". In
    // "1:02:03.5" it stays with the seconds, which then fail to parse.
    const bool hasDays = text.find('.') < text.find(':');
    const auto days = hasDays ? ParseBelow(TakeUntil(text, '.'), DayLimit) : 0;
    const auto hours = ParseBelow(TakeUntil(text, ':'), 24);
    const auto minutes = ParseBelow(TakeUntil(text, ':'), 60);
    const auto seconds = text.empty() ? 0 : ParseBelow(text, 60);
    if (!days || !hours || !minutes || !seconds) {
        return std::nullopt;
    }
    const TimeSpan span(*days, *hours, *minutes, *seconds);
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    // The sign is written once, in front, so the parts lose theirs: minus 90 minutes gives
    // "-01:30:00".
    const std::string days = Days() == 0 ? "" : fmt::format("{}.", std::abs(Days()));
    return fmt::format("{}{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "", days, std::abs(Hours()), std::abs(Minutes()),
                       std::abs(Seconds()));
}

}  // namespace Engine
