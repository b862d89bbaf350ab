#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/core/sound/TypeOfSound.h"

namespace Engine {
class SoundClip;
}

namespace Game {

/// Plays a clip where the animator is, whenever its state is entered.
class PlaySoundOnAnimation final : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PlaySoundOnAnimation>& type);

    Engine::Ref<Engine::SoundClip> sound;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

/// The same with a random clip of a kind.
class PlaySoundTypeOnAnimation final : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PlaySoundTypeOnAnimation>& type);

    TypeOfSound soundType = TypeOfSound::None;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

}  // namespace Game
