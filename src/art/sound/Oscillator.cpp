/*
 * Generates the raw waveform of a sound layer. Oscillate picks a generator by the kind of wave:
 * tones add up their partials along a shared table of pitch, crackle uses that same table as a
 * likelihood, and noise and rumble have no pitch. Random values come from the strike's seed, so
 * equal input gives equal sound. For a loop, rates are nudged to whole numbers of cycles so that
 * the end meets the start.
 */
#include "art/sound/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace Art {

namespace {

constexpr float Turn = 2.0f * std::numbers::pi_v<float>;

/// Noise of its own, because drawing from the game's random source would make a run depend on having a sound card.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : generator(seed) {}

    float Fraction() { return static_cast<float>(generator()) / static_cast<float>(std::mt19937::max()); }
    float Sample() { return 2.0f * Fraction() - 1.0f; }

private:
    std::mt19937 generator;
};

/// A contour's value at every sample. It is slow to evaluate and slow to change, so blocks of samples share a value.
Waveform Tabulate(const Contour& contour, std::size_t count) {
    constexpr std::size_t Block = 16;
    Waveform values(count);
    for (std::size_t index = 0; index < count; ++index) {
        values[index] = index % Block == 0 ? contour(static_cast<float>(index) / SampleRate) : values[index - 1];
    }
    return values;
}

/// The pitch at every sample, in cycles a sample.
Waveform PitchOf(const SoundLayer& layer, const Strike& strike) {
    const float glideSeconds = layer.Glide > 0.0f ? layer.Glide : strike.Seconds();
    // Without a glide time the pitch sweep lasts as long as the sound. Dividing by the sample rate
    // turns hertz into cycles a sample, the unit that the oscillators add to their phase.
    const Contour glide = ContourOf(layer.Pitch, glideSeconds, RatioOf(strike.Semitones) / SampleRate);
    const float rate = strike.Fit(layer.Vibrato.Rate);
    const float depth = layer.Vibrato.Depth;
    return Tabulate([&](float time) { return glide(time) * RatioOf(depth * std::sin(Turn * rate * time)); },
                    strike.Count);
}

/// Rounds off a jump at phase 0, which would otherwise alias into whistles.
float StepCorrection(float phase, float step) {
    if (phase < step) {
        // Acts only within one sample of the jump. At phase 0.01 and step 0.02 the correction is
        // -0.25, which lifts the saw from -0.98 to -0.73.
        const float after = 1.0f - phase / step;
        return -after * after;
    }
    if (phase > 1.0f - step) {
        const float before = 1.0f - (1.0f - phase) / step;
        return before * before;
    }
    return 0.0f;
}

float SawAt(float phase, float step) {
    phase -= std::floor(phase);
    return 2.0f * phase - 1.0f - StepCorrection(phase, step);
}

float WaveAt(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Triangle:
            // Four times the distance to the nearest whole number, less 1, so the phase needs no
            // wrapping: 0 gives 0, 0.25 gives -1 and 0.75 gives 1.
            return 4.0f * std::abs(phase - 0.25f - std::round(phase - 0.25f)) - 1.0f;
        case Wave::Saw:
            return SawAt(phase, step);
        case Wave::Square:
            // Two saws half a cycle apart differ by 1 in the first half and -1 in the second, and
            // both jumps come out rounded.
            return SawAt(phase + 0.5f, step) - SawAt(phase, step);
        default:
            return std::sin(Turn * phase);
    }
}

/// The multiple of the pitch nearest to `ratio` that makes a whole number of cycles in a loop.
double FitRatio(float ratio, const Waveform& pitch, const Strike& strike) {
    if (strike.Ending != Ending::Loop) {
        return ratio;
    }
    // Summing the pitch gives the cycles in the whole sound. With 100.3 cycles and a ratio of 2,
    // 200.6 is rounded to 201 and the ratio becomes about 2.004.
    const double cycles = std::accumulate(pitch.begin(), pitch.end(), 0.0);
    return std::max(1.0, std::round(cycles * ratio)) / cycles;
}

