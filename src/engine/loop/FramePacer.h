#pragma once

#include <chrono>
#include <optional>

namespace Engine {

/// Keeps frames to an even beat. A frame that starts a little late does not shift the ones after it, and after a hitch
/// the beat starts afresh instead of racing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Before the first frame, a time long past.
    Clock::time_point NextFrameTime() const { return next; }

    /// Answers the seconds that the frame stands for: exactly one beat when it is on time.
    double BeginFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point next;
    std::optional<Clock::time_point> last;
};

}  // namespace Engine
