#include "engine/platform/EventClock.h"

#include <algorithm>

namespace Engine {

namespace {

/// From `from` to `to` on a clock that wraps, as long as they lie within 24 days of each other.
std::int32_t Between(std::uint32_t from, std::uint32_t to) {
    return static_cast<std::int32_t>(to - from);
}

}  // namespace

float EventClock::AgeOf(std::uint32_t stamp, std::uint32_t deliveredAt, std::uint32_t now) {
    const std::int32_t seen = Between(stamp, deliveredAt);
    if (lag) {
        const std::int32_t eased = std::max(Between(lagSetAt, deliveredAt), 0) / 1000;
        *lag += eased;
        lagSetAt += static_cast<std::uint32_t>(eased) * 1000;
    }
    if (!lag || seen <= *lag) {
        lag = seen;
        lagSetAt = deliveredAt;
    }
    const std::uint32_t happenedAt = stamp + static_cast<std::uint32_t>(*lag);
    return static_cast<float>(std::max(Between(happenedAt, now), 0)) / 1000.0f;
}

}  // namespace Engine
