#pragma once

#include "engine/audio/Falloff.h"
#include "engine/scene/Component.h"

namespace Engine {

class SoundClip;
struct Voice;

/// Plays its clip, and any number of one-shots on top of it, from its object's place. The main camera listens.
/// Every field may be changed at any time. Sound runs on unscaled time, with or without a sound card, and stops when
/// the source is disabled or its object deactivated; asking such a source to play does nothing.
class SoundSource final : public Component {
public:
    static void Describe(TypeBuilder<SoundSource>& type);

    Ref<SoundClip> Clip;  ///< giving it another while it plays stops the first
    float Volume = 1.0f;  ///< 0 to 1
    float Pitch = 1.0f;   ///< the speed of playback; 0 holds it still
    bool Loop = false;
    bool PlayOnEnable = false;
    Engine::Falloff Falloff = Engine::Falloff::Natural;  ///< `None` for music and the interface
    float MinDistance = SoundReach().MinDistance;        ///< metres within which it is at full volume: 8
    float MaxDistance = SoundReach().MaxDistance;        ///< metres from which it is silent: 90

    /// Starts the clip anew: from its beginning, unless `SetPlayTime` was called while it was not playing.
    void Play() { PlayAfter(0.0f); }

    /// The same after a wait in unscaled time, during which the source counts as playing.
    void PlayAfter(float seconds);

    /// Plays a clip once without disturbing the others, at `Volume` times `volumeScale`. None plays nothing.
    void PlayOneShot(Ref<SoundClip> clip, float volumeScale = 1.0f);

    /// Ends the clip and all one-shots.
    void Stop();

    /// True while the clip or a one-shot goes on, heard or not.
    bool IsPlaying() const;

    /// Seconds into the clip; 0 once it has ended.
    float PlayTime() const;
    void SetPlayTime(float seconds);

    SoundReach Reach() const { return {Falloff, MinDistance, MaxDistance}; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Voice* ClipVoice() const;

    float startTime = 0.0f;
};

}  // namespace Engine
