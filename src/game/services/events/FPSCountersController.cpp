/*
 * Sorts frame times into a normal and a spike tally around a running mean, and turns the tallies
 * into whole figures. Count feeds both tallies and moves the bounds, which SpikePercent later
 * measures against.
 */
#include "game/services/events/FPSCountersController.h"

#include "engine/math/Scalar.h"

using namespace Engine;

namespace Common::Analytics {

int FPSCounter::FPS() const {
    return SecodsCount > 0.0f ? Math::TruncateToInt(static_cast<float>(HitsCount) / SecodsCount) : 0;
}

void FPSCountersController::Count(float frameSeconds) {
    movingAverageSec += (frameSeconds - movingAverageSec) / static_cast<float>(++frameCount);
    upperBound = movingAverageSec * UpperScale;
    lowerBound = movingAverageSec * LowerScale;
    // The mean already includes this frame. At a mean of 0.02 s the bounds are 0.012 and 0.028:
    // 0.03 is a spike, while 0.01 enters neither tally.
    if (frameSeconds >= lowerBound) {
        FPSCounter& counter = frameSeconds > upperBound ? SpikeFPS : NormalFPS;
        ++counter.HitsCount;
        counter.SecodsCount += frameSeconds;
    }
}

int FPSCountersController::SpikePercent() const {
    if (SpikeFPS.HitsCount == 0) {
        return 0;
    }
    const float meanSpike = SpikeFPS.SecodsCount / static_cast<float>(SpikeFPS.HitsCount);
    // A mean spike of 0.036 s against a bound of 0.028 gives 28.
    return Math::TruncateToInt(meanSpike * 100.0f / upperBound - 100.0f);
}

std::string BucketOf(int value, const List<int>& bounds) {
    for (int index = 0; index + 1 < bounds.Count(); ++index) {
        // Neighbours share a bound and the lower range wins: with 20, 30, 40, the value 30 gives
        // "20-30".
        if (bounds[index] <= value && value <= bounds[index + 1]) {
            return fmt::format("{}-{}", bounds[index], bounds[index + 1]);
        }
    }
    return fmt::format("{}+", bounds.back());
}

}  // namespace Common::Analytics
