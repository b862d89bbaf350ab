#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Transform.h"

namespace Engine {

void AnimationSystem::Add(Animator& animator) {
    animators.push_back({animator});
}

void AnimationSystem::Remove(Animator& animator) {
    if (Running* running = animators.FindIf([&](const Running& entry) { return entry.Animator == &animator; })) {
        running->Animator = nullptr;
    }
}

int AnimationSystem::FramesPerPose(float distance, float fieldOfView) {
    constexpr float UsualHalfView = 30.0f;
    const float seenDistance = distance * std::tan(fieldOfView / 2 * Math::DegreesToRadians) /
                               std::tan(UsualHalfView * Math::DegreesToRadians);
    return std::clamp(static_cast<int>(seenDistance / DistancePerFrameOfRest), 1, MostFramesPerPose);
}

void AnimationSystem::Run(Phase /*phase*/) {
    animators.RemoveIf([](const Running& entry) { return !entry.Animator; });
    const Ref<Camera> camera = Camera::Main();
    const bool hasEye = camera && !camera->Orthographic;
    const Vector3 eye = hasEye ? camera->GetTransform().Position() : Vector3::Zero;
    const Frustum sight = hasEye ? camera->CurrentView().Frustum() : Frustum{};
    // One that an event enables waits for the next frame, so that none can be updated twice.
    const int count = animators.Count();
    for (int index = 0; index < count; ++index) {
        Running& entry = animators[index];
        Animator* animator = entry.Animator.Get();
        if (!animator) {
            continue;
        }
        int framesPerPose = 1;
        if (hasEye) {
            const Vector3 feet = animator->GetTransform().Position();
            const bool isInSight =
                sight.Overlaps({feet + Vector3::Up * (PersonHeight / 2), {ShadowReach, PersonHeight / 2, ShadowReach}});
            if (!isInSight) {
                framesPerPose = MostFramesPerPose;
            } else if (entry.WasInSight) {
                framesPerPose = FramesPerPose(Vector3::Distance(feet, eye), camera->FieldOfView);
            }
            entry.WasInSight = isInSight;
        }
        Hooks::Guard(*animator, "animation", [&] { animator->RunFrame(framesPerPose); });
    }
}

}  // namespace Engine
