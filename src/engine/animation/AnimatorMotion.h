#pragma once

#include "engine/base/List.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class AnimationClip;
class AnimatorParameters;

/// One clip's part in a blend.
struct WeightedClip {
    Ref<AnimationClip> Clip;
    float Weight = 1.0f;
    bool OwnPace = false;  ///< it runs by the clock, not in step with the rest of the blend
};

/// What a state plays: an `AnimationClip`, a `BlendTree` or a `MotionChoice`.
class AnimatorMotion : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimatorMotion>& type);

    /// What a state that is entered now would play; none when it cannot be entered.
    virtual Ref<AnimatorMotion> Choose(const AnimatorParameters& /*parameters*/) { return this; }

    /// Appends the clips that it plays now, with weights that sum to that of `share`.
    virtual void Weigh(const AnimatorParameters& parameters, WeightedClip share, List<WeightedClip>& clips) = 0;

    /// Appends the clips that it may ever play and that are not in the list yet.
    virtual void ListClips(List<Ref<AnimationClip>>& clips) = 0;

    /// Throws when it reads a parameter that is not among these.
    virtual void Check(const AnimatorParameters& /*parameters*/) const {}
};

}  // namespace Engine
