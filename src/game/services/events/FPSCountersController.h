#pragma once

#include <string>

#include "engine/base/List.h"

namespace Common::Analytics {

struct FPSCounter {
    int HitsCount = 0;
    float SecodsCount = 0.0f;

    /// Whole frames a second; 0 without any.
    int FPS() const;
};

/// Sorts frames into normal ones and spikes, by how they compare with the mean so far.
class FPSCountersController {
public:
    static constexpr float TimeThresholdToStopCountFPS = 40.0f;
    static constexpr float BoundScale = 0.4f;
    static constexpr float UpperScale = 1.0f + BoundScale;
    static constexpr float LowerScale = 1.0f - BoundScale;

    FPSCounter NormalFPS;
    FPSCounter SpikeFPS;

    void Count(float frameSeconds);

    /// How far the mean spike lies above the longest normal frame; 0 without spikes.
    int SpikePercent() const;

private:
    int frameCount = 0;
    float movingAverageSec = 0.0f;
    float upperBound = 0.0f;
    float lowerBound = 0.0f;
};

/// "20-30" for the first two neighbouring bounds that hold the value, else the last bound and "+".
std::string BucketOf(int value, const Engine::List<int>& bounds);

}  // namespace Common::Analytics
