/*
 * Renders an arrangement to two channels. Each performance becomes one mono track, which is then
 * panned and echoed into the mix and also sent to a shared reverberation. Once all tracks are in,
 * each ear gets its own version of that reverberation, and mastering comes last because it
 * measures the finished mix. In a looping piece, whatever rings past the end wraps round to the
 * beginning.
 */
#include "art/sound/Sequencer.h"

#include "art/sound/Filters.h"
#include "art/sound/Synthesizer.h"

#include <cmath>
#include <map>
#include <numbers>

namespace Art {

namespace {

constexpr float RoomSeconds = 1.8f;

using Stereo = std::array<Waveform, 2>;

// At 120 beats a minute a bar takes 4 * 60 / 120 = 2 seconds.
float BarSeconds(const Arrangement& arrangement) {
    constexpr float BeatsPerBar = 4.0f;
    constexpr float SecondsPerMinute = 60.0f;
    return BeatsPerBar * SecondsPerMinute / arrangement.Tempo;
}

Ending EndingOf(const Arrangement& arrangement) {
    return arrangement.Loop ? Ending::Loop : Ending::Silence;
}

/// Holds back every second sixteenth note.
float Swung(float bar, float swing) {
    // With a swing of 0.5, a note at 1/16 of a bar moves to 1.5/16, while one at 2/16 stays.
    constexpr float Sixteenths = 16.0f;
    const bool isOffBeat = std::lround(bar * Sixteenths) % 2 == 1;
    return isOffBeat ? bar + swing / Sixteenths : bar;
}

Waveform Perform(const Performance& performance, const Arrangement& arrangement) {
    constexpr float HeldPartOfNote = 0.92f;
    Waveform track(SampleCount(DurationOf(arrangement)));
    // A piece has thousands of notes, but few that differ.
    std::map<std::pair<int, std::size_t>, Waveform> sounds;
    for (const Note& note : performance.Notes) {
        const float seconds = note.Length * BarSeconds(arrangement) * HeldPartOfNote;
        // Key and length are all that changes in the recipe between notes of one performance, so
        // they identify a sound. Strength is left to the mixing, which lets loud and soft notes
        // share an entry. A new entry starts empty and is filled through this reference.
        Waveform& sound = sounds[{note.Key, SampleCount(seconds)}];
        if (sound.empty()) {
            Recipe recipe = performance.Instrument;
            recipe.Transpose += static_cast<float>(note.Key);
            recipe.Seconds = seconds;
            sound = Synthesize(recipe);
        }
        const std::size_t start = SampleCount(Swung(note.Start, arrangement.Swing) * BarSeconds(arrangement));
        MixInto(track, sound, start, note.Strength * performance.Gain, EndingOf(arrangement));
    }
    return track;
}

void Place(Stereo& mix, const Waveform& track, const Performance& performance, const Arrangement& arrangement) {
    constexpr float EchoBars = 3.0f / 16.0f;
    const Ending ending = EndingOf(arrangement);
    // The angle runs from 0 at the left to a quarter turn at the right, so the squares of the two
    // gains add up to 1 and panning keeps the power constant. In the centre both are about 0.71.
    const float angle = (performance.Pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    MixInto(mix[0], track, 0, std::cos(angle), ending);
    MixInto(mix[1], track, 0, std::sin(angle), ending);
    if (performance.Echo > 0.0f) {
        // At 120 beats a minute the left echo comes after 0.375 seconds and the weaker right one
        // after 0.75. Neither follows Pan.
        const std::size_t delay = SampleCount(EchoBars * BarSeconds(arrangement));
        MixInto(mix[0], track, delay, performance.Echo, ending);
        MixInto(mix[1], track, 2 * delay, performance.Echo * 0.7f, ending);
    }
}

/// Brings the piece to a common loudness, and bends the few peaks that would then clip.
void Master(Stereo& mix) {
    constexpr float Loudness = 0.14f;
    constexpr float Knee = 0.55f;
    constexpr float Headroom = 0.35f;
    const float loudness = (RootMeanSquareOf(mix[0]) + RootMeanSquareOf(mix[1])) / 2.0f;
    for (Waveform& channel : mix) {
        // Both channels get the same gain, which keeps the stereo balance. A silent mix gets 0
        // instead of a division by zero.
        Amplify(channel, loudness > 0.0f ? Loudness / loudness : 0.0f);
        for (float& sample : channel) {
            if (const float excess = std::abs(sample) - Knee; excess > 0.0f) {
                // The curve continues smoothly from the knee and levels out at 0.55 + 0.35 = 0.9.
                // A sample of 0.9, for example, becomes about 0.82.
                sample = std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
            }
        }
    }
}

}  // namespace

float DurationOf(const Arrangement& arrangement) {
    return static_cast<float>(arrangement.Bars) * BarSeconds(arrangement) + (arrangement.Loop ? 0.0f : RoomSeconds);
}

std::array<Waveform, 2> Sequence(const Arrangement& arrangement) {
    const Ending ending = EndingOf(arrangement);
    Waveform toRoom(SampleCount(DurationOf(arrangement)));
    // Both channels start as copies of toRoom while it is still silent, which also gives all three
    // the same length.
    Stereo mix{toRoom, toRoom};
    for (const Performance& performance : arrangement.Performances) {
        const Waveform track = Perform(performance, arrangement);
        Place(mix, track, performance, arrangement);
        MixInto(toRoom, track, 0, performance.Room, ending);
    }
    int ear = 0;
    for (Waveform& channel : mix) {
        MixInto(channel, Reverberate(toRoom, RoomSeconds, ear++, ending), 0, 1.0f, ending);
        FadeOut(channel, arrangement.Loop ? 0.0f : RoomSeconds);
    }
    Master(mix);
    return mix;
}

}  // namespace Art
