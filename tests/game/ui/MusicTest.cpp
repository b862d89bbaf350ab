/*
 * Checks the background music and the volume controls through scene loads, simulation steps and a
 * settings screen. One spawned music object and its source serve a whole test, and stay in use
 * across the scene loads that Enter makes. The volume tests change the shared sound manager,
 * directly or by a switch, and read the result on the sources.
 */
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/ui/sound/BackgroundMusic.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game {

class MusicTest : public GameTest {
protected:
    static void Enter(const std::string& scene) {
        Content::Provide("scenes/" + scene, R"({"objects": {}})");
        Scenes::LoadNow(scene);
    }

    // Members are initialised in the order of their declaration, and source is taken from music,
    // so music has to stay first.
    BackgroundMusic& music = *Spawn(R"({"extends": "templates/sound/BackgroundMusic"})").Find<BackgroundMusic>();
    SoundSource& source = *music.GetAudioSource();
};

TEST_F(MusicTest, TheMenuIsSilentUntilTheBenchmarkAndThenNeverRepeatsATrack) {
    Enter("Menu");
    RunSteps(2);
    EXPECT_FALSE(source.IsPlaying());

    BaseProfile::SetPerformanceDetected(true);
    Enter("Menu");
    for (int track = 0; track < 12; ++track) {
        const Ref<SoundClip> before = source.Clip;
        // Stopping the source stands in for a track that has ended: one step later another clip
        // must play.
        source.Stop();
        RunSteps(1);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NE(source.Clip, before);
    }

    music.Clips.clear();
    source.Stop();
    RunSteps(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MusicTest, LeavingATimedQuestDoesNotLeaveTheMenuLooping) {
    BaseProfile::SetPerformanceDetected(true);
    music.PlayTimeQuestClip();
    EXPECT_TRUE(source.IsPlaying() && source.Loop);
    Enter("Menu");
    RunSteps(1);
    EXPECT_NE(source.Clip, music.TimeQuestClip);
    // A looping source never ends by itself, so a Loop left on would hold the menu to one track
    // even after the clip had changed.
    EXPECT_FALSE(source.Loop);
}

TEST_F(MusicTest, TheSwitchSilencesAChannelAndRestoresHalfVolumeButAMuteIsNotStored) {
    const SceneObject& screen =
        Spawn(R"({"components": {"Canvas": {}}, "children": {"Sound": {"extends": "ui/settings/Sound"}}})");
    Toggle& toggle = *screen.GetTransform().FindChild("Sound/Music/Switch")->Find<Toggle>();
    const Slider& slider = *screen.GetTransform().FindChild("Sound/Music/Slider")->Find<Slider>();
    const Ref<SoundManager> volumes = SoundManager::instance();
    RunFrames(1);

    toggle.SetOn(false);
    EXPECT_EQ(volumes->GetMusicValue(), 0);
    EXPECT_EQ(slider.Value(), 0);
    toggle.SetOn(true);
    EXPECT_EQ(volumes->GetMusicValue(), 0.5f);
    EXPECT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(source.Volume, 0.25f);

    // Unlike the switch, which writes 0 as the value, a mute leaves the stored 0.5 to come back
    // to.
    volumes->SetMusicMuted(true);
    EXPECT_EQ(volumes->GetMusicValue(), 0.5f);
}

TEST_F(MusicTest, OnlyTheWorldsSourcesFallSilentInAPause) {
    const auto speaker = [](bool isInGame) {
        return Spawn(fmt::format(R"({{"components": {{"SoundSource": {{}},
            "BaseSoundController": {{"VolumeEffect": 0.5, "IsInGameSound": {}}}}}}})",
                                 isInGame))
            .Find<SoundSource>();
    };
    const Ref<SoundSource> engine = speaker(true);
    const Ref<SoundSource> click = speaker(false);
    SoundManager::instance()->SetSoundValue(0.5f);
    // A VolumeEffect of 0.5 on a value of 0.5 gives 0.25. No step runs in between, so the
    // manager's changes must reach the sources at once.
    EXPECT_EQ(engine->Volume, 0.25f);
    SoundManager::instance()->SetGameSoundMuted(true);
    EXPECT_EQ(engine->Volume, 0);
    EXPECT_EQ(click->Volume, 0.25f);
}

}  // namespace Game
