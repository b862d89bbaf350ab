#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Engine {

struct SoundSamples {
    int Rate = 0;                      ///< samples a second in each channel
    int Channels = 1;                  ///< 1, or 2 for music, which has no place in the world
    std::vector<std::int16_t> Values;  ///< the channels take turns
};

/// A sound or a piece of music. Its samples are only made when a sound card is about to play it.
class SoundClip : public DataAsset {
public:
    static void Describe(TypeBuilder<SoundClip>& type);

    /// Seconds at pitch 1. It costs nothing to ask.
    float Length() const { return length; }

    /// The work of making the samples. It holds copies of all it needs, so any thread may run it at any time.
    virtual std::function<SoundSamples()> SampleMaker() const = 0;

protected:
    void SetLength(float seconds) { length = seconds; }

private:
    float length = 0.0f;
};

}  // namespace Engine
