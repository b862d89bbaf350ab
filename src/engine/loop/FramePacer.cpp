/*
 * Decides whether a frame keeps the planned beat or starts a new one.
 */
#include "engine/loop/FramePacer.h"

namespace Engine {

double FramePacer::BeginFrame(Clock::time_point now, int framesPerSecond) {
    using Seconds = std::chrono::duration<double>;
    const Seconds beat(1.0 / framesPerSecond);
    // At 50 frames per second, 4 ms late still answers 20 ms; 12 ms late answers 32.
    const bool isOnTime = last && now - next < beat / 4;
    const Clock::time_point start = isOnTime ? next : now;
    const Seconds length = last && !isOnTime ? Seconds(start - *last) : beat;
    last = start;
    next = start + std::chrono::duration_cast<Clock::duration>(beat);
    return length.count();
}

}  // namespace Engine
