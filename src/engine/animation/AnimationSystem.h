#pragma once

#include "engine/base/List.h"
#include "engine/scene/System.h"

namespace Engine {

class Animator;

/// Updates and poses the running animators in every frame, in the order in which they were enabled.
class AnimationSystem final : public System {
public:
    AnimationSystem() : System("animation", {Phase::Animation}) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Run(Phase phase) override;

private:
    List<Ref<Animator>> animators;  ///< none where one was removed since the last frame
};

}  // namespace Engine
