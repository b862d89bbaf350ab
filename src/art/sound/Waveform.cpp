/*
 * Provides the arithmetic on samples that the synthesis is built from: conversions of time and
 * pitch, measuring and scaling, distortion, mixing and fading. Most of it changes buffers in
 * place. ToSamples comes last and turns finished channels into 16-bit values.
 */
#include "art/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/SoundClip.h"

namespace Art {

std::size_t SampleCount(float seconds) {
    // Negative times count as 0. The product is a double because a float can't hold every whole
    // number above about 16.7 million, some 380 seconds of samples.
    return static_cast<std::size_t>(std::llround(std::max(0.0f, seconds) * static_cast<double>(SampleRate)));
}

float RatioOf(float semitones) {
    constexpr float SemitonesPerOctave = 12.0f;
    return std::exp2(semitones / SemitonesPerOctave);
}

float PeakOf(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float RootMeanSquareOf(std::span<const float> samples) {
    double sum = 0.0;
    for (const double sample : samples) {
        sum += sample * sample;
    }
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void Amplify(std::span<float> samples, float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

void Normalize(std::span<float> samples, float peak) {
    if (const float loudest = PeakOf(samples); loudest > 0.0f) {
        Amplify(samples, peak / loudest);
    }
}

void Saturate(std::span<float> samples, float drive) {
    if (drive <= 0.0f) {
        return;
    }
    // Scaling the peak to drive first makes the effect independent of the incoming level. The new
    // peak is drive / sqrt(1 + drive * drive): 0.71 for a drive of 1 and 0.99 for 8.
    Normalize(samples, drive);
    for (float& sample : samples) {
        sample /= std::sqrt(1.0f + sample * sample);
    }
}

void MixInto(Waveform& mix, std::span<const float> sound, std::size_t start, float gain, Ending ending) {
    if (ending == Ending::Loop && !mix.empty()) {
        start %= mix.size();
    }
    // With 10 samples in the mix, a sound of 5 starting at 8 fills 8 and 9. In a loop the other 3
    // land on 0 to 2, and a sound longer than the mix goes round repeatedly.
    while (!sound.empty() && start < mix.size()) {
        const std::size_t count = std::min(sound.size(), mix.size() - start);
        for (std::size_t index = 0; index < count; ++index) {
            mix[start + index] += sound[index] * gain;
        }
        if (ending == Ending::Silence) {
            return;
        }
        sound = sound.subspan(count);
        start = 0;
    }
}

void FadeOut(Waveform& samples, float seconds) {
    const std::size_t count = std::min(SampleCount(seconds), samples.size());
    for (std::size_t left = 0; left < count; ++left) {
        // Over 4 samples the factors are 0.75, 0.5, 0.25 and 0.
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(count);
    }
}

Engine::SoundSamples ToSamples(std::span<const Waveform> channels) {
    constexpr float FullScale = std::numeric_limits<std::int16_t>::max();
    Engine::SoundSamples samples{.Rate = SampleRate, .Channels = static_cast<int>(channels.size())};
    samples.Values.reserve(channels.size() * channels.front().size());
    // Channels are interleaved sample by sample. There must be at least one, and none may be
    // shorter than the first. Clamping keeps the conversion within 16 bits.
    for (std::size_t index = 0; index < channels.front().size(); ++index) {
        for (const Waveform& channel : channels) {
            samples.Values.push_back(static_cast<std::int16_t>(std::clamp(channel[index], -1.0f, 1.0f) * FullScale));
        }
    }
    return samples;
}

}  // namespace Art
