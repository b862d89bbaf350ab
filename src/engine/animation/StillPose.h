#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AnimationClip;

/// Poses the objects below it from a clip when the content is loaded, so that even a template that is never live
/// shows the pose: the skeleton in a seat, from which drivers are copied.
class StillPose final : public Component {
public:
    static void Describe(TypeBuilder<StillPose>& type);

    Ref<AnimationClip> Clip;
    float Seconds = 0.0f;  ///< the moment of the clip

protected:
    void OnContentLoaded() override;
};

}  // namespace Engine