void AddPartial(Waveform& samples, const SoundLayer& layer, const Strike& strike, const Waveform& pitch,
                float partial) {
    constexpr float HighestStep = 0.45f;
    const double ratio = FitRatio(partial, pitch, strike);
    const double modulatorRatio = FitRatio(partial * layer.ModulatorRatio, pitch, strike);
    // The modulation is given in radians; dividing by a full turn makes it a shift in cycles, like
    // the phase.
    const Waveform depth = Tabulate(ContourOf(layer.Modulation, strike.Seconds(), 1.0f / Turn), strike.Count);
    const float gain = 1.0f / std::sqrt(std::max(1.0f, partial));
    NoiseSource noise(strike.Seed);
    float cycleGain = gain;
    double phase = 0.0;
    double modulatorPhase = 0.0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const auto step = static_cast<float>(pitch[index] * ratio);
        const float shift =
            depth[index] > 0.0f ? depth[index] * std::sin(Turn * static_cast<float>(modulatorPhase)) : 0.0f;
        // A partial too near half the sample rate would alias, so it falls silent, but its phase
        // runs on for when the pitch drops again.
        if (step < HighestStep) {
            samples[index] += cycleGain * WaveAt(layer.Wave, static_cast<float>(phase) + shift, step);
        }
        modulatorPhase += pitch[index] * modulatorRatio;
        modulatorPhase -= std::floor(modulatorPhase);
        phase += pitch[index] * ratio;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            // The gain changes only as a cycle begins, where a plain sine is near zero and does
            // not click. A roughness of 0.2 gives gains from 80 to 100 percent.
            cycleGain = gain * (1.0f - layer.Roughness * noise.Fraction());
        }
    }
}

Waveform MakeTone(const SoundLayer& layer, const Strike& strike) {
    const Waveform pitch = PitchOf(layer, strike);
    Waveform samples(strike.Count);
    for (const float partial : layer.Partials) {
        AddPartial(samples, layer, strike, pitch, partial);
    }
    return samples;
}

Waveform MakeNoise(const Strike& strike) {
    NoiseSource noise(strike.Seed);
    Waveform samples(strike.Count);
    std::ranges::generate(samples, [&noise] { return noise.Sample(); });
    return samples;
}

Waveform MakeRumble(const Strike& strike) {
    constexpr float Response = 0.025f;
    constexpr float MemorySeconds = 0.02f;
    Waveform samples = MakeNoise(strike);
    float level = 0.0f;
    // The level moves 2.5 percent of the way to each noise sample, which leaves the low
    // frequencies at roughly a ninth of the noise's strength.
    ApplyEffect(samples, strike.Ending, MemorySeconds,
                [&level](float sample, std::size_t) { return level += (sample - level) * Response; });
    return samples;
}

Waveform MakeCrackle(const SoundLayer& layer, const Strike& strike) {
    NoiseSource noise(strike.Seed);
    Waveform samples = PitchOf(layer, strike);
    for (float& sample : samples) {
        // Cycles a sample serve as the chance of a click, so a pitch of 50 Hz gives about 50
        // clicks a second, at random times.
        const float chance = sample;
        sample = noise.Fraction() < chance ? noise.Sample() : 0.0f;
    }
    return samples;
}

}  // namespace

// In a loop of 2 seconds, 2.3 Hz makes 4.6 cycles; rounded to 5 that is 2.5 Hz. A rate of 0 stays
// off instead of being raised to one cycle.
float Strike::Fit(float hertz) const {
    if (Ending != Art::Ending::Loop || hertz <= 0.0f) {
        return hertz;
    }
    return std::max(1.0f, std::round(hertz * Seconds())) / Seconds();
}

Contour ContourOf(const Sweep& sweep, float seconds, float scale) {
    if (sweep.size() < 2) {
        return [value = sweep.empty() ? 0.0f : sweep[0] * scale](float) { return value; };
    }
    return [sweep, seconds, scale](float time) {
        // Moves by equal ratios, as pitch is heard: from 400 to 100 the middle is 200, not 250. A
        // value that another follows must therefore not be 0. After `seconds` the last value
        // holds, and capping `from` keeps its successor in range.
        const float place = std::min(time / seconds, 1.0f) * static_cast<float>(sweep.size() - 1);
        const std::size_t from = std::min(static_cast<std::size_t>(place), sweep.size() - 2);
        return scale * sweep[from] * std::pow(sweep[from + 1] / sweep[from], place - static_cast<float>(from));
    };
}

Waveform Oscillate(const SoundLayer& layer, const Strike& strike) {
    switch (layer.Wave) {
        case Wave::Noise:
            return MakeNoise(strike);
        case Wave::Rumble:
            return MakeRumble(strike);
        case Wave::Crackle:
            return MakeCrackle(layer, strike);
        default:
            return MakeTone(layer, strike);
    }
}

}  // namespace Art
