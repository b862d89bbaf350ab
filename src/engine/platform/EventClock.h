#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

/// Ties the window system's own stamps on its events to our clock, so that a slow frame can tell when in its time a
/// key changed. Both clocks count milliseconds and wrap. No event reaches us before it happened, so the quickest
/// delivery seen ties the clocks most closely; the tie eases by a millisecond a second, lest clocks that drift apart
/// age events that came at once.
class EventClock {
public:
    /// How long before `now` the event stamped `stamp` happened, in seconds, with `deliveredAt` the time on our clock
    /// at which it reached us. Never below 0.
    float AgeOf(std::uint32_t stamp, std::uint32_t deliveredAt, std::uint32_t now);

private:
    std::optional<std::int32_t> lag;  ///< our clock minus theirs, at the quickest delivery
    std::uint32_t lagSetAt = 0;
};

}  // namespace Engine
