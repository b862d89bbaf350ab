#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SoundClip;
class SoundSource;
}  // namespace Engine

namespace Game {

/// The music player, one for the whole run: tracks at random in the menu, and a loop during a quest against the clock.
/// The car radio borrows its source.
class BackgroundMusic final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BackgroundMusic>& type);

    static Engine::Ref<BackgroundMusic> Instance() { return instance; }

    Engine::List<Engine::Ref<Engine::SoundClip>> Clips;  ///< for the menu
    Engine::Ref<Engine::SoundClip> TimeQuestClip;
    bool PlayBackgroundInGameScene = false;  ///< has no effect
    float MusicVolumeFactor = 0.5f;          ///< multiplies the music volume from its first change on

    /// Silences the radio until `StopTimeQuestClip`.
    void PlayTimeQuestClip();
    void StopTimeQuestClip();
    Engine::Ref<Engine::SoundSource> GetAudioSource() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void OnSceneLoaded();
    void PlayAnotherClip();

    static inline Engine::Ref<BackgroundMusic> instance;

    Engine::Ref<Engine::SoundSource> _thisAudio;
    bool playClips = false;
};

}  // namespace Game
