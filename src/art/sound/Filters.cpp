/*
 * Filters a waveform sample by sample and makes reverberation. Each effect is a small object with
 * memory whose Step must see the samples in order; ApplyEffect feeds it and is told how the sound
 * ends. Reverberate first cuts the bass with the same two-pole filter that Filter offers, then
 * sends the result through a bank of parallel echoes and a chain of diffusers.
 */
#include "art/sound/Filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Art {

namespace {

/// Keeps a decaying feedback loop out of the denormal range, where arithmetic is many times slower.
constexpr float NoiseFloor = 1e-18f;

/// A state-variable filter with trapezoidal integration, which stays stable however fast its corner moves.
class TwoPoleFilter {
public:
    // Resonance must not be 0, as the damping is its reciprocal. The filter passes nothing useful
    // until Tune has set the gains.
    TwoPoleFilter(FilterKind filterKind, float resonance) : kind(filterKind), damping(1.0f / resonance) {}

    void Tune(float hertz) {
        constexpr float Lowest = 10.0f;
        constexpr float Highest = 0.45f * SampleRate;
        // The tangent runs off to infinity at half the sample rate, so the corner stops short of
        // it. The two states are left alone, which lets the corner move in the middle of a sound.
        gain = std::tan(std::numbers::pi_v<float> * std::clamp(hertz, Lowest, Highest) / SampleRate);
        feedback = 1.0f / (1.0f + gain * (gain + damping));
    }

    float Step(float input) {
        // The new band value depends on the new low value and the other way round; `feedback` is
        // the solution of that pair, so no sample of delay creeps into the loop.
        const float band = feedback * (bandState + gain * (input + NoiseFloor - lowState));
        const float low = lowState + gain * band;
        bandState = 2.0f * band - bandState;
        lowState = 2.0f * low - lowState;
        if (kind == FilterKind::LowPass) {
            return low;
        }
        // Scaling by the damping keeps the band's peak at 1 whatever the resonance; the high part
        // is what remains of the input.
        return kind == FilterKind::BandPass ? damping * band : input - damping * band - low;
    }

private:
    FilterKind kind;
    float damping;
    float gain = 0.0f;
    float feedback = 0.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
};

class DelayLine {
public:
    explicit DelayLine(int length) : samples(static_cast<std::size_t>(length)) {}

    // This is the slot that Push overwrites next, so a caller must read it before pushing.
    float Oldest() const { return samples[cursor]; }

    void Push(float sample) {
        samples[cursor] = sample;
        cursor = cursor + 1 == samples.size() ? 0 : cursor + 1;
    }

private:
    Waveform samples;
    std::size_t cursor = 0;
};

/// Echoes that grow duller as they repeat, smeared by all-pass stages until they are no longer heard one by one.
class Room {
public:
    Room(float seconds, int ear) {
        // Prime lengths, so that the echoes do not pile up on each other.
        constexpr std::array EchoLengths{1229, 1433, 1613, 1847, 2069, 2311};
        constexpr std::array DiffuserLengths{607, 389, 173};
        constexpr int EarOffset = 42;
        constexpr float Inaudible = 0.001f;
        for (const int length : EchoLengths) {
            // The feedback is chosen so that an echo falls to 0.001 after `seconds`: with 10
            // repeats in that time, each keeps about 0.5 of the one before.
            const float repeats = seconds * SampleRate / static_cast<float>(length);
            echoes.push_back({DelayLine(length + ear * EarOffset), std::pow(Inaudible, 1.0f / repeats)});
        }
        for (const int length : DiffuserLengths) {
            diffusers.emplace_back(length + ear * EarOffset);
        }
    }

    float Step(float input) {
        constexpr float Brightness = 0.55f;
        constexpr float Diffusion = 0.6f;
        constexpr float Level = 0.3f;
        float sum = 0.0f;
        for (Echo& echo : echoes) {
            // This smoothing sits inside the loop, so each pass takes away more treble.
            echo.Dulled += (echo.Line.Oldest() - echo.Dulled) * Brightness;
            echo.Line.Push(input + NoiseFloor + echo.Dulled * echo.Feedback);
            sum += echo.Dulled;
        }
        for (DelayLine& diffuser : diffusers) {
            // An all-pass stage: it spreads the sound in time but leaves the balance of
            // frequencies as it was.
            const float stored = sum + Diffusion * diffuser.Oldest();
            sum = diffuser.Oldest() - Diffusion * stored;
            diffuser.Push(stored);
        }
        return sum * Level;
    }

private:
    struct Echo {
        DelayLine Line;
        float Feedback = 0.0f;
        float Dulled = 0.0f;
    };

    std::vector<Echo> echoes;
    std::vector<DelayLine> diffusers;
};

void CutBelow(Waveform& samples, float hertz, Ending ending) {
    constexpr float Flat = 0.7f;
    const Contour corner = [hertz](float) { return hertz; };
    Filter(samples, FilterKind::HighPass, corner, Flat, ending);
}

}  // namespace

void Filter(Waveform& samples, FilterKind kind, const Contour& hertz, float resonance, Ending ending) {
    constexpr std::size_t SamplesPerTuning = 32;
    constexpr float MemorySeconds = 0.25f;
    TwoPoleFilter filter(kind, resonance);
    // Gives the filter a corner before its first sample, whichever index that has; later the
    // corner is renewed only every 32 samples, because the contour and the tangent are costly.
    filter.Tune(hertz(0.0f));
    ApplyEffect(samples, ending, MemorySeconds, [&](float sample, std::size_t index) {
        if (index % SamplesPerTuning == 0) {
            filter.Tune(hertz(static_cast<float>(index) / SampleRate));
        }
        return filter.Step(sample);
    });
}

void RemoveOffset(Waveform& samples, Ending ending) {
    constexpr float LowestHeard = 22.0f;
    CutBelow(samples, LowestHeard, ending);
}

Waveform Reverberate(Waveform dry, float seconds, int ear, Ending ending) {
    // Bass that rings on is only mud.
    constexpr float LowestEcho = 220.0f;
    CutBelow(dry, LowestEcho, ending);
    Room room(seconds, ear);
    ApplyEffect(dry, ending, seconds, [&room](float sample, std::size_t) { return room.Step(sample); });
    return dry;
}

}  // namespace Art
