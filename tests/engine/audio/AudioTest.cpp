/*
 * Plays a generated clip through sound sources in a test world and checks timing, the list of
 * audible sounds and the recorded output. Most tests run without a device and read only play times
 * and that list. The last one puts a recorder into the mixer, after which Listen can measure the
 * level in each ear.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;
using testing::IsEmpty;

/// Two seconds: a square wave for the first, then silence.
class TestClip final : public SoundClip {
public:
    TestClip() { SetLength(2.0f); }

    // Counts the requests, not the runs of the returned function, so tests can tell whether
    // samples were asked for at all. The counter is mutable because this method is const.
    std::function<SoundSamples()> SampleMaker() const override {
        ++TimesMade;
        return [] {
            // 16000 values at 8000 a second match the length of two seconds. The vector starts
            // zeroed, so the half that the loop leaves alone is the silence.
            SoundSamples samples{.Rate = 8000, .Values = std::vector<std::int16_t>(16000)};
            for (std::size_t index = 0; index < 8000; ++index) {
                samples.Values[index] = index / 10 % 2 == 0 ? 16000 : -16000;
            }
            return samples;
        };
    }

    mutable int TimesMade = 0;
};

class Sound : public WorldTest {
protected:
    SoundSource& AddSource(std::string name, Vector3 position = {}) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        return object.Add<SoundSource>([this](SoundSource& source) { source.Clip = clip; });
    }

    /// The mean level in the left and the right ear at the end of this many frames.
    Vector2 Listen(int frames) {
        // Each frame's recording replaces the one before, so only the last sixtieth of a second is
        // measured and earlier frames just let the sound settle. At least one frame is needed, or
        // there are no pairs to divide by.
        std::vector<float> samples;
        for (int frame = 0; frame < frames; ++frame) {
            world.RunFrame();
            samples = SystemOf<Mixer>().Device->Record(SoundDevice::RecorderRate / 60);
        }
        Vector2 sum;
        // Left and right values alternate, so the loop steps by pairs.
        for (std::size_t index = 0; index < samples.size(); index += 2) {
            sum += {std::abs(samples[index]), std::abs(samples[index + 1])};
        }
        return sum / static_cast<float>(samples.size() / 2);
    }

    TestClip clip;
};

TEST_F(Sound, AdvancesWithoutADeviceAndInAPauseAndSynthesisesNothing) {
    SoundSource& source = AddSource("Radio");
    Time::SetScale(0.0f);
    source.Pitch = 2.0f;
    source.Play();
    world.RunFor(0.5);
    // Half a second at pitch 2 is one second of the clip, although game time stands still. Another
    // 0.6 s brings it to 2.2, past the end, and the play time returns to zero.
    EXPECT_NEAR(source.PlayTime(), 1.0f, 0.05f);
    world.RunFor(0.6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayTime(), 0.0f);
    EXPECT_EQ(clip.TimesMade, 0);
}

TEST_F(Sound, StartsFromAPositionSeeksLoopsAndWaitsForItsCue) {
    SoundSource& source = AddSource("Radio");
    source.Loop = true;
    source.SetPlayTime(1.5f);
    source.Play();
    world.RunFor(1.0);
    // 1.5 + 1.0 = 2.5, which wraps at the length of 2 to 0.5.
    EXPECT_NEAR(source.PlayTime(), 0.5f, 0.03f);
    source.SetPlayTime(1.0f);
    world.RunFor(0.25);
    EXPECT_NEAR(source.PlayTime(), 1.25f, 0.03f);

    // A waiting sound counts as playing but is not audible. After 0.8 s in all it is 0.3 s into
    // the clip, so it began at the start and not at the 1.25 reached before.
    source.PlayAfter(0.5f);
    world.RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Audio::Audible(), IsEmpty());
    world.RunFor(0.4);
    EXPECT_THAT(Audio::Audible(), ElementsAre(Field(&AudibleSound::PlayTime, FloatNear(0.3f, 0.04f))));
}

TEST_F(Sound, OneShotsOverlapAndEverythingEndsWithItsSource) {
    SoundSource& source = AddSource("Gun");
    source.Play();
    source.PlayOneShot(clip);
    source.PlayOneShot(clip);
    // A null clip adds nothing: the count below is the main sound and two one-shots.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(Audio::Audible().Count(), 3);
    TestClip other;
    // A change of clip ends the main sound only; the one-shots keep the clip they began with.
    source.Clip = other;
    EXPECT_EQ(Audio::Audible().Count(), 2);

    source.GetObject().SetActive(false);
    // Play on an inactive object is dropped, not kept until the object is active again.
    source.Play();
    source.GetObject().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Destroy(Ref<SceneObject>(source.GetObject()));
    RunFrames(1);
    EXPECT_THAT(Audio::Audible(), IsEmpty());
}

TEST_F(Sound, ListsWhatTheMainCameraHearsLoudestFirst) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    camera.GetTransform().SetPosition({500, 0, 0});
    // This source stands at the origin, 500 from the camera, and is not listed. The music is just
    // as far but has no falloff, so it keeps its 0.7.
    AddSource("OutOfRange").Play();
    AddSource("Near", {503, 0, 0}).Play();
    SoundSource& music = AddSource("Music");
    music.Falloff = Falloff::None;
    music.Volume = 0.7f;
    music.Play();
    SoundSource& muted = AddSource("Muted", {500, 0, 0});
    muted.Volume = 0.0f;
    muted.Play();
    Audio::PlayAtPoint(clip, {516, 0, 0});

    const auto sound = [](const char* name, float volume) {
        return AllOf(Field(&AudibleSound::Source, name), Field(&AudibleSound::Volume, FloatNear(volume, 0.01f)));
    };
    EXPECT_THAT(Audio::Audible(), ElementsAre(sound("Near", 1.0f), sound("Music", 0.7f), sound("", 0.5f)));
    RunFrames(3);
    EXPECT_EQ(Audio::TimesHeard(""), 3);
}

TEST_F(Sound, TheDevicePlaysWhatIsHeardFromItsSideAndItsPosition) {
    // Must come before the first Listen, which reads from this device.
    SystemOf<Mixer>().Device = SoundDevice::OpenRecorder();
    ASSERT_TRUE(SystemOf<Mixer>().Device);
    SoundSource& source = AddSource("Horn", {4, 0, 0});
    source.Play();
    const Vector2 fromTheRight = Listen(6);
    EXPECT_GT(fromTheRight.y, 0.2f);
    EXPECT_GT(fromTheRight.y, 3.0f * fromTheRight.x);

    source.Volume = 0.5f;
    EXPECT_NEAR(Listen(6).y, fromTheRight.y / 2.0f, 0.02f);
    // 1.2 lies in the silent second half of the clip.
    source.SetPlayTime(1.2f);
    EXPECT_LT(Listen(6).y, 0.001f);

    // More starts than the device has channels, to show that it takes them back.
    for (int start = 0; start < 100; ++start) {
        source.Play();
        // The volume is still 0.5 here, hence a lower bound than for the first sound.
        ASSERT_GT(Listen(2).y, 0.05f);
    }
    source.Stop();
    EXPECT_LT(Listen(6).y, 0.001f);
    // All the starts share one set of samples.
    EXPECT_EQ(clip.TimesMade, 1);
}

}  // namespace
}  // namespace Engine
