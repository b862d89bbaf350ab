/*
 * Hands one moment of a clip to ApplyClipPose as the content loads, with no update afterwards.
 */
#include "engine/animation/StillPose.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"

namespace Engine {

void StillPose::Describe(TypeBuilder<StillPose>& type) {
    type.Field("Clip", &StillPose::Clip);
    type.Field("Seconds", &StillPose::Seconds);
}
REGISTER_CLASS(StillPose);

// `Clip` must be set by now, as it is dereferenced here.
void StillPose::OnContentLoaded() {
    ApplyClipPose(GetTransform(), *Clip, Seconds);
}

}  // namespace Engine
