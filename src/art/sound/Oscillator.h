#pragma once

#include "art/sound/Filters.h"
#include "art/sound/Recipe.h"

#include <cstdint>

namespace Art {

/// One strike of a layer, to be made `Count` samples long.
struct Strike {
    std::size_t Count = 0;
    float Semitones = 0.0f;
    std::uint32_t Seed = 0;
    Art::Ending Ending = Art::Ending::Silence;

    float Seconds() const { return static_cast<float>(Count) / SampleRate; }

    /// The rate nearest to `hertz` that repeats with the strike, if it loops.
    float Fit(float hertz) const;
};

/// A sweep that takes `seconds` and then stays at its last value, with every value multiplied by `scale`.
Contour ContourOf(const Sweep& sweep, float seconds, float scale);

/// The layer's raw wave, before filters and envelope.
Waveform Oscillate(const SoundLayer& layer, const Strike& strike);

}  // namespace Art
