#pragma once

#include "engine/base/Signal.h"
#include "engine/math/Vector.h"
#include "engine/scene/System.h"

namespace Engine {
class SoundClip;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game {

/// The player's volumes, from 0 to 1, with their mute switches. It lives for the whole process.
///
/// Listeners hear the volume to play at, which is 0 while their channel is muted. A listener ends with its owner.
class SoundManager final : public Engine::System {
public:
    static void Describe(Engine::TypeBuilder<SoundManager>& type);

    /// `Sound` (the interface) and `GameSound` (the world) share one volume, but a pause mutes only the world.
    enum class SoundType { Sound, Music, GameSound };
    using ValueChanged = Engine::Signal<float>;

    /// Reads the stored volumes.
    SoundManager();
    static Engine::Ref<SoundManager> instance() { return Engine::SystemOf<SoundManager>(); }

    ValueChanged SoundChanged;
    ValueChanged GameSoundChanged;
    ValueChanged MusicChanged;

    /// The volumes as set, muted or not.
    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? _musicValue : _soundValue; }

    /// These tell the listeners, then store the volume.
    void SetSoundValue(float volume);
    void SetMusicValue(float volume);
    void SetValueByType(float volume, SoundType type);

    bool SoundMuted() const { return _soundMuted; }
    bool GameSoundMuted() const { return _gameSoundMuted; }
    bool MusicMuted() const { return _musicMuted; }
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

    /// The listener is a method of the owner or a lambda.
    template <class Owner, class Listener>
    void AddValueChangeByType(SoundType type, Owner* owner, Listener listener) {
        SignalOf(type).Connect(owner, listener);
    }

    void RemoveValueChangeByType(SoundType type, const Engine::Object* owner) { SignalOf(type).DisconnectAll(owner); }

    /// Plays a clip once, at the volume of its type.
    static void PlaySoundAtPosition(Engine::Ref<Engine::SoundClip> clip, Engine::Vector3 position, SoundType type);

private:
    ValueChanged& SignalOf(SoundType type);

    bool _soundMuted = false;
    bool _gameSoundMuted = false;
    bool _musicMuted = false;
    float _soundValue;
    float _musicValue;
};

using SoundType = SoundManager::SoundType;

}  // namespace Game
