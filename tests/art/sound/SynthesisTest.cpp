/*
 * Renders short sounds and melodies and measures the samples instead of comparing them with stored
 * ones. StrengthAt tells how much of one frequency a stretch of sound contains, and SeamOf how
 * sharply a loop bends where its end meets its start. The synthesizer and sequencer tests build
 * their recipes in code, while the library tests load faulty documents and then every sound
 * document in the content.
 */
#include <numbers>
#include <numeric>

#include "art/sound/Score.h"
#include "art/sound/Sequencer.h"
#include "art/sound/SynthesizedSound.h"
#include "art/sound/Synthesizer.h"
#include "engine/scene/Assets.h"
#include "tests/support/WorldTest.h"

namespace Art {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

/// The amplitude of one frequency between two times.
float StrengthAt(const Waveform& samples, float hertz, float from, float to) {
    // Correlates the sound with a sine and a cosine, so the phase does not matter. A tone of
    // amplitude a sums to a * count / 2, hence the factor 2 in the result. The stretch must not be
    // empty and must lie within the samples; windows of whole cycles measure most exactly.
    double sine = 0.0;
    double cosine = 0.0;
    for (std::size_t index = SampleCount(from); index < SampleCount(to); ++index) {
        const double angle = 2.0 * std::numbers::pi * hertz * static_cast<double>(index) / SampleRate;
        sine += samples[index] * std::sin(angle);
        cosine += samples[index] * std::cos(angle);
    }
    return static_cast<float>(2.0 * std::hypot(sine, cosine) / static_cast<double>(SampleCount(to - from)));
}

/// The kink where a loop meets itself, as a multiple of the sharpest in the 50 ms on either side. Above 1 is a click.
float SeamOf(const Waveform& samples) {
    const auto count = std::ssize(samples);
    // Wraps round the ends, so that index -1 is the last sample and a bend can be measured across
    // the join.
    const auto at = [&](long index) { return samples[static_cast<std::size_t>((index + count) % count)]; };
    // The second difference: 0, 0.1, 0.2 runs straight and gives 0, while 0, 0.1, 0 gives 0.2.
    const auto kinkAt = [&](long index) { return std::abs(at(index - 1) - 2.0f * at(index) + at(index + 1)); };
    float sharpest = 0.0f;
    // Starts at 1 because the bends at 0 and -1 reach over the join and are the ones being judged.
    for (long offset = 1; offset < SampleRate / 20; ++offset) {
        sharpest = std::max({sharpest, kinkAt(offset), kinkAt(-1 - offset)});
    }
    return std::max(kinkAt(-1), kinkAt(0)) / sharpest;
}

TEST(Synthesizer, StrikesLayersAtTheirTimesAndPitches) {
    // Transpose lifts 500 Hz by an octave to 1000. The second strike adds another 12 steps, which
    // makes 2000 Hz, and Fade halves its strength from 0.8 to 0.4.
    const Waveform sound =
        Synthesize({.Layers = {{.Pitch = {500}, .Length = 0.2f, .At = {0, 0.5f}, .Steps = {0, 12}, .Fade = 0.5f}},
                    .Transpose = 12});
    EXPECT_NEAR(StrengthAt(sound, 1000, 0.05f, 0.15f), 0.8f, 0.03f);
    EXPECT_NEAR(StrengthAt(sound, 1000, 0.35f, 0.45f), 0.0f, 0.001f);
    EXPECT_NEAR(StrengthAt(sound, 2000, 0.55f, 0.65f), 0.4f, 0.03f);
}

TEST(Synthesizer, FiltersTakeOutTheirSideOfTheSpectrum) {
    const auto balance = [](SoundLayer layer) {
        layer.Pitch = {200};
        layer.Partials = {1, 16};
        const Waveform sound = Synthesize({.Layers = {layer}});
        // The partials 1 and 16 lie at 200 and 3200 Hz; their ratio shows which side of the
        // spectrum was weakened, whatever the overall loudness.
        return StrengthAt(sound, 3200, 0.1f, 0.4f) / StrengthAt(sound, 200, 0.1f, 0.4f);
    };
    EXPECT_LT(balance({.LowPass = {400}}), balance({}) / 30);
    EXPECT_GT(balance({.HighPass = {1600}}), balance({}) * 30);
}

TEST(Synthesizer, LoopsHaveNoSeamWhateverTheirPitchesAndTails) {
    const SoundLayer drone{.Pitch = {101.37f}, .Partials = {1, 1.41f}, .Vibrato = {3.3f, 1}, .Tremolo = {2.7f, 0.5f}};
    // Struck at 0.6 s in a loop of 0.73 s, it has 0.13 s left for 1.55 s of attack and decay, so
    // the tail hangs over the end.
    const SoundLayer overhanging{.Pitch = {173}, .Attack = 0.05f, .Decay = 1.5f, .At = {0.6f}};
    for (const SoundLayer& layer : {drone, overhanging}) {
        EXPECT_LT(SeamOf(Synthesize({.Layers = {layer}, .Seconds = 0.73f, .Loop = true, .Room = 0.3f})), 1.2f);
    }
}

TEST(Notation, ReadsNotesHoldsAndChordTonesAndRepeatsThem) {
    // Fields are start and length in bars, then semitones from A4. C#5 starts at 0.75 as the last
    // of four steps, and the hold carries it over the bar line through the first of two: 0.25 +
    // 0.5 = 0.75.
    EXPECT_THAT(ReadPattern("A4 - . C#5 | - Bb3", "C C"),
                ElementsAre(FieldsAre(0, 0.5f, 0, 1), FieldsAre(0.75f, 0.75f, 4, 1), FieldsAre(1.5f, 0.5f, -11, 1)));
    // One bar of pattern repeats over two chords, and the digits pick chord tones: 1 and 3 are A
    // and C over Am, then F and A over F.
    EXPECT_THAT(ReadPattern("13", "Am F"), ElementsAre(FieldsAre(0, 0.5f, -12, 1), FieldsAre(0.5f, 0.5f, -9, 1),
                                                       FieldsAre(1, 0.5f, -16, 1), FieldsAre(1.5f, 0.5f, -12, 1)));
    EXPECT_EQ(ReadPattern("c", "Cmaj7").size(), 4U);
    for (const auto& [pattern, chords] : {std::pair{"xyz", "C"}, {"A", "C"}, {"x|x", "C C C"}, {"x", "H"}, {"", "C"}}) {
        EXPECT_THROW(ReadPattern(pattern, chords), Error) << pattern << " over " << chords;
    }
}

TEST(Sequencer, PlaysNotesInTimeInTuneAndOnTheirSide) {
    const Performance tune{.Instrument = {.Layers = {{}}}, .Notes = ReadPattern("A4 . E5 .", "C"), .Pan = -1};
    const auto [left, right] = Sequence({.Tempo = 120, .Bars = 1, .Loop = true, .Performances = {tune}});
    // At 120 beats a minute, four beats last 2 s. The test stops here if the length is wrong,
    // because the measurements below read as far as 1.4 s.
    ASSERT_EQ(left.size(), SampleCount(2));
    EXPECT_GT(StrengthAt(left, 440, 0.1f, 0.4f), 0.3f);
    // Each step lasts 0.5 s, so this stretch falls in the rest after the A4.
    EXPECT_LT(StrengthAt(left, 440, 0.6f, 0.9f), 0.001f);
    EXPECT_GT(StrengthAt(left, 659.26f, 1.1f, 1.4f), 0.3f);
    EXPECT_LT(PeakOf(right), 0.001f);
}

using SoundLibrary = WorldTest;

TEST_F(SoundLibrary, RefusesFaultyRecipesAndScoresWhenTheyLoad) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"class": "SynthesizedSound"})", "needs a layer"},
        {R"({"class": "SynthesizedSound", "Layers": [{"Pitch": [100, 0]}]})", "above 0"},
        {R"({"class": "SynthesizedSound", "Layers": [{"Vowels": "ay"}]})", "Vowels"},
        {R"({"class": "Score", "Sections": ["C"],
             "Tracks": [{"Instrument": "sounds/instruments/Kick", "Form": "B", "Patterns": ["x"]}]})",
         "pattern B"},
    };
    int number = 0;
    for (const auto& [json, message] : faults) {
        const std::string path = fmt::format("tests/Faulty{}", ++number);
        Content::Provide(path, json);
        // Loading alone must throw; no samples are asked for.
        EXPECT_THAT([&path] { Assets::Load(path); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(SoundLibrary, EveryClipIsAsLongAsItSaysAudibleUnclippedAndFreeOfClicks) {
    ASSERT_FALSE(Content::DocumentsIn("sounds").empty());
    for (const std::string& path : Content::DocumentsIn("sounds")) {
        SCOPED_TRACE(path);
        const Ref<SoundClip> clip = Assets::Load<SoundClip>(path);
        // SampleMaker returns a function, and the second call makes the samples.
        const SoundSamples samples = clip->SampleMaker()();
        Waveform left;
        // Channels are interleaved, so stepping by their number picks the first one, the left.
        // Dividing by 32768 brings 16-bit values to -1..1.
        for (std::size_t index = 0; index < samples.Values.size(); index += samples.Channels) {
            left.push_back(samples.Values[index] / 32768.0f);
        }
        EXPECT_NEAR(static_cast<float>(left.size()) / samples.Rate, clip->Length(), 0.001f);
        EXPECT_THAT(PeakOf(left), testing::AllOf(testing::Gt(0.15f), testing::Lt(0.96f)));
        // The mean must be near zero: a constant offset would waste headroom and click at the
        // start and stop.
        EXPECT_NEAR(std::reduce(left.begin(), left.end()) / static_cast<float>(left.size()), 0.0f, 0.005f);
        // Whatever is not a Score is taken for a SynthesizedSound, so a further kind of clip needs
        // its own branch.
        if (clip.Is<Score>() ? clip.As<Score>()->Loop : clip.As<SynthesizedSound>()->Loop) {
            EXPECT_LT(SeamOf(left), 1.2f);
        } else {
            // A sound that does not loop starts from silence and returns to it, so a first or last
            // sample away from zero would be heard as a click.
            EXPECT_LT(std::max(std::abs(left.front()), std::abs(left.back())), 0.002f);
        }
    }
}

}  // namespace
}  // namespace Art
