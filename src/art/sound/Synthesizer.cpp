/*
 * Builds a sound from a recipe by making every strike of every layer separately and adding them
 * into one mix. A strike passes from the raw wave through filters, vowels, distortion, tremolo and
 * envelope, and is brought to a peak of 1 before its gain applies. The mix then gets its own
 * distortion, reverberation, fade and final level. Recipes must have passed Validate first, since
 * the later steps look up vowels and read lists without checking them again.
 */
#include "art/sound/Synthesizer.h"

#include "art/sound/Oscillator.h"
#include "engine/base/Error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace Art {

namespace {

// The fade for a one-shot sound without reverberation, so that it doesn't stop on a sudden jump.
constexpr float ClicklessSeconds = 0.004f;

/// The three lowest resonances of a man's mouth, in hertz, for each of `VowelNames`.
constexpr std::string_view VowelNames = "aeioum";
// Pronounce finds a row by the letter's position in VowelNames, so the two must stay in the same
// order.
constexpr std::array<std::array<float, 3>, VowelNames.size()> Formants{{
    {730.0f, 1150.0f, 2450.0f},
    {530.0f, 1840.0f, 2480.0f},
    {290.0f, 2250.0f, 3000.0f},
    {500.0f, 850.0f, 2400.0f},
    {320.0f, 800.0f, 2250.0f},
    {240.0f, 1100.0f, 2100.0f},
}};

bool DiesAway(const SoundLayer& layer) {
    return layer.Length == 0.0f && layer.Decay > 0.0f && layer.Sustain == 0.0f;
}

bool IsDrone(const SoundLayer& layer, const Recipe& recipe) {
    return recipe.Loop && layer.Length == 0.0f && !DiesAway(layer);
}

// A drone lasts exactly as long as the loop, or its end would not meet its beginning. A layer that
// dies away needs no release: an attack of 0.001 and a decay of 0.3 give 0.301 seconds. Others add
// it: 0.5 seconds held and a release of 0.02 give 0.52.
float StrikeSeconds(const SoundLayer& layer, const Recipe& recipe) {
    if (IsDrone(layer, recipe)) {
        return recipe.Seconds;
    }
    if (DiesAway(layer)) {
        return layer.Attack + layer.Decay;
    }
    return (layer.Length > 0.0f ? layer.Length : recipe.Seconds) + layer.Release;
}

void ApplyFilters(Waveform& samples, const SoundLayer& layer, const Strike& strike) {
    const auto apply = [&](FilterKind kind, const Sweep& sweep) {
        if (!sweep.empty()) {
            // A strike 12 semitones up raises the corner by 6, a factor of about 1.41.
            const Contour hertz = ContourOf(sweep, strike.Seconds(), RatioOf(strike.Semitones / 2.0f));
            Filter(samples, kind, hertz, layer.Resonance, strike.Ending);
        }
    };
    apply(FilterKind::LowPass, layer.LowPass);
    apply(FilterKind::BandPass, layer.BandPass);
    apply(FilterKind::HighPass, layer.HighPass);
}

// Sends the same breath through three band-pass filters side by side, one for each formant, and
// adds up the results. Each filter glides through the vowels in turn: for "ai" the lowest goes
// from 730 to 290 hertz.
Waveform Pronounce(const Waveform& breath, std::string_view vowels, const Strike& strike) {
    constexpr std::array Gains{1.0f, 0.9f, 0.6f};
    constexpr std::array Resonances{6.0f, 10.0f, 14.0f};
    Waveform speech(breath.size());
    for (std::size_t formant = 0; formant < Gains.size(); ++formant) {
        Sweep path;
        for (const char vowel : vowels) {
            path.push_back(Formants[VowelNames.find(vowel)][formant]);
        }
        Waveform band = breath;
        const Contour hertz = ContourOf(path, strike.Seconds(), RatioOf(strike.Semitones / 4.0f));
        Filter(band, FilterKind::BandPass, hertz, Resonances[formant], strike.Ending);
        MixInto(speech, band, 0, Gains[formant], Ending::Silence);
    }
    return speech;
}

void ApplyTremolo(Waveform& samples, const Wobble& tremolo, const Strike& strike) {
    // The absolute cosine peaks once every half turn, so half turns give one crest for each cycle
    // of Rate.
    const float halfTurnsPerSample = std::numbers::pi_v<float> * strike.Fit(tremolo.Rate) / SampleRate;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float crest = std::abs(std::cos(halfTurnsPerSample * static_cast<float>(index)));
        // At a crest the factor is 1 and midway between crests it is 1 - Depth. A higher power
        // narrows the crests into pulses.
        samples[index] *= 1.0f - tremolo.Depth * (1.0f - std::pow(crest, 2.0f * tremolo.Sharpness));
    }
}

void ApplyEnvelope(Waveform& samples, const SoundLayer& layer) {
    constexpr float LeftAfterDecay = 0.01f;
    constexpr float LastPartOfDecay = 0.2f;
    const std::size_t attack = std::min(SampleCount(layer.Attack), samples.size());
    for (std::size_t index = 0; index < attack; ++index) {
        samples[index] *= static_cast<float>(index) / static_cast<float>(attack);
    }
    if (layer.Decay > 0.0f) {
        // The part above Sustain shrinks by a constant factor for each sample, chosen so that 1%
        // of it is left after Decay seconds. With a Sustain of 0.4 the level is then 0.4 + 0.6 *
        // 0.01 = 0.406.
        const double fall = std::pow(LeftAfterDecay, 1.0 / (layer.Decay * SampleRate));
        double excess = 1.0f - layer.Sustain;
        for (std::size_t index = attack; index < samples.size(); ++index) {
            samples[index] *= layer.Sustain + static_cast<float>(excess);
            excess *= fall;
        }
    }
    // An exponential fall never reaches zero, so a layer that dies away is faded over the last
    // fifth of its decay, where it has already dropped to about 2.5%.
    FadeOut(samples, DiesAway(layer) ? layer.Decay * LastPartOfDecay : layer.Release);
}

