#pragma once

#include "engine/scene/Component.h"
#include "game/core/sound/TypeOfSound.h"

namespace Engine {
class SoundClip;
}

namespace Game {

/// A clip that can be asked for by kind or by name.
struct AudioClipConfig {
    static void Describe(Engine::TypeBuilder<AudioClipConfig>& type);

    std::string name;
    TypeOfSound type = TypeOfSound::None;
    Engine::Ref<Engine::SoundClip> clip;
    float volume = 1.0f;
    Engine::Ref<Engine::SceneObject> specificPointSound;  ///< when played by kind: in place of `pointSound`
};

/// Plays one-shot sounds at points in the world, from pooled objects that go back when their clip has ended.
/// Sounds begun while the game is paused are silent, but for those whose template keeps to the interface's volume (a
/// `BaseSoundController` that is not in-game sound), as a window's jingle does. A missing clip plays nothing.
class PointSoundManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PointSoundManager>& type);

    /// Logs an error and gives none when there is none.
    static Engine::Ref<PointSoundManager> Instance();

    Engine::Ref<Engine::SceneObject> pointSound;          ///< the usual template, heard alike everywhere
    Engine::Ref<Engine::SceneObject> SamplePointSound3D;  ///< a template that fades with distance
    float Volume = 1.0f;                                  ///< multiplies the player's sound volume
    Engine::List<AudioClipConfig> AudioClips;

    /// One of the clips of this kind, at random.
    void PlaySoundAtPoint(Engine::Vector3 position, TypeOfSound kind);

    /// The last clip of this name, from its own template as by kind.
    void PlaySoundAtPoint(Engine::Vector3 position, std::string_view soundName);
    void PlaySoundAtPoint(Engine::Vector3 position, Engine::Ref<Engine::SoundClip> clip, float volume);

    /// Without a template it uses `pointSound`.
    void PlayCustomClipAtPoint(Engine::Vector3 position, Engine::Ref<Engine::SoundClip> clip,
                               Engine::Ref<Engine::SceneObject> prefab = nullptr);
    void Play3DSoundOnPoint(Engine::Vector3 position, Engine::Ref<Engine::SoundClip> clip);

protected:
    void OnCreate() override;

private:
    void Play(Engine::Vector3 position, Engine::Ref<Engine::SoundClip> clip, float volume,
              Engine::Ref<Engine::SceneObject> prefab);
    void FollowSoundVolume(float soundVolume) { currentVolume = soundVolume * Volume; }
    void FollowInterfaceVolume(float soundVolume) { interfaceVolume = soundVolume * Volume; }

    /// The volume of a pooled copy, by the channel that its template keeps to.
    float VolumeOf(Engine::SceneObject& copy, float volume) const;

    static inline Engine::Ref<PointSoundManager> instance;

    float currentVolume = 0.0f;
    float interfaceVolume = 0.0f;  ///< the same, on the interface's channel, which a pause leaves alone
};

}  // namespace Game
