/*
 * Runs the enabled animators once per frame and decides how often the bones of each are posed.
 * `Run` first drops entries emptied since the last frame, then gathers the perspective cameras as
 * eyes, and passes each animator the number of frames that share one pose. The animator itself
 * decides which of those frames is its turn.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Transform.h"

namespace Engine {

void AnimationSystem::Add(Animator& animator) {
    animators.push_back({animator});
}

void AnimationSystem::Remove(Animator& animator) {
    // Only emptied, not erased, because an animator may be disabled while `Run` walks the list by
    // index.
    if (Running* running = animators.FindIf([&](const Running& entry) { return entry.Animator == &animator; })) {
        running->Animator = nullptr;
    }
}

int AnimationSystem::FramesPerPose(float distance, float fieldOfView) {
    constexpr float UsualHalfView = 30.0f;
    // A narrow view magnifies, so it counts as nearer: 100 m through 60 degrees gives 100 / 25 = 4
    // frames, but through 30 degrees it counts as about 46 m and gives 1.
    const float seenDistance = distance * std::tan(fieldOfView / 2 * Math::DegreesToRadians) /
                               std::tan(UsualHalfView * Math::DegreesToRadians);
    return std::clamp(static_cast<int>(seenDistance / DistancePerFrameOfRest), 1, MostFramesPerPose);
}

void AnimationSystem::Run(Phase /*phase*/) {
    animators.RemoveIf([](const Running& entry) { return !entry.Animator; });
    const Ref<Camera> main = Camera::Main();
    const bool isSpared = main && !main->Orthographic;
    eyes.clear();
    if (isSpared) {
        FindEyes(*main);
    }
    // One that an event enables waits for the next frame, so that none can be updated twice.
    const int count = animators.Count();
    for (int index = 0; index < count; ++index) {
        Running& entry = animators[index];
        Animator* animator = entry.Animator.Get();
        // An animator earlier in this loop may have disabled this one.
        if (!animator) {
            continue;
        }
        const int framesPerPose = isSpared ? FramesPerPose(entry, animator->GetTransform().Position(), eyes) : 1;
        Hooks::Guard(*animator, "animation", [&] { animator->RunFrame(framesPerPose); });
    }
}

void AnimationSystem::FindEyes(const Camera& main) {
    const auto add = [&](const Camera& camera) {
        if (!camera.Orthographic) {
            eyes.push_back({camera.GetTransform().Position(), camera.FieldOfView, camera.CurrentView().Frustum()});
        }
    };
    add(main);
    for (const Camera* camera : SystemOf<Stage>().Cameras) {
        if (camera != &main) {
            add(*camera);
        }
    }
}

int AnimationSystem::FramesPerPose(Running& entry, Vector3 feet, std::span<const Eye> eyes) {
    const Bounds reach{feet + Vector3::Up * (PersonHeight / 2), {ShadowReach, PersonHeight / 2, ShadowReach}};
    int framesPerPose = MostFramesPerPose;
    bool isInSight = false;
    for (const Eye& eye : eyes) {
        if (eye.Sight.Overlaps(reach)) {
            isInSight = true;
            framesPerPose =
                std::min(framesPerPose, FramesPerPose(Vector3::Distance(feet, eye.Position), eye.FieldOfView));
        }
    }
    // Without this, someone stepping into view could show an old pose for up to three more frames.
    const bool comesIntoView = isInSight && !entry.WasInSight;
    entry.WasInSight = isInSight;
    return comesIntoView ? 1 : framesPerPose;
}

}  // namespace Engine