Waveform Sound(const SoundLayer& layer, const Strike& strike) {
    Waveform samples = Oscillate(layer, strike);
    ApplyFilters(samples, layer, strike);
    if (!layer.Vowels.empty()) {
        samples = Pronounce(samples, layer.Vowels, strike);
    }
    // Distortion comes before tremolo and envelope, because it would flatten the changes in
    // loudness that they make.
    Saturate(samples, layer.Drive);
    if (layer.Tremolo.Depth > 0.0f) {
        ApplyTremolo(samples, layer.Tremolo, strike);
    }
    // A drone gets no envelope, since an attack and a release would be heard at the seam.
    if (strike.Ending == Ending::Silence) {
        ApplyEnvelope(samples, layer);
    }
    Normalize(samples, 1.0f);
    return samples;
}

void Require(bool holds, std::string_view fault) {
    if (!holds) {
        throw Engine::Error(std::string(fault));
    }
}

void ValidateLayer(const SoundLayer& layer) {
    for (const Sweep* values :
         {&layer.Pitch, &layer.Partials, &layer.Modulation, &layer.LowPass, &layer.BandPass, &layer.HighPass}) {
        // An empty list passes, which leaves the optional sweeps optional. That is why Pitch is
        // tested for emptiness separately.
        Require(std::ranges::all_of(*values, [](float value) { return value > 0.0f; }),
                "Sweeps and partials must be above 0");
    }
    Require(!layer.Pitch.empty() && !layer.At.empty(), "A layer needs a Pitch and a time to be struck At");
    Require(layer.Resonance > 0.0f, "Resonance must be above 0");
    Require(layer.Vowels.find_first_not_of(VowelNames) == std::string::npos, "Vowels must be taken from \"aeioum\"");
}

}  // namespace

void Validate(const Recipe& recipe) {
    Require(!recipe.Layers.empty(), "A recipe needs a layer");
    Require(recipe.Seconds > 0.0f && recipe.RoomSeconds > 0.0f, "Seconds and RoomSeconds must be above 0");
    Require(recipe.Peak > 0.0f && recipe.Peak <= 1.0f, "Peak must be above 0 and at most 1");
    std::ranges::for_each(recipe.Layers, ValidateLayer);
}

float DurationOf(const Recipe& recipe) {
    // A loop keeps its exact length. Tails wrap round instead of extending it, and PadTo has no
    // effect.
    if (recipe.Loop) {
        return recipe.Seconds;
    }
    float seconds = 0.0f;
    for (const SoundLayer& layer : recipe.Layers) {
        seconds = std::max(seconds, std::ranges::max(layer.At) + StrikeSeconds(layer, recipe));
    }
    // The layers are dying away themselves, so the room has little left to add after them.
    constexpr float AudiblePartOfRoom = 0.5f;
    // Strikes of 0.52 seconds at 0 and 0.2 end at 0.72. A room of 0.8 seconds makes that 1.12,
    // unless PadTo is longer.
    return std::max(recipe.PadTo, seconds + (recipe.Room > 0.0f ? recipe.RoomSeconds * AudiblePartOfRoom : 0.0f));
}

Waveform Synthesize(const Recipe& recipe) {
    constexpr std::uint32_t SeedsPerRecipe = 1000;
    const Ending ending = recipe.Loop ? Ending::Loop : Ending::Silence;
    Waveform mix(SampleCount(DurationOf(recipe)));
    // Each strike takes the next seed, so repeated strikes differ in their noise. Recipe seed 2
    // starts at 2001 and seed 3 at 3001, so neighbouring recipes share no seeds up to 1000
    // strikes.
    std::uint32_t seed = static_cast<std::uint32_t>(recipe.Seed) * SeedsPerRecipe;
    for (const SoundLayer& layer : recipe.Layers) {
        float gain = layer.Gain;
        for (std::size_t index = 0; index < layer.At.size(); ++index) {
            // Steps of 0 and 7 give three strikes the semitones 0, 7 and 0.
            const float step = layer.Steps.empty() ? 0.0f : layer.Steps[index % layer.Steps.size()];
            const Strike strike{.Count = SampleCount(StrikeSeconds(layer, recipe)),
                                .Semitones = recipe.Transpose + step,
                                .Seed = ++seed,
                                .Ending = IsDrone(layer, recipe) ? Ending::Loop : Ending::Silence};
            MixInto(mix, Sound(layer, strike), SampleCount(layer.At[index]), gain, ending);
            gain *= layer.Fade;
        }
    }
    Saturate(mix, recipe.Drive);
    if (recipe.Room > 0.0f) {
        MixInto(mix, Reverberate(mix, recipe.RoomSeconds, 0, ending), 0, recipe.Room, ending);
    }
    // The offset has to go before the fade, because a shift afterwards would lift the silent end
    // away from zero.
    RemoveOffset(mix, ending);
    if (!recipe.Loop) {
        constexpr float FadedPartOfRoom = 0.25f;
        FadeOut(mix, recipe.Room > 0.0f ? recipe.RoomSeconds * FadedPartOfRoom : ClicklessSeconds);
    }
    Normalize(mix, recipe.Peak);
    return mix;
}

}  // namespace Art
