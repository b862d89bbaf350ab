#pragma once

#include <span>

#include "engine/base/List.h"
#include "engine/render/View.h"
#include "engine/scene/System.h"

namespace Engine {

class Animator;
class Camera;

/// Updates and poses the running animators in every frame, in the order in which they were enabled.
///
/// A person far from the cameras covers few pixels, so his bones are posed only in every second to fourth frame; one
/// whom no camera sees, nor his shadow, is posed as seldom as the farthest, and at once when he comes into view. The
/// camera that shows him nearest decides, be it the main one, even while it is switched off, or another one that is
/// running, such as a preview's. His state, events and root motion are still worked out in every frame. While the main
/// camera is orthographic, everyone is posed in every frame.
class AnimationSystem final : public System {
public:
    /// A person is posed in one of (distance / this) frames, the distance as seen through a field of view of 60
    /// degrees: in every frame nearer than 50 m, in every second from 50 m, every third from 75 m.
    static constexpr float DistancePerFrameOfRest = 25.0f;  // metres
    static constexpr int MostFramesPerPose = 4;
    /// How far from a person's feet his shadow may reach on the ground, and how tall he may be.
    static constexpr float ShadowReach = 4.0f;   // metres
    static constexpr float PersonHeight = 2.2f;  // metres

    AnimationSystem() : System("animation", {Phase::Animation}) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Run(Phase phase) override;

    /// In how many frames one pose is made for a person at that distance from the main camera.
    static int FramesPerPose(float distance, float fieldOfView);

private:
    struct Running {
        Ref<Engine::Animator> Animator;  ///< none where one was removed since the last frame
        bool WasInSight = false;
    };

    /// A perspective camera, as it stands in this frame.
    struct Eye {
        Vector3 Position;
        float FieldOfView;
        Frustum Sight;
    };

    void FindEyes(const Camera& main);
    /// For a person whose feet stand there; it remembers whether any camera saw him.
    static int FramesPerPose(Running& entry, Vector3 feet, std::span<const Eye> eyes);

    List<Running> animators;
    List<Eye> eyes;  ///< this frame's, kept to spare an allocation in every frame
};

}  // namespace Engine
