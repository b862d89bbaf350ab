/*
 * Checks point sounds, ambient zones, the radio and the music credits by running the world and
 * reading what can be heard. The fixture answers the links through which the game code finds the
 * hero and the music source, so a test steers the zones by moving hero. Loudness reads the first
 * audible source, which is meaningful as long as the tested sound is the one playing. The radio
 * tests look at the music source instead, because its clip and play time tell which station is on
 * and how far along it is.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Label.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/AmbientSoundPoint.h"
#include "game/core/sound/MusicList.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/core/sound/RadioManager.h"
#include "game/core/sound/SoundManager.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Game::SoundTests {

class GameSoundTest : public GameTest {
protected:
    GameSoundTest() {
        links.FindHero = [this] { return Ref<Transform>(hero); };
        links.FindMusicSource = [this] { return Ref<SoundSource>(music); };
        // Without falloff the music's volume does not depend on where the hero stands.
        music.Falloff = Falloff::None;
        SceneObject::Create("AudioSorses");
    }

    static RadioManager& MakeRadio() {
        return *Spawn(R"({"children": {"Panel": {"extends": "ui/game/Radio", "active": false}},
            "components": {"RadioManager": {"m_Stations": "data/RadioStations", "RadioPanel": "Panel",
                                            "RadioLogoImage": "Panel/Logo", "RadioNameText": "Panel/Name"}}})")
                    .Find<RadioManager>();
    }

    void FlickRadio(float direction) {
        VirtualInput::HoldAxis("Radio", direction);
        // Three held frames count as one change of station. The frame at zero releases the axis,
        // so that the next flick is seen as a new one.
        RunFrames(3);
        VirtualInput::HoldAxis("Radio", 0.0f);
        RunFrames(1);
    }

    static float Loudness() { return Audio::Audible().empty() ? 0.0f : Audio::Audible().front().Volume; }

    CoreLinks& links = OwnLinks();
    Transform& hero = Make<Camera>().GetTransform();
    SoundSource& music = Make<SoundSource>();
    PoolManager& pools = Make<PoolManager>();
};

TEST_F(GameSoundTest, EveryKindHasAClipThatFollowsTheVolumeAndGoesBackToItsPool) {
    PointSoundManager& sounds = *Spawn(R"({"extends": "templates/sound/PointSounds",
        "components": {"PointSoundManager": {"Volume": 0.8}}})")
                                     .Find<PointSoundManager>();
    SoundManager::instance()->SetSoundValue(0.5f);
    // The sound is 300 units away, yet the loudness expected below has no distance factor: it is
    // the global 0.5 times the manager's 0.8 times the clip's own volume.
    sounds.PlaySoundAtPoint({300, 0, 0}, "QwestFailed");
    RunFrames(2);
    const auto failed = std::ranges::find(sounds.AudioClips, "QwestFailed", &AudioClipConfig::name);
    ASSERT_NE(failed, sounds.AudioClips.end());
    EXPECT_NEAR(Loudness(), 0.5f * 0.8f * failed->volume, 1e-4f);

    for (const TypeOfSound kind : EnumValues<TypeOfSound>()) {
        sounds.PlaySoundAtPoint({}, kind);
    }
    // Ten seconds outlast the clips, after which each pooled source must have gone back.
    world.RunFor(10.0);
    EXPECT_EQ(pools.ItemInUseCount, 0);

    // With the list empty both overloads fail their lookup, and each reports its own error.
    sounds.AudioClips.clear();
    sounds.PlaySoundAtPoint({}, TypeOfSound::Fail);
    sounds.PlaySoundAtPoint({}, "Hit");
    EXPECT_THAT(TakeErrors(), ElementsAre("Wrong type", "Wrong sound name"));

    // The SoundManager outlives the scene, so a listener left on it would belong to an object that
    // is gone.
    ChangeScene();
    EXPECT_EQ(SoundManager::instance()->GameSoundChanged.ListenerCount(), 0);
}

TEST_F(GameSoundTest, ASphereZoneFadesInNearTheHeroAndGivesWayToAnInnerOne) {
    // The inner zone is a child, so its 4 is added to the outer zone's 30 and it stands at z = 34.
    Spawn(R"({"extends": "templates/sound/AmbientZone", "position": [0, 0, 30],
        "components": {"AmbientSoundPoint": {"AmbientPoints": [["Waves", "sounds/ambience/Sea"]]}},
        "children": {"Inner": {"extends": "templates/sound/AmbientZone", "position": [0, 0, 4], "components": {
            "AmbientSoundPoint": {"SwitchingDistance": 5, "AmbientPoints": [["Birds", "sounds/ambience/Park"]]}}}}})");
    world.RunFor(2.0);
    EXPECT_THAT(Audio::Audible(), IsEmpty());

    // The hero is now 3 units from the outer zone but 7 from the inner one, beyond its
    // SwitchingDistance of 5.
    hero.SetPosition({0, 0, 27});
    world.RunFor(1.0);
    const float early = Loudness();
    world.RunFor(4.0);
    EXPECT_GT(early, 0.0f);
    EXPECT_GT(Loudness(), early * 2.0f);

    // Both zones are 2 units away here, and the inner one takes over.
    hero.SetPosition({0, 0, 32});
    world.RunFor(4.0);
    EXPECT_EQ(Audio::Audible().front().Clip, "sounds/ambience/Park");

    hero.SetPosition({0, 0, 0});
    world.RunFor(0.6);
    EXPECT_THAT(Audio::Audible(), IsEmpty());
}

TEST_F(GameSoundTest, ABoxZonePlaysWhileTheHeroIsInsideAndFadesOutAfter) {
    // The hero carries a trigger for the box zone to meet. As a child it moves along whenever the
    // hero's position is set.
    Spawn(
        R"({"layer": "HeroSensor", "components": {"SphereCollider": {"IsTrigger": true}, "RigidBody": {"IsKinematic": true}}})")
        .GetTransform()
        .SetParent(hero);
    const AmbientSoundPoint& zone = *Spawn(R"({"extends": "templates/sound/AmbientZone", "position": [0, 0, 12],
        "components": {"AmbientSoundPoint": {"CurrZoneType": "Box", "BoxRect": [20, 20, 20], "SwitchingDistance": 40,
                                             "AmbientPoints": [["Wind", "sounds/ambience/Wind"]]}}})")
                                         .Find<AmbientSoundPoint>();
    // The box reaches from z = 2 to 22. The hero is 12 from its centre, well within the
    // SwitchingDistance of 40 but outside the box, so silence shows that the box decides and not
    // the distance.
    world.RunFor(2.0);
    EXPECT_FALSE(zone.IsPlaing);

    hero.SetPosition({0, 0, 10});
    world.RunFor(3.0);
    hero.SetPosition({0, 0, 0});
    world.RunFor(1.0);
    // One second after the hero has left, the fade is still under way; the source stops later.
    EXPECT_GT(Loudness(), 0.1f);
    world.RunFor(15.0);
    EXPECT_FALSE(zone.AmbientPoints[0].AudioSource->IsPlaying());
}

TEST_F(GameSoundTest, AStationPlaysOnWhileAnotherIsHeard) {
    List<std::string> tuned;
    links.RadioStationTuned.Connect([&](const std::string& name) { tuned.push_back(name); });
    RadioManager& radio = MakeRadio();
    radio.EnableRadio();
    radio.TurnClipFromPlace(5.0f, false);
    const Ref<SoundClip> first = music.Clip;
    EXPECT_TRUE(radio.RadioPanel->IsActive());

    FlickRadio(1.0f);
    world.RunFor(10.0);
    EXPECT_NE(music.Clip, first);
    FlickRadio(-1.0f);
    EXPECT_EQ(music.Clip, first);
    // The first station ran on unheard: 5 s from the jump, 10 s of waiting and a little for the
    // flicks make about 15.1.
    EXPECT_NEAR(music.PlayTime(), 15.1f, 0.1f);
    // Switching the radio on reports a station too, so two flicks make three reports: the first,
    // another, and the first again.
    EXPECT_THAT(tuned, ElementsAre(radio.RadioNameText->Text(), testing::Ne(tuned[0]), tuned[0]));

    radio.NextStation();
    // A whole clip length passes on top of the 15 s already played, so the first clip must have
    // ended in the meantime.
    world.RunFor(first->Length());
    radio.PrevStation();
    EXPECT_NE(music.Clip, first);
}

TEST_F(GameSoundTest, TheRadioMovesOnAtAClipsEndAndCanBeBlocked) {
    RadioManager& radio = MakeRadio();
    radio.EnableRadio();
    const Ref<SoundClip> first = music.Clip;
    radio.TurnClipFromPlace(1000.0f, false);
    world.RunFor(2.0);
    EXPECT_NE(music.Clip, first);
    // The next clip is 0.5 s in after 2 s of running, so the change came about 1.5 s after the
    // jump to 1000.
    EXPECT_NEAR(music.PlayTime(), 0.5f, 0.1f);

    radio.DisableRadio();
    // The radio is switched off before it is blocked, so the silence below shows that EnableRadio
    // did not start it again.
    radio.BlockRadio = true;
    radio.EnableRadio();
    RunSteps(2);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(GameSoundTest, TheCreditsListEachStationWithTracksOnce) {
    auto& stations = Assets::Load<GlobalComponent::MusicList>("data/RadioStations");
    // Emptied before the credits are spawned, so that a station without tracks has to be left out
    // together with its name.
    stations[1].AudioClips.clear();
    SceneObject& credits = Spawn(R"({"extends": "ui/menu/MusicCredits"})");
    // A second activation must not add the lines again.
    credits.SetActive(false);
    credits.SetActive(true);

    List<std::string> lines;
    for (const Ref<Label>& label : credits.FindAllInChildren<Label>()) {
        lines.push_back(label->Text());
    }
    EXPECT_THAT(lines, ElementsAre("PULSE FM", "Neon Mile", "Glass Towers"));
}

}  // namespace Game::SoundTests
