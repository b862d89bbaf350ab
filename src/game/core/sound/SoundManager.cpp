/*
 * Holds the player's two volumes and three mute switches, and tells listeners what to play at when
 * either changes. Volumes are read from BaseProfile at construction; the setters emit 0 or the
 * volume per channel, then keep and store the volume itself. The mute switches go through the same
 * setters, so muting does not lose the setting.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/reflection/Describe.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Game {

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
    type.Property("SoundValue", [] { return instance()->GetSoundValue(); });
    type.Property("MusicValue", [] { return instance()->GetMusicValue(); });
    type.Property("SoundMuted", [] { return instance()->SoundMuted(); });
    type.Property("GameSoundMuted", [] { return instance()->GameSoundMuted(); });
    type.Property("MusicMuted", [] { return instance()->MusicMuted(); });
    type.Method("SetSoundValue", [](float volume) { instance()->SetSoundValue(volume); });
    type.Method("SetMusicValue", [](float volume) { instance()->SetMusicValue(volume); });
}
REGISTER_CLASS(SoundManager);

// Stored values are clamped, so a saved 1.3 starts as 1.
SoundManager::SoundManager()
    : System("volumes"),
      _soundValue(Math::Clamp01(BaseProfile::SoundVolume())),
      _musicValue(Math::Clamp01(BaseProfile::MusicVolume())) {}

void SoundManager::SetSoundValue(float volume) {
    // Both channels share this volume: with the game sound muted, 0.7 goes out as 0.7 on
    // SoundChanged and 0 on GameSoundChanged. Listeners run before the field is updated, so
    // GetSoundValue still gives them the old value.
    SoundChanged.Emit(_soundMuted ? 0.0f : volume);
    GameSoundChanged.Emit(_gameSoundMuted ? 0.0f : volume);
    _soundValue = volume;
    BaseProfile::SetSoundVolume(volume);
}

void SoundManager::SetMusicValue(float volume) {
    MusicChanged.Emit(_musicMuted ? 0.0f : volume);
    _musicValue = volume;
    BaseProfile::SetMusicVolume(volume);
}

void SoundManager::SetValueByType(float volume, SoundType type) {
    if (type == SoundType::Music) {
        SetMusicValue(volume);
    } else {
        SetSoundValue(volume);
    }
}

void SoundManager::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    // The unchanged volume is sent again so that listeners hear the new mute state; the flag must
    // be set first.
    SetSoundValue(_soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

void SoundManager::PlaySoundAtPosition(Ref<SoundClip> clip, Vector3 position, SoundType type) {
    Audio::PlayAtPoint(clip, position, instance()->GetValueByType(type));
}

SoundManager::ValueChanged& SoundManager::SignalOf(SoundType type) {
    if (type == SoundType::Music) {
        return MusicChanged;
    }
    return type == SoundType::GameSound ? GameSoundChanged : SoundChanged;
}

}  // namespace Game
