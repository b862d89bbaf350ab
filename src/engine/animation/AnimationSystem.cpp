#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Transform.h"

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

int AnimationSystem::FramesPerPose(float distance, float fieldOfView) {
    constexpr float UsualHalfView = 30.0f;
    const float seenDistance = distance * std::tan(fieldOfView / 2 * Math::DegreesToRadians) /
                               std::tan(UsualHalfView * Math::DegreesToRadians);
    return std::clamp(static_cast<int>(seenDistance / DistancePerFrameOfRest), 1, MostFramesPerPose);
}

void AnimationSystem::Run(Phase /*phase*/) {
    animators.RemoveIf([](const Ref<Animator>& animator) { return !animator; });
    const Ref<Camera> camera = Camera::Main();
    const bool hasEye = camera && !camera->Orthographic;
    const Vector3 eye = hasEye ? camera->GetTransform().Position() : Vector3::Zero;
    // One that an event enables waits for the next frame, so that none can be updated twice.
    const int count = animators.Count();
    for (int index = 0; index < count; ++index) {
        if (Animator* animator = animators[index].Get()) {
            const int framesPerPose =
                hasEye ? FramesPerPose(Vector3::Distance(animator->GetTransform().Position(), eye), camera->FieldOfView)
                       : 1;
            Hooks::Guard(*animator, "animation", [&] { animator->RunFrame(framesPerPose); });
        }
    }
}

}  // namespace Engine
