#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Hooks.h"

namespace Engine {

void AnimationSystem::Add(Animator& animator) {
    animators.push_back(animator);
}

void AnimationSystem::Remove(Animator& animator) {
    const int index = animators.IndexOf(&animator);
    if (index >= 0) {
        animators[index] = nullptr;
    }
}

void AnimationSystem::Run(Phase /*phase*/) {
    animators.RemoveIf([](const Ref<Animator>& animator) { return !animator; });
    // One that an event enables waits for the next frame, so that none can be updated twice.
    const int count = animators.Count();
    for (int index = 0; index < count; ++index) {
        if (Animator* animator = animators[index].Get()) {
            Hooks::Guard(*animator, "animation", [&] { animator->RunFrame(); });
        }
    }
}

}  // namespace Engine
