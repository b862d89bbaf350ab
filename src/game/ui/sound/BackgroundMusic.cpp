/*
 * Keeps one music player alive across scenes. Each scene load stops the sound and decides anew
 * whether random clips may play, and the physics step starts another clip whenever the source has
 * fallen silent. A time quest takes over the same source with a looping clip and blocks the radio
 * until it is stopped.
 */
#include "game/ui/sound/BackgroundMusic.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "game/core/CoreLinks.h"
#include "game/core/keys/Keys.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sound/RadioManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game {

namespace {

// Registered during static initialisation, so that the source can be reached through CoreLinks
// without naming this class. While there is no instance the link answers null.
const bool isMusicLinked = CoreLinks::Register([](CoreLinks& links) {
    links.FindMusicSource = [] {
        const Ref<BackgroundMusic> music = BackgroundMusic::Instance();
        return music ? music->GetAudioSource() : nullptr;
    };
});

/// The first run's benchmark starts from the menu, which is silent until that is over.
bool IsTimeForMenuMusic() {
    return Scenes::ActiveName() == SceneKeys::Menu && BaseProfile::PerformanceDetected();
}

bool HeroHasRadio() {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    // The vehicle is followed only after inVehicle has been confirmed.
    return interactions && interactions->inVehicle &&
           interactions->LastDrivableVehicle->VehicleSpecificPrefab->HasRadio;
}

}  // namespace

void BackgroundMusic::Describe(TypeBuilder<BackgroundMusic>& type) {
    type.Field("Clips", &BackgroundMusic::Clips);
    type.Field("TimeQuestClip", &BackgroundMusic::TimeQuestClip);
    type.Field("PlayBackgroundInGameScene", &BackgroundMusic::PlayBackgroundInGameScene);
    type.Field("MusicVolumeFactor", &BackgroundMusic::MusicVolumeFactor);
    type.State("playClips", &BackgroundMusic::playClips);
    type.Method("PlayTimeQuestClip", &BackgroundMusic::PlayTimeQuestClip);
    type.Method("StopTimeQuestClip", &BackgroundMusic::StopTimeQuestClip);
}
REGISTER_CLASS(BackgroundMusic);

void BackgroundMusic::OnCreate() {
    // A second copy, such as one from a scene loaded again, removes its own object and leaves
    // before it touches the instance or connects to the volume.
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    playClips = IsTimeForMenuMusic();
    GetObject().KeepAlive();
    _thisAudio = Find<SoundSource>();
    _thisAudio->Volume = SoundManager::instance()->GetMusicValue();
    SoundManager::instance()->MusicChanged.Connect(
        this, [this](float volume) { _thisAudio->Volume = MusicVolumeFactor * volume; });
}

void BackgroundMusic::OnEnable() {
    Scenes::Loaded().Connect(this, &BackgroundMusic::OnSceneLoaded);
}

void BackgroundMusic::OnDisable() {
    Scenes::Loaded().DisconnectAll(this);
}

void BackgroundMusic::OnSceneLoaded() {
    playClips = IsTimeForMenuMusic();
    GetAudioSource()->Stop();
    // A looping source does not end by itself, so a quest's loop left on would keep the next
    // random clip repeating.
    GetAudioSource()->Loop = false;
}

void BackgroundMusic::OnPhysicsStep() {
    // A looping quest clip counts as playing, which keeps the random clips out until it is
    // stopped.
    if (playClips && _thisAudio && !_thisAudio->IsPlaying() && !Clips.empty()) {
        PlayAnotherClip();
    }
}

void BackgroundMusic::PlayAnotherClip() {
    int index = Random::Range(0, Clips.Count());
    // Avoids the same clip twice in a row: with three clips, drawing index 2 while it is current
    // gives (2 + 1) % 3 = 0. A single clip simply repeats.
    if (Clips[index] == _thisAudio->Clip) {
        index = (index + 1) % Clips.Count();
    }
    _thisAudio->Clip = Clips[index];
    _thisAudio->Play();
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (const Ref<RadioManager> radio = RadioManager::Instance()) {
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    _thisAudio->Clip = TimeQuestClip;
    _thisAudio->Loop = true;
    if (!_thisAudio->IsPlaying()) {
        _thisAudio->Play();
    }
}

void BackgroundMusic::StopTimeQuestClip() {
    _thisAudio->Stop();
    _thisAudio->Loop = false;
    if (const Ref<RadioManager> radio = RadioManager::Instance()) {
        // The block is lifted even for a hero on foot, but the radio comes back on only in a
        // vehicle that has one.
        radio->BlockRadio = false;
        if (HeroHasRadio()) {
            radio->EnableRadio();
        }
    }
}

Ref<SoundSource> BackgroundMusic::GetAudioSource() const {
    // A copy that left OnCreate early has no _thisAudio, so the source is looked up instead.
    return _thisAudio ? _thisAudio : Find<SoundSource>();
}

}  // namespace Game
