/*
 * Gives the time from the system clock, or from `stoppedAt` while that holds a value. The stopped
 * time is kept in UTC, and Now converts it on reading.
 */
#include "engine/base/WallClock.h"

#include <chrono>

namespace Engine::WallClock {
namespace {

std::optional<DateTime> stoppedAt;

DateTime SystemTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceUnixStart = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixMilliseconds(0.0) + TimeSpan::FromTicks(sinceUnixStart.count());
}

}  // namespace

DateTime Now() {
    return UtcNow().ToLocalTime();
}

DateTime UtcNow() {
    return stoppedAt ? *stoppedAt : SystemTime();
}

DateTime Today() {
    return Now().Date();
}

void Set(DateTime time) {
    stoppedAt = time.ToUniversalTime();
}

void Advance(TimeSpan span) {
    // Reading UtcNow first freezes a running clock at the present moment; a stopped one moves on
    // from where it stood.
    stoppedAt = UtcNow() + span;
}

void FollowSystemClock() {
    stoppedAt.reset();
}

}  // namespace Engine::WallClock
