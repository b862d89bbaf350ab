#pragma once

#include "engine/base/List.h"

#include <string>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Art {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Noise,    ///< an even hiss
    Rumble,   ///< noise that falls off towards the treble, like wind or surf
    Crackle,  ///< sparse clicks, `Pitch` of them a second
};

/// Values spread evenly over a stretch of time, with geometric slides between them. One value is a constant.
using Sweep = Engine::List<float>;

/// A regular wobble. In a loop its rate is rounded to fit.
struct Wobble {
    static void Describe(Engine::TypeBuilder<Wobble>& type);

    float Rate = 0.0f;       ///< hertz
    float Depth = 0.0f;      ///< semitones for a vibrato; for a tremolo the part of the loudness that it takes
    float Sharpness = 1.0f;  ///< above 1, a tremolo becomes a train of pulses
};

/// One voice of a sound: a wave through filters and an envelope, struck once or several times.
///
/// A layer lasts for its `Length`; without one, until its `Decay` has died away; and if it sustains, or has no
/// `Decay`, as long as the recipe does. In a looping recipe that last kind is a seamless drone.
struct SoundLayer {
    static void Describe(Engine::TypeBuilder<SoundLayer>& type);

    Art::Wave Wave = Art::Wave::Sine;
    float Gain = 1.0f;  ///< its peak, relative to the other layers

    Sweep Pitch{440.0f};                 ///< hertz
    float Glide = 0.0f;                  ///< seconds that the `Pitch` sweep takes; 0 is the whole layer
    Engine::List<float> Partials{1.0f};  ///< copies at these multiples of the pitch: for detuning, chords and metal
    float ModulatorRatio = 1.0f;         ///< frequency modulation: the modulator's pitch as a multiple of the wave's
    Sweep Modulation;                    ///< its depth in radians; none by default
    float Roughness = 0.0f;  ///< 0 to 1: how much single cycles differ in strength, as in engines and throats
    Wobble Vibrato;
    Wobble Tremolo;

    Sweep LowPass;           ///< corner in hertz; none by default
    Sweep BandPass;          ///< centre in hertz; none by default
    Sweep HighPass;          ///< corner in hertz; none by default
    float Resonance = 0.7f;  ///< of those filters: 0.7 is flat, 10 whistles
    std::string Vowels;      ///< mouth shapes to pass through, from "aeioum"; none by default
    float Drive = 0.0f;      ///< distortion: 1 is warm, 8 is harsh

    float Attack = 0.001f;  ///< seconds up to full strength
    float Decay = 0.0f;     ///< seconds from there down to `Sustain`; 0 stays up
    float Sustain = 0.0f;   ///< 0 to 1
    float Length = 0.0f;    ///< seconds until the release
    float Release = 0.02f;  ///< seconds from there to silence

    Engine::List<float> At{0.0f};  ///< the seconds at which it is struck
    Engine::List<float> Steps;     ///< semitones for each strike, used in rotation
    float Fade = 1.0f;             ///< the strength of each strike as a multiple of the one before
};

/// A sound effect, or an instrument playing the A at 440 Hz.
struct Recipe {
    Engine::List<SoundLayer> Layers;
    float Seconds = 0.5f;      ///< the length of the loop, or how long layers without an end of their own are held
    bool Loop = false;         ///< whether the end runs seamlessly into the beginning
    float Transpose = 0.0f;    ///< semitones; filters follow half way and vowels a quarter
    int Seed = 0;              ///< picks the noise; with `Transpose`, the way to make a variation
    float Drive = 0.0f;        ///< distortion of the mix
    float Room = 0.0f;         ///< strength of the reverberation, 0 to 1
    float RoomSeconds = 0.8f;  ///< how long that rings
    float PadTo = 0.0f;        ///< seconds up to which silence is added, for code that keeps time by a clip's length
    float Peak = 0.8f;         ///< the loudest sample, at most 1
};

}  // namespace Art
