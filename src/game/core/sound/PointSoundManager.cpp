/*
 * Plays short clips at world positions through pooled objects. The public play methods settle on a
 * clip, a volume and a template and hand them to Play, which takes a copy from the pool, sets it
 * up, starts it and books its return for when the clip's length has passed. The manager keeps two
 * running volumes, one for the world and one for the interface, updated by SoundManager's signals;
 * VolumeOf picks between them by the controller found on the copy.
 */
#include "game/core/sound/PointSoundManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/core/sound/SoundManager.h"

using namespace Engine;

namespace Game {

void AudioClipConfig::Describe(TypeBuilder<AudioClipConfig>& type) {
    type.Field("name", &AudioClipConfig::name);
    type.Field("type", &AudioClipConfig::type);
    type.Field("clip", &AudioClipConfig::clip);
    type.Field("volume", &AudioClipConfig::volume);
    type.Field("specificPointSound", &AudioClipConfig::specificPointSound);
}

void PointSoundManager::Describe(TypeBuilder<PointSoundManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("pointSound", &PointSoundManager::pointSound);
    type.Field("SamplePointSound3D", &PointSoundManager::SamplePointSound3D);
    type.Field("Volume", &PointSoundManager::Volume);
    type.Field("AudioClips", &PointSoundManager::AudioClips);
    type.State("currentVolume", &PointSoundManager::currentVolume);
    // PlaySoundAtPoint is overloaded, so the lambda names the version by kind; the bare member
    // pointer would be ambiguous.
    type.Method("PlaySoundAtPoint", [](PointSoundManager& manager, Vector3 position, TypeOfSound kind) {
        manager.PlaySoundAtPoint(position, kind);
    });
}
REGISTER_CLASS(PointSoundManager);

Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!instance) {
        Log::Error("PointSoundManager is no initialized");
    }
    return instance;
}

void PointSoundManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
    // Signals come only with a change, so the current setting is taken first; until then both
    // volumes would stay at their initial 0.
    SoundManager& volumes = *SoundManager::instance();
    FollowSoundVolume(volumes.GetSoundValue());
    FollowInterfaceVolume(volumes.GetSoundValue());
    volumes.GameSoundChanged.Connect(this, &PointSoundManager::FollowSoundVolume);
    volumes.SoundChanged.Connect(this, &PointSoundManager::FollowInterfaceVolume);
}

void PointSoundManager::PlaySoundAtPoint(Vector3 position, TypeOfSound kind) {
    List<const AudioClipConfig*> candidates;
    for (const AudioClipConfig& config : AudioClips) {
        if (config.type == kind) {
            candidates.push_back(&config);
        }
    }
    if (candidates.empty()) {
        Log::Error("Wrong type");
        return;
    }
    const AudioClipConfig& chosen = *Random::Shared().Pick(candidates);
    Play(position, chosen.clip, chosen.volume, chosen.specificPointSound);
}

void PointSoundManager::PlaySoundAtPoint(Vector3 position, std::string_view soundName) {
    // Searching backwards makes the last of several equal names win: of a, b, a the third is
    // taken.
    const auto last = std::ranges::find(AudioClips.rbegin(), AudioClips.rend(), soundName, &AudioClipConfig::name);
    if (last == AudioClips.rend()) {
        Log::Error("Wrong sound name");
        return;
    }
    // From its own template, as by kind: a jingle of the interface must not be lost in a pause, nor a blow in the
    // street be heard alike across the city.
    Play(position, last->clip, last->volume, last->specificPointSound);
}

void PointSoundManager::PlaySoundAtPoint(Vector3 position, Ref<SoundClip> clip, float volume) {
    Play(position, clip, volume, pointSound);
}

void PointSoundManager::PlayCustomClipAtPoint(Vector3 position, Ref<SoundClip> clip, Ref<SceneObject> prefab) {
    Play(position, clip, 1.0f, prefab);
}

void PointSoundManager::Play3DSoundOnPoint(Vector3 position, Ref<SoundClip> clip) {
    Play(position, clip, 1.0f, SamplePointSound3D);
}

void PointSoundManager::Play(Vector3 position, Ref<SoundClip> clip, float volume, Ref<SceneObject> prefab) {
    if (!clip) {
        return;
    }
    PoolManager& pools = *PoolManager::Instance();
    // An entry without a template of its own arrives here with none and falls back to pointSound.
    SoundSource& source = *pools.GetFromPool<SoundSource>(prefab ? prefab : pointSound, position);
    source.Clip = clip;
    source.Volume = VolumeOf(source.GetObject(), volume);
    source.Play();
    pools.ReturnToPoolWithDelay(source, clip->Length());
}

// Both running volumes already contain Volume, so only the clip's own volume is multiplied in.
// With a player setting of 0.5, Volume 0.8 and a clip volume of 0.5, the result is 0.4 * 0.5 =
// 0.2.
float PointSoundManager::VolumeOf(SceneObject& copy, float volume) const {
    const Ref<BaseSoundController> follower = copy.Find<BaseSoundController>();
    if (!follower || follower->IsInGameSound) {
        return currentVolume * volume;
    }
    // The follower puts the same volume back should the player change it while the sound plays.
    follower->VolumeEffect = Volume * volume;
    return interfaceVolume * volume;
}

}  // namespace Game
