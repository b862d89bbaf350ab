/*
 * Sounds a one-shot when an animator enters a state, at the position its transform has at that
 * moment. Each behaviour hands its field to PointSoundManager, which chooses the template and
 * pools the source; without a manager, Instance logs the error and the state passes silently.
 */
#include "game/core/sound/AnimationSounds.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Essentials.h"
#include "game/core/sound/PointSoundManager.h"

using namespace Engine;

namespace Game {

void PlaySoundOnAnimation::Describe(TypeBuilder<PlaySoundOnAnimation>& type) {
    type.Inherits<StateBehaviour>();
    type.Field("sound", &PlaySoundOnAnimation::sound);
}
REGISTER_CLASS(PlaySoundOnAnimation);

void PlaySoundOnAnimation::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        sounds->PlayCustomClipAtPoint(animator.GetTransform().Position(), sound);
    }
}

void PlaySoundTypeOnAnimation::Describe(TypeBuilder<PlaySoundTypeOnAnimation>& type) {
    type.Inherits<StateBehaviour>();
    type.Field("soundType", &PlaySoundTypeOnAnimation::soundType);
}
REGISTER_CLASS(PlaySoundTypeOnAnimation);

void PlaySoundTypeOnAnimation::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        // None is searched for like the other kinds: without a clip configured for it, an error is
        // logged.
        sounds->PlaySoundAtPoint(animator.GetTransform().Position(), soundType);
    }
}

}  // namespace Game
