#pragma once

#include "art/sound/Waveform.h"

#include <functional>

namespace Art {

enum class FilterKind { LowPass, BandPass, HighPass };

/// The value of something that changes during a sound, at a time in seconds.
using Contour = std::function<float(float)>;

/// A two-pole filter whose corner follows `hertz`. A `resonance` of 0.7 is flat; more rings at the corner.
void Filter(Waveform& samples, FilterKind kind, const Contour& hertz, float resonance, Ending ending);

/// Takes out any constant offset and what lies too low to be heard.
void RemoveOffset(Waveform& samples, Ending ending);

/// The reverberation alone of `dry` in a room where it dies away in `seconds`, about as loud as the dry sound.
/// Each `ear` (0 or 1) hears different reflections.
Waveform Reverberate(Waveform dry, float seconds, int ear, Ending ending);

}  // namespace Art
