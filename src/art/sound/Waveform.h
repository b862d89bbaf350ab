#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {
struct SoundSamples;
}

namespace Art {

/// Samples a second of everything that is synthesised.
constexpr int SampleRate = 44100;

/// One channel of sound; full scale is 1.
using Waveform = std::vector<float>;

/// How a waveform ends: in silence, or by running seamlessly into its own beginning.
enum class Ending { Silence, Loop };

std::size_t SampleCount(float seconds);

/// The frequency ratio of an interval.
float RatioOf(float semitones);

float PeakOf(std::span<const float> samples);
float RootMeanSquareOf(std::span<const float> samples);
void Amplify(std::span<float> samples, float gain);

/// Scales the samples so that the loudest is `peak`. Silence stays silence.
void Normalize(std::span<float> samples, float peak);

/// Rounds off the peaks, which adds grit and density. A `drive` of 0 changes nothing; 1 is warm, 8 is harsh.
void Saturate(std::span<float> samples, float drive);

/// Adds `sound` to `mix` from sample `start` on. What overhangs the end is cut off or, in a loop, wraps round.
void MixInto(Waveform& mix, std::span<const float> sound, std::size_t start, float gain, Ending ending);

/// Takes the last `seconds` down to exact silence.
void FadeOut(Waveform& samples, float seconds);

/// Equally long channels in the form that the sound card takes.
Engine::SoundSamples ToSamples(std::span<const Waveform> channels);

/// Replaces each sample by `effect(sample, index)`, for an effect that has a memory. In a loop the effect first hears
/// the last `memorySeconds`, so that it starts in the state in which it will end.
template <typename Effect>
void ApplyEffect(Waveform& samples, Ending ending, float memorySeconds, Effect effect) {
    const std::size_t count = samples.size();
    if (ending == Ending::Loop && count > 0) {
        const std::size_t memory = SampleCount(memorySeconds);
        const std::size_t first = count - memory % count;
        for (std::size_t step = 0; step < memory; ++step) {
            const std::size_t index = (first + step) % count;
            effect(samples[index], index);
        }
    }
    for (std::size_t index = 0; index < count; ++index) {
        samples[index] = effect(samples[index], index);
    }
}

}  // namespace Art
